/*
 * Turns a match state into the texts and seat colours of the debug board's panels and keeps them
 * until the next refresh. ApplyTextsGraphic rewrites the supplies, the possible actions and all
 * seat slots together, while the Set methods renew one figure after a single event. Statistics and
 * score parts are tables with a row per figure and a column per seat. The refreshes share one
 * signal, changed(), so a listener cannot tell from it which text is new.
 */
#include "DebugTextPanels.h"

namespace Tav::DevTools {

namespace {

QString Number(int value) {
    return QString::number(value);
}

QColor SeatColor(bool active) {
    return active ? QColor::fromRgbF(0, 1, 0) : QColor::fromRgbF(0, 0, 0);
}

// The braces choose the list's constructor from a pair of iterators, which gives one entry per
// seat slot, in order.
QStringList ToList(const DebugTextPanels::SeatTexts& texts) {
    return {texts.begin(), texts.end()};
}

// N is deduced, so tables with different numbers of rows share this code. Each row becomes one
// nested list inside the result.
template <std::size_t N>
QVariantList Rows(const std::array<DebugTextPanels::SeatTexts, N>& rows) {
    QVariantList list;
    for (const auto& row : rows) {
        list.push_back(ToList(row));
    }
    return list;
}

}  // namespace

QStringList DebugTextPanels::PlayerScores() const {
    return ToList(playerScores);
}
QStringList DebugTextPanels::PlayerShrines() const {
    return ToList(playerShrines);
}
QVariantList DebugTextPanels::SeatColors() const {
    QVariantList list;
    for (const auto& color : seatColors) {
        list.push_back(color);
    }
    return list;
}
QVariantList DebugTextPanels::Statistics() const {
    return Rows(statistics);
}
QVariantList DebugTextPanels::Scores() const {
    return Rows(scores);
}

// Writes every seat of the match, which also takes the highlight off the seat that had it before.
// Slots beyond the player count are left alone.
void DebugTextPanels::MarkSeats(const Rules::TavMatchState& state) {
    for (int seat = 0; seat < state.PlayerCount() && seat < kSeats; ++seat) {
        seatColors[static_cast<std::size_t>(seat)] = SeatColor(seat == state.ActivePlayer());
    }
    emit changed();
}

void DebugTextPanels::ApplyTextsGraphic(const Rules::TavMatchState& state) {
    shrineQuantity = Number(state.RemainingShrines());
    countdownQuantity = Number(state.RemainingCountdownToken());
    possibleActions = PossibleCauses(state);
    const int seats = std::min(state.PlayerCount(), kSeats);
    for (int seat = 0; seat < seats; ++seat) {
        const auto& player = state.Player(seat);
        playerScores[static_cast<std::size_t>(seat)] = Number(player.PlayerScore());
        playerShrines[static_cast<std::size_t>(seat)] = Number(player.ShrinesQuantity());
    }
    // The label slots of seats the match does not have.
    for (int seat = kSeats - 1; seat >= seats; --seat) {
        // With two players, slots 0 and 1 keep their figures and the loop runs from kSeats - 1
        // down to 2, overwriting what a match with more seats may have left. The colour is reset
        // here because MarkSeats does not reach these slots.
        playerScores[static_cast<std::size_t>(seat)] = QStringLiteral("N/A");
        playerShrines[static_cast<std::size_t>(seat)] = QStringLiteral("N/A");
        seatColors[static_cast<std::size_t>(seat)] = SeatColor(false);
    }
    // Comes last because it also emits changed(), which has to follow all the writes above.
    MarkSeats(state);
}

// The index is the set size and the value how many sets have it: counts of 0, 0, 3, 1 give "2=>3,
// 3=>1, ". Sizes without a set are skipped, so a player with none gets an empty text.
QString DebugTextPanels::SetSizeSummary(const Rules::TavPlayerScore& score) {
    QString text;
    const auto counts = score.GetAllConsolidationSize();
    for (std::size_t size = 0; size < counts.size(); ++size) {
        if (counts[size] > 0) {
            text += QStringLiteral("%1=>%2, ").arg(size).arg(counts[size]);
        }
    }
    return text;
}

void DebugTextPanels::ApplyStatisticsGraphic(const Rules::TavMatchState& state) {
    // Indexed by seat below without a check of its own, so it needs an entry for each player
    // shown.
    const auto& all = state.Statistics().playerStatistics;
    for (int seat = 0; seat < state.PlayerCount() && seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const auto& figures = all[i];
        // The order of this list decides each figure's row: pairCounter is fourth, so seat 1's
        // value lands in statistics[3][1]. Inserting a figure moves all later rows down, and
        // kStatistics has to grow with the list.
        const std::array<QString, kStatistics> texts{
            Number(static_cast<int>(figures.takenTileCodes.size())),
            Number(figures.placedTileCounter),
            Number(figures.firstPickCounter),
            Number(figures.pairCounter),
            Number(figures.discardCounter),
            Number(figures.takenShrinesCounter),
            Number(figures.dragonTokenCounter),
            Number(figures.consolidationCounter),
            Number(figures.factionconsolidationCounter),
            Number(figures.specialConsolidationCounter),
            Number(figures.dragonConsolidationCounter),
            SetSizeSummary(state.Player(seat).PlayerScoreRef()),
        };
        for (std::size_t row = 0; row < texts.size(); ++row) {
            statistics[row][i] = texts[row];
        }
    }
    emit changed();
}

void DebugTextPanels::ApplyScoreGraphic(const Rules::TavMatchState& state) {
    for (int seat = 0; seat < state.PlayerCount() && seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const auto& score = state.Player(seat).PlayerScoreRef();
        // The order fixes the rows here as well. The last row is the total as the score object
        // reports it, not a sum made here.
        const std::array<int, kScoreParts> parts{score.DiscardScore(),       score.DragonConsolidationScore(),
                                                 score.DragonTokenScore(),   score.DragonScore(),
                                                 score.ConsolidationScore(), score.ShrineScore(),
                                                 score.GetPlayerScore()};
        for (std::size_t row = 0; row < parts.size(); ++row) {
            scores[row][i] = Number(parts[row]);
        }
    }
    emit changed();
}

QString DebugTextPanels::PossibleCauses(const Rules::TavMatchState& state) {
    // One name after the other, apart, where the rules' own text runs them together.
    QStringList names;
    for (const auto id : state.GetPossibleCauses()) {
        names.push_back(QString::fromStdString(Rules::CauseIdName(id)));
    }
    // Without a possible cause the list is empty and so is the text.
    return names.join(QStringLiteral(", "));
}

void DebugTextPanels::SetPossibleActions(const Rules::TavMatchState& state) {
    possibleActions = PossibleCauses(state);
    emit changed();
}

void DebugTextPanels::SetShrineQuantity(const Rules::TavMatchState& state) {
    shrineQuantity = Number(state.RemainingShrines());
    emit changed();
}

void DebugTextPanels::SetCountdownQuantity(const Rules::TavMatchState& state) {
    countdownQuantity = Number(state.RemainingCountdownToken());
    emit changed();
}

void DebugTextPanels::SetSeatShrines(const Rules::TavMatchState& state, int seat) {
    // A seat outside the match or past the last slot changes nothing and sends no signal.
    if (seat >= 0 && seat < state.PlayerCount() && seat < kSeats) {
        playerShrines[static_cast<std::size_t>(seat)] = Number(state.Player(seat).ShrinesQuantity());
        emit changed();
    }
}

// Renews the seat's score label only; the table of score parts is filled by ApplyScoreGraphic.
void DebugTextPanels::SetSeatScore(const Rules::TavMatchState& state, int seat) {
    if (seat >= 0 && seat < state.PlayerCount() && seat < kSeats) {
        playerScores[static_cast<std::size_t>(seat)] = Number(state.Player(seat).PlayerScore());
        emit changed();
    }
}

}  // namespace Tav::DevTools
