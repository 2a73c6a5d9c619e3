/*
 * Turns the final state into the rows of the summary and splits a row into the items it counts.
 * SummaryRows copies the parts of each seat's score and sorts the rows; CountingSteps and
 * WinnerNames then need only the rows, not the match state. After the sort a row's position no
 * longer tells its seat, so localId carries it.
 */
#include "presentation/flow/SummaryScores.h"

#include <QStringList>
#include <algorithm>

#include "services/localization/PlayerNames.h"

namespace Tav::Presentation {
namespace {

constexpr int kPointsPerToken = 2;

}  // namespace

std::vector<PlayerScoreInfo> SummaryRows(const Rules::TavMatchState& finalState,
                                         const std::vector<Rules::PlayerInstance>& seats) {
    std::vector<PlayerScoreInfo> rows;
    const auto& winners = finalState.Winners();
    for (int seat = 0; seat < finalState.PlayerCount(); ++seat) {
        const auto& player = finalState.Player(seat);
        const auto& score = player.PlayerScoreRef();
        PlayerScoreInfo row;
        // A seat the list does not cover keeps the defaults of the row: no name, a human type and
        // avatar 0.
        if (static_cast<std::size_t>(seat) < seats.size()) {
            const auto& instance = seats[static_cast<std::size_t>(seat)];
            row.name = Services::ShownPlayerName(instance.playerName);
            row.playerType = instance.playerType;
            row.avatarIndex = instance.avatarIndex;
        }
        row.localId = seat;
        row.finalScore = score.TotalScore();
        row.consSizes = score.GetAllConsolidationSize();
        row.discardCounter = score.DiscardCounter();
        row.dragonConsolidationCounter = score.DragonConsolidation();
        row.dragonsScore = score.DragonScoreRO();
        row.shrineByHeightCounters = score.ShrinePlacedByheight();
        row.endGameToken = score.DragonTokenTaken();
        row.isWinner = std::find(winners.begin(), winners.end(), seat) != winners.end();
        rows.push_back(std::move(row));
    }
    // Stable, so seats that tie keep their seat order.
    std::stable_sort(rows.begin(), rows.end(), [](const PlayerScoreInfo& a, const PlayerScoreInfo& b) {
        // Winners compare as equal whatever their scores, so they stay in seat order; only the
        // others go by score. With scores 30, 45, 38, 45 and seats 1 and 3 winning, the rows come
        // out as seats 1, 3, 2, 0.
        if (a.isWinner != b.isWinner) {
            return a.isWinner;
        }
        return !a.isWinner && a.finalScore > b.finalScore;
    });
    return rows;
}

std::vector<ScoreItem> CountingSteps(const PlayerScoreInfo& row, bool matchHasDragon) {
    std::vector<ScoreItem> steps;
    int sets = 0;
    // Each slot holds how many sets of that size there are, and each set becomes a step of its
    // own. With two sets in a low slot, one in a higher slot and a dragon-set counter of 2, the
    // two low ones get the extra point and the high one does not.
    for (int size = 0; size < static_cast<int>(row.consSizes.size()); ++size) {
        for (int n = 0; n < row.consSizes[static_cast<std::size_t>(size)]; ++n) {
            // The first sets, smallest first, carry the dragon-set bonus.
            const int bonus = sets < row.dragonConsolidationCounter ? 1 : 0;
            steps.push_back({ScoreItem::Line::Sets, ScoreItem::Kind::Set,
                             Rules::TavPlayerScore::GetSingleConsolidationScore(size) + bonus});
            ++sets;
        }
    }
    // Added even when the counter is 0, unlike the sets and shrines, which give no step when there
    // are none.
    steps.push_back({ScoreItem::Line::Sets, ScoreItem::Kind::Discard, row.discardCounter});
    for (int h = 0; h < static_cast<int>(row.shrineByHeightCounters.size()); ++h) {
        // The index is one less than the level, and a shrine is worth its level: two shrines at
        // index 2 give two steps of 3 points.
        for (int n = 0; n < row.shrineByHeightCounters[static_cast<std::size_t>(h)]; ++n) {
            steps.push_back({ScoreItem::Line::Shrines, ScoreItem::Kind::Shrine, h + 1, h + 1});
        }
    }
    for (int n = 0; n < row.endGameToken; ++n) {
        steps.push_back({ScoreItem::Line::Other, ScoreItem::Kind::Token, kPointsPerToken});
    }
    // The match decides, not the score: a row with no dragon points still gets this step when
    // there is a dragon.
    if (matchHasDragon) {
        steps.push_back({ScoreItem::Line::Other, ScoreItem::Kind::Dragon, row.dragonsScore});
    }
    return steps;
}

// Names come in row order, which for rows from SummaryRows is the winners' seat order.
QStringList WinnerNames(const std::vector<PlayerScoreInfo>& rows) {
    QStringList names;
    for (const auto& row : rows) {
        if (row.isWinner) {
            names << row.name;
        }
    }
    return names;
}

const char* ResultKey(int winners) {
    if (winners == 0) {
        return "ENDGAME_POPUP_DRAW";
    }
    return winners == 1 ? "ENDGAME_LABEL_WINNER" : "ENDGAME_LABEL_SHARED";
}

}  // namespace Tav::Presentation
