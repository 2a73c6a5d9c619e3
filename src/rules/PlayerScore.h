#pragma once

#include <array>
#include <cstdint>

#include "util/InlineVector.h"

namespace Tav::Rules {

// Most sets one seat can form in a match: 116 tiles make at most 38 sets of three.
inline constexpr std::size_t MaxSetsPerPlayer = 40;
using SetSizeList = Brimwick::Utils::InlineVector<std::uint8_t, MaxSetsPerPlayer>;

// A seat's score counters and the rules that turn them into points. The total is
// never stored: every read recomputes it from the counters.
class TavPlayerScore {
  public:
    static constexpr int SizeSlots = 24;

    [[nodiscard]] int DiscardCounter() const { return discardCounter; }
    [[nodiscard]] int DragonConsolidation() const { return dragonConsolidation; }
    [[nodiscard]] int DragonTokenTaken() const { return dragonTokenTaken; }
    [[nodiscard]] int DragonScoreRO() const { return dragonScore; }
    [[nodiscard]] const std::array<int, 3>& ShrinePlacedByheight() const { return shrinePlacedByheight; }

    [[nodiscard]] int DiscardScore() const { return discardCounter; }
    [[nodiscard]] int DragonConsolidationScore() const { return dragonConsolidation; }
    [[nodiscard]] int DragonTokenScore() const { return 2 * dragonTokenTaken; }
    [[nodiscard]] int DragonScore() const { return dragonScore; }
    [[nodiscard]] int ConsolidationScore() const;
    [[nodiscard]] int ShrineScore() const;
    [[nodiscard]] int GetPlayerScore() const;
    [[nodiscard]] int TotalScore() const { return GetPlayerScore(); }

    static int GetSingleConsolidationScore(int size);

    [[nodiscard]] int GetConsolidationSize(int size) const;
    [[nodiscard]] std::array<int, SizeSlots> GetAllConsolidationSize() const;

    void AddConsolidationSize(int size) {
        consolidationSizeCounter.push_back(static_cast<std::uint8_t>(size));
    }
    void AddDiscard() { ++discardCounter; }
    void AddDragonConsolidation() { ++dragonConsolidation; }
    void AddDragonToken() { ++dragonTokenTaken; }
    void SetDragonScore(int points) { dragonScore = points; }
    void AddDragonScore(int points) { dragonScore += points; }
    // Shrines count by the level they stand on, capped at 3: entry h - 1 holds level h.
    void AddShrineAtLevel(int level) { ++shrinePlacedByheight[static_cast<std::size_t>(LevelSlot(level))]; }
    void RemoveShrineAtLevel(int level) {
        --shrinePlacedByheight[static_cast<std::size_t>(LevelSlot(level))];
    }

    friend bool operator==(const TavPlayerScore&, const TavPlayerScore&) = default;

  private:
    static int LevelSlot(int level);

    int discardCounter = 0;
    int dragonConsolidation = 0;
    int dragonTokenTaken = 0;
    std::array<int, 3> shrinePlacedByheight{};
    SetSizeList consolidationSizeCounter;
    int dragonScore = 0;
};

}  // namespace Tav::Rules
