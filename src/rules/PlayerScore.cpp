/*
 * Turns one seat's counters into points without changing them. GetPlayerScore adds the plain
 * counters, with dragon tokens doubled, to the results of ConsolidationScore and ShrineScore. Set
 * sizes are walked as a list, while shrines are already sorted into the three slots that LevelSlot
 * picks.
 */
#include "PlayerScore.h"

#include <algorithm>

namespace Tav::Rules {

// Sizes below 3 earn nothing and from 9 up the score equals the size: sets of 3, 5 and 10 give 2 +
// 3 + 10 = 15.
int TavPlayerScore::GetSingleConsolidationScore(int size) {
    switch (size) {
        case 3:
        case 4:
            return 2;
        case 5:
            return 3;
        case 6:
            return 5;
        case 7:
            return 6;
        case 8:
            return 8;
        default:
            return size >= 9 ? size : 0;
    }
}

int TavPlayerScore::ConsolidationScore() const {
    int points = 0;
    for (auto size : consolidationSizeCounter) {
        // Sizes of 24 or more cannot occur and earn nothing.
        if (size < SizeSlots) {
            points += GetSingleConsolidationScore(size);
        }
    }
    return points;
}

int TavPlayerScore::ShrineScore() const {
    return shrinePlacedByheight[0] + 2 * shrinePlacedByheight[1] + 3 * shrinePlacedByheight[2];
}

int TavPlayerScore::GetPlayerScore() const {
    return dragonConsolidation + discardCounter + 2 * dragonTokenTaken + dragonScore + ConsolidationScore() +
           ShrineScore();
}

int TavPlayerScore::GetConsolidationSize(int size) const {
    return static_cast<int>(
        std::count(consolidationSizeCounter.begin(), consolidationSizeCounter.end(), size));
}

std::array<int, TavPlayerScore::SizeSlots> TavPlayerScore::GetAllConsolidationSize() const {
    std::array<int, SizeSlots> counts{};
    for (auto size : consolidationSizeCounter) {
        if (size < SizeSlots) {
            ++counts[size];
        }
    }
    return counts;
}

// Clamping at both ends keeps the index inside the three-entry array: level 0 gives slot 0, level
// 5 gives slot 2.
int TavPlayerScore::LevelSlot(int level) {
    return std::clamp(level, 1, 3) - 1;
}

}  // namespace Tav::Rules
