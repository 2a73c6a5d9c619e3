#pragma once

#include <QString>
#include <array>
#include <vector>

#include "rules/GameRecord.h"
#include "rules/MatchState.h"
#include "rules/PlayerScore.h"

namespace Tav::Presentation {

// One seat's final score as the game-over summary counts it, part by part.
struct PlayerScoreInfo {
    QString name;  // plain text, as the seat is called
    int localId = 0;
    int finalScore = 0;
    std::array<int, Rules::TavPlayerScore::SizeSlots> consSizes{};
    int discardCounter = 0;
    int dragonConsolidationCounter = 0;
    int dragonsScore = 0;
    std::array<int, 3> shrineByHeightCounters{};
    int endGameToken = 0;
    bool isWinner = false;
    Rules::PlayerType playerType = Rules::PlayerType::Human;
    int avatarIndex = 0;
};

// The rows of the summary: winners first, then by final score.
std::vector<PlayerScoreInfo> SummaryRows(const Rules::TavMatchState& finalState,
                                         const std::vector<Rules::PlayerInstance>& seats);

// The items one row lays out while it counts, in order, each with the points it adds.
struct ScoreItem {
    enum class Line { Sets, Shrines, Other };
    enum class Kind { Set, Discard, Shrine, Token, Dragon };
    Line line;
    Kind kind;
    int points;
    int level = 0;  // a shrine's level, from 1
};
std::vector<ScoreItem> CountingSteps(const PlayerScoreInfo& row, bool matchHasDragon);

// What the title line says: one winner's name, several winners' names, or none for a draw.
QStringList WinnerNames(const std::vector<PlayerScoreInfo>& rows);
// The text key of the result line for that many winners.
const char* ResultKey(int winners);

}  // namespace Tav::Presentation
