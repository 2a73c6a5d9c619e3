#pragma once

// The complete tuning of one computer opponent. The constructor defaults cannot play
// (depth and batch 0, no dynamic targets): shipped personalities come from the assets.
#include <array>
#include <string>
#include <vector>

#include "rules/Powers.h"
#include "rules/Tiles.h"

namespace Tav::AI {

struct ScoreWeight {
    std::string key;
    float weight = 1.0F;
};

// A target that moves with the progress of the match, from `min` at the deal to `max`
// once the castle's upper floors are empty; `curve` (keys over 0..1, evenly spaced,
// linearly interpolated) reshapes the progress when it has keys.
struct WeightedValue {
    int min = 0;
    int max = 0;
    std::vector<float> curve;

    [[nodiscard]] float CurveAt(float t) const;
};

struct ColorPreference {
    float Merchant = 1.0F;
    float Soldier = 1.0F;
    float Farmer = 1.0F;
    float Season = 1.0F;
    float Wind = 1.0F;
    float Dragon = 1.0F;

    // Throws std::out_of_range ("tileType") for anything but one of the six masks.
    [[nodiscard]] float operator[](Rules::TileType tileType) const;
};

struct AIPersonality {
    std::string name;

    bool evaluateSubOptimalStrategies = false;
    float suboptimalStrategyRange = 0.0F;
    int recursiveSimulationMaxDepth = 0;
    int simulationSampleMaxBatch = 0;
    bool verboseSimulation = false;
    bool verboseClosedSamples = false;
    bool verboseStealing = false;
    bool verboseDragonSummoning = false;
    bool canPairPick = true;
    bool canPickShrines = true;
    bool canDiscard = true;
    bool canSummonDragon = true;
    bool canPlaceShrines = true;
    bool canPlaceTiles = true;
    bool canUseSpirits = true;
    bool evaluateUsingSpiritOrNot = false;
    bool evaluateOpponentBlocking = false;
    bool alwaysSummonDragonIfWinning = false;
    bool summonDragonIfHeuristicallyWinning = false;
    float summonDragonShrineHeuristic = 1.0F;
    float summonDragonConsolidationHeuristic = 1.0F;
    float summonDragonBadScoreValue = 2.0F;
    float pairPickPreference = 0.0F;
    float discardPickPreference = 0.0F;
    float shrinePickPreference = 0.0F;
    float summonPickPreference = 0.0F;
    ScoreWeight deltaScoreWeight;
    ScoreWeight pickedColorsWeight;
    float playerBoardColorsDelta = 0.0F;
    float centralBoardColorsDelta = 0.0F;
    float centralBoardPickableDelta = 0.0F;
    float centralBoardAlmostPickableDelta = 0.0F;
    float opponentBoardColorsDelta = 0.0F;
    int minimumShrineHeight = 0;
    int targetShrineReserve = 0;
    WeightedValue targetShrineReserveDynamic;
    ScoreWeight shrineReserveWeight;
    int consolidationTarget = 0;
    WeightedValue consolidationTargetDynamic;
    int consolidationMinimum = 0;
    ScoreWeight consolidationWeight;
    float consolidationAboveTargetBonus = 0.2F;
    float wrongConsolidationMalus = 0.0F;
    float diagonalLaterWeight = 1.0F;
    float orthogonalLaterWeight = 1.0F;
    float tallTowerWeight = 1.0F;
    float blockedCellsWeight = 1.0F;
    float consolidationObstacleWeight = 1.0F;
    float neighCellsWeight = 1.0F;
    float middleCellWeight = 1.0F;
    float laterConsolidationWeight = 0.0F;
    float neighSpiritAndDragonWeight = 1.0F;
    float shrineSideWeight = 0.0F;
    float shrineObstacleWeight = 0.0F;
    ColorPreference lowColors;
    ColorPreference highColors;
    float maxValueWeMaySacrifice = 1.0F;
    float minValueWeMaySteal = 1.0F;
    float minValueDifferenceForSteal = 0.0F;
    ScoreWeight dragonWeight;
    ScoreWeight spiritWeight;
    float spiritUse = 0.0F;
    ScoreWeight fakeWeight;
    // Per dragon and per spirit, in flag order.
    std::array<ScoreWeight, 10> dragonWeights{};
    std::array<ScoreWeight, 10> spiritWeights{};

    // Whole-turn judgement, used to compare complete plans (with and without the
    // spirit, and the steal check): the points gained (dragon points included, as the
    // turn pass counts them), plus the placement value of the board left, plus the
    // shrine-reserve value.
    float planBoardWeight = 0.0F;
    float planReserveWeight = 0.0F;
    // With a count above 1, the best picks are each judged by the whole turn they lead
    // to (without the spirit), plus their pick value times the weight. Off in the
    // shipped personalities: in series it did not win more and it doubles a turn's time.
    int pickLookaheadCount = 0;
    float pickLookaheadWeight = 0.0F;

    [[nodiscard]] float GetColorPreference(Rules::TileType tileType, float height) const;
    // Throw std::out_of_range for a value that is neither 0 nor a single flag.
    [[nodiscard]] const ScoreWeight& DragonWeight(Rules::DragonType dragonType) const;
    [[nodiscard]] const ScoreWeight& SpiritWeight(Rules::SpiritType spiritType) const;
};

}  // namespace Tav::AI
