#pragma once

// What depends on the match's dragon objective and spirit power in the scoring: the
// value of a tile or shrine where it stands, of a tile beside another, of a whole
// placement, of a spirit use, and two general features that some objectives switch off.
#include <memory>

#include "SearchRecords.h"

namespace Tav::AI {

class IScoreEvaluator {
  public:
    virtual ~IScoreEvaluator() = default;
    [[nodiscard]] virtual float ScorePairPickResults(const ScoreParams&) const { return 0.0F; }
    [[nodiscard]] virtual float ScorePlacementResults(const ScoreParams&) const { return 0.0F; }
    [[nodiscard]] virtual float ScorePlacedTile(const Cell&) const { return 0.0F; }
    [[nodiscard]] virtual float ScorePlacedShrine(const Cell&) const { return 0.0F; }
    [[nodiscard]] virtual float ScoreNeighTile(const Cell&, const Cell&) const { return 0.0F; }
    [[nodiscard]] virtual float ScoreSpiritUse(const ScoreParams&) const { return 0.0F; }
    [[nodiscard]] virtual bool DisableTallTowerScore() const { return false; }
    [[nodiscard]] virtual bool DisableMiddleCellScore() const { return false; }
};

// Every dragon strategy values the dragon points a placement earns on the board as it
// then stands; the objectives that reward a shape add a cue for the single tile.
class DragonStrategy : public IScoreEvaluator {
  public:
    void SetCurrentState(const TavPlayer* player) { playerState = player; }
    [[nodiscard]] float ScorePlacementResults(const ScoreParams& params) const override;

  protected:
    const TavPlayer* playerState = nullptr;
};

class SpiritStrategy : public IScoreEvaluator {};

// Builds the strategy of the match's dragon or spirit; the base for unknown values.
std::unique_ptr<DragonStrategy> MakeDragonStrategy(DragonType dragon);
std::unique_ptr<SpiritStrategy> MakeSpiritStrategy(SpiritType spirit);

// Harmony's test: how many of the three mirror stacks of the tile's place do not have
// their top at the tile's level (an empty stack counts as broken).
int HarmonyMirrorBreaks(const TavPlayer& player, const Cell& cell);

}  // namespace Tav::AI
