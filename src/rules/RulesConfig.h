/*
 * Holds the settings of one match as plain 32-bit integers that can be compared as a whole and
 * built at compile time. The defaults describe two seats, no powers and no hints, with the seed
 * and the starting player left at their -1 markers.
 */
#pragma once

#include <cstdint>

namespace Tav::Rules {

// Everything that defines a match: equal records deal identical matches.
struct TavRulesConfig {
    static constexpr std::int32_t InvalidRandomSeed = -1;
    static constexpr std::int32_t RandomStartingPlayer = -1;

    std::int32_t availableDragons = 0;
    std::int32_t availableSpirit = 0;
    std::int32_t randomSeed = InvalidRandomSeed;
    std::int32_t playerCount = 2;
    std::int32_t startingPlayer = RandomStartingPlayer;
    std::int32_t hintActive = 0;
    std::int32_t boardLayoutId = 0;

    // The arguments come in another order than the fields.
    static constexpr TavRulesConfig Make(std::int32_t randomSeed, std::int32_t playerCount,
                                         std::int32_t startingPlayer, std::int32_t hintActive,
                                         std::int32_t boardLayoutId, std::int32_t availableDragons,
                                         std::int32_t availableSpirit) {
        // Aggregate initialisation goes by position and the fields share one type, so reordering
        // them without changing this list would misplace values with no compile error.
        return TavRulesConfig{availableDragons, availableSpirit, randomSeed,   playerCount,
                              startingPlayer,   hintActive,      boardLayoutId};
    }

    // Whole-value equality, not a bit test.
    [[nodiscard]] constexpr bool IsDragonUsed(std::int32_t dragon) const {
        // With availableDragons at 3, asking for 1 gives false.
        return dragon == availableDragons;
    }
    [[nodiscard]] constexpr bool IsSpiritUsed(std::int32_t spirit) const { return spirit == availableSpirit; }
    // Exactly 1 turns hints on; 2 or -1 counts as off.
    [[nodiscard]] constexpr bool IsHintActive() const { return hintActive == 1; }

    friend constexpr bool operator==(const TavRulesConfig&, const TavRulesConfig&) = default;
};

}  // namespace Tav::Rules
