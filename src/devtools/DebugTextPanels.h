#pragma once

// The debug board's numbers: the supply, the causes the seat to play may send, each seat's
// score and shrines with the seat to play marked, and per seat the match's counters and the
// parts of its score. Every call overwrites what it writes from the state it is given.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <array>

#include "rules/MatchState.h"

namespace Tav::DevTools {

class DebugTextPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The debug board's view makes its panels")
    Q_PROPERTY(QString shrineQuantity READ ShrineQuantity NOTIFY changed)
    Q_PROPERTY(QString countdownQuantity READ CountdownQuantity NOTIFY changed)
    Q_PROPERTY(QString possibleActions READ PossibleActions NOTIFY changed)
    Q_PROPERTY(QStringList playerScores READ PlayerScores NOTIFY changed)
    Q_PROPERTY(QStringList playerShrines READ PlayerShrines NOTIFY changed)
    // Green for the seat to play, black for the others: its labels and its board's frame.
    Q_PROPERTY(QVariantList seatColors READ SeatColors NOTIFY changed)
    // One list of four texts per counter: taken, placed, first picks, pair picks, discards,
    // shrine picks, dragon tokens, sets, suit sets, special sets, dragon sets, set sizes.
    Q_PROPERTY(QVariantList statistics READ Statistics NOTIFY changed)
    // One list of four texts per score part: discards, dragon sets, dragon tokens, dragon, sets,
    // shrines, total.
    Q_PROPERTY(QVariantList scores READ Scores NOTIFY changed)

  public:
    static constexpr int kSeats = 4;
    static constexpr int kStatistics = 12;
    static constexpr int kScoreParts = 7;
    using SeatTexts = std::array<QString, kSeats>;

    using QObject::QObject;

    QString ShrineQuantity() const { return shrineQuantity; }
    QString CountdownQuantity() const { return countdownQuantity; }
    QString PossibleActions() const { return possibleActions; }
    QStringList PlayerScores() const;
    QStringList PlayerShrines() const;
    QVariantList SeatColors() const;
    QVariantList Statistics() const;
    QVariantList Scores() const;

    const std::array<QColor, kSeats>& SeatColorArray() const { return seatColors; }
    const std::array<SeatTexts, kStatistics>& StatisticTexts() const { return statistics; }
    const std::array<SeatTexts, kScoreParts>& ScoreTexts() const { return scores; }

    void ApplyTextsGraphic(const Rules::TavMatchState& state);
    void ApplyStatisticsGraphic(const Rules::TavMatchState& state);
    void ApplyScoreGraphic(const Rules::TavMatchState& state);

    // The single labels the consequences change as they come.
    void SetPossibleActions(const Rules::TavMatchState& state);
    void SetShrineQuantity(const Rules::TavMatchState& state);
    void SetCountdownQuantity(const Rules::TavMatchState& state);
    void SetSeatShrines(const Rules::TavMatchState& state, int seat);
    void SetSeatScore(const Rules::TavMatchState& state, int seat);
    void MarkSeats(const Rules::TavMatchState& state);

    // "FirstTilePick, SummonTheDragon": the causes the seat to play may send.
    static QString PossibleCauses(const Rules::TavMatchState& state);
    // "4=>2, 6=>1, " for two sets of four and one of six; empty without sets.
    static QString SetSizeSummary(const Rules::TavPlayerScore& score);

  signals:
    void changed();

  private:
    QString shrineQuantity;
    QString countdownQuantity;
    QString possibleActions;
    SeatTexts playerScores;
    SeatTexts playerShrines;
    std::array<QColor, kSeats> seatColors{};
    std::array<SeatTexts, kStatistics> statistics;
    std::array<SeatTexts, kScoreParts> scores;
};

}  // namespace Tav::DevTools
