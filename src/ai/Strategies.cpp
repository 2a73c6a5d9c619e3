/*
 * Turns the match's objective into numbers for the scoring: a small class per objective overrides
 * the cues that matter to it, and the rest fall back to the base's zero or, for dragons, to the
 * change in dragon points. The two factories pick the class from the enum value and pass ownership
 * to the caller. The cues judge a cell by its own index and value, except harmony's, which also
 * reads the player's board and so needs SetCurrentState called first.
 */
#include "Strategies.h"

#include <cmath>

namespace Tav::AI {
namespace {

using Rules::TileEnumExt::GetTileType;
using Rules::TileEnumExt::GetTileValue;

// Distance from the centre point 2.5, 2.5, scaled so that a corner gives 1. For indexes 0 to 5,
// cell (0, 0) gives (2.5 + 2.5) / 5 = 1, (0, 2) gives 0.6 and (2, 2) gives 0.2, the lowest.
float RimDistance(const Cell& cell) {
    return (std::abs(static_cast<float>(cell.index.x) - 2.5F) +
            std::abs(static_cast<float>(cell.index.y) - 2.5F)) /
           5.0F;
}

// Overrides the base's point difference with 0, so a match without a dragon gets nothing from this
// part.
class NoDragonStrategy final : public DragonStrategy {
  public:
    [[nodiscard]] float ScorePlacementResults(const ScoreParams&) const override { return 0.0F; }
};

class RighteousnessDragonStrategy final : public DragonStrategy {
  public:
    // The two tests are or-ed, so a tile at (2, 2) earns 1, not 2.
    [[nodiscard]] float ScorePlacedTile(const Cell& cell) const override {
        return cell.index.x == 2 || cell.index.y == 2 ? 1.0F : 0.0F;
    }
    [[nodiscard]] bool DisableMiddleCellScore() const override { return true; }
};

class BraveryDragonStrategy final : public DragonStrategy {
  public:
    // Any difference in level counts, up or down, and its size does not matter.
    [[nodiscard]] float ScoreNeighTile(const Cell& cell, const Cell& neighbour) const override {
        return neighbour.index.z != cell.index.z ? 1.0F : 0.0F;
    }
};

class HarmonyDragonStrategy final : public DragonStrategy {
  public:
    [[nodiscard]] float ScorePlacedTile(const Cell& cell) const override { return Breaks(cell); }
    [[nodiscard]] float ScorePlacedShrine(const Cell& cell) const override { return Breaks(cell); }

  private:
    // Ranges from 0 for full symmetry to -3 when all three mirrors differ. Without a player set it
    // is 0, the same as a perfect place.
    [[nodiscard]] float Breaks(const Cell& cell) const {
        return playerState == nullptr ? 0.0F : -static_cast<float>(HarmonyMirrorBreaks(*playerState, cell));
    }
};

class DevotionDragonStrategy final : public DragonStrategy {
  public:
    // The order of the arguments matters: a plain tile beside a dragon tile earns 1, while a
    // dragon tile earns nothing from its neighbours.
    [[nodiscard]] float ScoreNeighTile(const Cell& cell, const Cell& neighbour) const override {
        return GetTileType(cell.value) != TileType::Dragon && GetTileType(neighbour.value) == TileType::Dragon
                   ? 1.0F
                   : 0.0F;
    }
};

class FortitudeDragonStrategy final : public DragonStrategy {
  public:
    [[nodiscard]] float ScorePlacedTile(const Cell& cell) const override { return RimDistance(cell); }
    [[nodiscard]] float ScorePlacedShrine(const Cell& cell) const override { return RimDistance(cell); }
    [[nodiscard]] bool DisableMiddleCellScore() const override { return true; }
};

class PlainDragonStrategy final : public DragonStrategy {};

class BeautySpiritStrategy final : public SpiritStrategy {
  public:
    [[nodiscard]] float ScoreNeighTile(const Cell& cell, const Cell& neighbour) const override {
        return GetTileValue(cell.value) == GetTileValue(neighbour.value) ? 1.0F : 0.0F;
    }
};

class PlainSpiritStrategy final : public SpiritStrategy {};

}  // namespace

// Negative when the placement loses dragon points.
float DragonStrategy::ScorePlacementResults(const ScoreParams& params) const {
    return static_cast<float>(params.endResult.dragonPoints - params.startResult.dragonPoints);
}

// The mirrors are taken across x, across y and across both; if the last index is 5, cell (1, 0) is
// compared with (4, 0), (1, 5) and (4, 5). A taller stack breaks the match just as a lower one
// does: for a tile at level 1, tops at 1, 2 and none give 2.
int HarmonyMirrorBreaks(const TavPlayer& player, const Cell& cell) {
    constexpr int LastX = TavConstants::PlayerBoardSizeX - 1;
    constexpr int LastY = TavConstants::PlayerBoardSizeY - 1;
    const int x = cell.index.x;
    const int y = cell.index.y;
    const std::array<CellIndex, 3> mirrors = {CellIndex{LastX - x, y, 0}, CellIndex{x, LastY - y, 0},
                                              CellIndex{LastX - x, LastY - y, 0}};
    int breaks = 0;
    for (const auto& mirror : mirrors) {
        auto top = player.GetTopCellReadOnly(mirror);
        if (!top || top->index.z != cell.index.z) {
            ++breaks;
        }
    }
    return breaks;
}

std::unique_ptr<DragonStrategy> MakeDragonStrategy(DragonType dragon) {
    switch (dragon) {
        case DragonType::None:
            return std::make_unique<NoDragonStrategy>();
        case DragonType::Righteousness:
            return std::make_unique<RighteousnessDragonStrategy>();
        case DragonType::Bravery:
            return std::make_unique<BraveryDragonStrategy>();
        case DragonType::Harmony:
            return std::make_unique<HarmonyDragonStrategy>();
        case DragonType::Devotion:
            return std::make_unique<DevotionDragonStrategy>();
        case DragonType::Fortitude:
            return std::make_unique<FortitudeDragonStrategy>();
        default:
            return std::make_unique<PlainDragonStrategy>();
    }
}

// Only Beauty has a cue of its own; every other spirit gets the base's zeros.
std::unique_ptr<SpiritStrategy> MakeSpiritStrategy(SpiritType spirit) {
    if (spirit == SpiritType::Beauty) {
        return std::make_unique<BeautySpiritStrategy>();
    }
    return std::make_unique<PlainSpiritStrategy>();
}

}  // namespace Tav::AI
