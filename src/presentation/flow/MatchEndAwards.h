#pragma once

#include <utility>
#include <vector>

#include "rules/GameRecord.h"
#include "rules/MatchState.h"

namespace Tav::Presentation {

// The achievements a finished match can advance, numbered as the achievement list numbers them
// (the keeper's ids), so a listener can cast one to the other.
enum class AwardId : int {
    BabyDragon = 2,
    TeenDragon = 3,
    AdultDragon = 4,
    ElderDragon = 5,
    DragonTrainer = 6,
    TooEasy = 11,
    MasterHumility = 23,
    MasterTranquility = 24,
    MasterRighteousness = 25,
    MasterBravery = 26,
    MasterMajesty = 27,
    MasterPower = 28,
    MasterHarmony = 29,
    MasterKnowledge = 30,
    MasterDevotion = 31,
    MasterFortitude = 32,
};

// What one finished match earns the person at this device: the world tour counts every layout
// finished, whoever won; the rest is progress by achievement.
struct MatchEndAwards {
    int worldTourLayout = -1;
    // The seat that counts as this device's player, -1 when every seat is a computer.
    int localSeat = -1;
    std::vector<std::pair<AwardId, int>> progress;

    friend bool operator==(const MatchEndAwards&, const MatchEndAwards&) = default;
};

// With several people at one device the last of them earns the achievements.
int AwardedSeat(const std::vector<Rules::PlayerInstance>& seats);

MatchEndAwards ComputeMatchEndAwards(const Rules::TavMatchState& finalState,
                                     const std::vector<Rules::PlayerInstance>& seats);

}  // namespace Tav::Presentation
