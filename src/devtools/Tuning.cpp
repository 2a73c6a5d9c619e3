/*
 * Converts between an AI personality and a flat array of slider values. The Slider enum, the
 * Sliders table and the two conversion functions share one index per slider, so a new slider has
 * to be added at the same place in the enum and the table, to both functions and to
 * TuningSliderCount. SliderValuesOf reads a personality into the array and clamps it;
 * PersonalityFromSliders writes the array into a new personality and fills the rest with fixed
 * values or from a base. UseForAllDifficulties then puts such a personality into the
 * configuration.
 */
#include "Tuning.h"

#include <algorithm>
#include <cstdio>

namespace Tav::DevTools {
namespace {

// Index of each slider in TuningSliders(), so the mapping below reads by name.
enum Slider : std::size_t {
    // Numbering starts at 0 and follows the rows of Sliders; a name moved here without its row
    // would put its value under another slider's label and range.
    PairPick,
    DiscardPick,
    ShrinePick,
    SummonPick,
    DeltaScore,
    PickedColors,
    PlayerBoardColors,
    CentralBoardColors,
    OpponentBoardColors,
    MinimumShrineHeight,
    TargetShrineReserve,
    ShrineReserve,
    ConsolidationTarget,
    ConsolidationMinimum,
    Consolidation,
    AboveTargetBonus,
    WrongConsolidation,
    TallTower,
    BlockedCells,
    NeighbourhoodCells,
    MiddleCell,
    // MerchantLow (21) to DragonLow (26) must stay six in a row and in this order, since GetColors
    // and SetColors get only the first index and count on from it.
    MerchantLow,
    SoldierLow,
    FarmerLow,
    SeasonLow,
    WindLow,
    DragonLow,
    // The same holds for this group, 27 to 32.
    MerchantHigh,
    SoldierHigh,
    FarmerHigh,
    SeasonHigh,
    WindHigh,
    DragonHigh,
    DragonWeight,
    SpiritWeight,
    SpiritUse,
    MaxSacrifice,
    MinSteal,
    // Index 38, the last of the 39 that TuningSliderCount allows.
    MinStealDifference
};

constexpr float Weight = 4.0F;
// Step of the sliders that take fractions; those for whole numbers step by 1.
constexpr float Fine = 0.05F;

// A row too many does not compile, but a missing one does: the last entry would then be all zero,
// and SliderValuesOf would clamp its value to 0.
constexpr std::array<TuningSlider, TuningSliderCount> Sliders = {{
    {"pairPickPreference", -2.0F, 2.0F, Fine},
    {"discardPickPreference", -2.0F, 2.0F, Fine},
    {"shrinePickPreference", -2.0F, 2.0F, Fine},
    {"summonPickPreference", -2.0F, 2.0F, Fine},
    {"deltaScoreWeight", 0.0F, Weight, Fine},
    {"pickedColorsWeight", 0.0F, Weight, Fine},
    {"playerBoardColors", -2.0F, 2.0F, Fine},
    {"centralBoardColors", -2.0F, 2.0F, Fine},
    {"opponentBoardColors", -2.0F, 2.0F, Fine},
    {"minimumShrineHeight", 0.0F, 3.0F, 1.0F},
    {"targetShrineReserve", 0.0F, 10.0F, 1.0F},
    {"shrineReserveWeight", 0.0F, Weight, Fine},
    {"consolidationTarget", 0.0F, 12.0F, 1.0F},
    {"consolidationMinimum", 0.0F, 12.0F, 1.0F},
    {"consolidationWeight", 0.0F, Weight, Fine},
    {"consolidationAboveTargetBonus", 0.0F, 2.0F, Fine},
    {"wrongConsolidationMalus", -2.0F, 0.0F, Fine},  // a malus: at most nothing
    {"tallTowerWeight", 0.0F, Weight, Fine},
    {"blockedCellsWeight", 0.0F, Weight, Fine},
    {"neighborhoodCellsWeight", 0.0F, Weight, Fine},
    {"middleCellWeight", 0.0F, Weight, Fine},
    {"merchantLow", 0.0F, 2.0F, Fine},
    {"soldierLow", 0.0F, 2.0F, Fine},
    {"FarmerLow", 0.0F, 2.0F, Fine},
    {"seasonLow", 0.0F, 2.0F, Fine},
    {"windLow", 0.0F, 2.0F, Fine},
    {"dragonLow", 0.0F, 2.0F, Fine},
    {"merchantHigh", 0.0F, 2.0F, Fine},
    {"soldierHigh", 0.0F, 2.0F, Fine},
    {"farmerHigh", 0.0F, 2.0F, Fine},
    {"seasonHigh", 0.0F, 2.0F, Fine},
    {"windHigh", 0.0F, 2.0F, Fine},
    {"dragonHigh", 0.0F, 2.0F, Fine},
    {"dragonWeight", 0.0F, Weight, Fine},
    {"spiritWeight", 0.0F, Weight, Fine},
    {"spiritUse", -2.0F, 2.0F, Fine},
    {"maxValueWeMaySacrifice", 0.0F, 4.0F, Fine},
    {"minValueWeMaySteal", 0.0F, 4.0F, Fine},
    {"minValueDifferenceForSteal", 0.0F, 4.0F, Fine},
}};

// Reads v[first] to v[first + 5] without a bounds check, so first may be at most 33. With
// MerchantLow, Farmer comes from v[23].
void SetColors(AI::ColorPreference& colors, const TuningValues& v, std::size_t first) {
    colors.Merchant = v[first];
    colors.Soldier = v[first + 1];
    colors.Farmer = v[first + 2];
    colors.Season = v[first + 3];
    colors.Wind = v[first + 4];
    colors.Dragon = v[first + 5];
}

// Mirror of SetColors: a change of order in one has to be made in the other, or colors swap places
// on their way through the sliders.
void GetColors(const AI::ColorPreference& colors, TuningValues& v, std::size_t first) {
    v[first] = colors.Merchant;
    v[first + 1] = colors.Soldier;
    v[first + 2] = colors.Farmer;
    v[first + 3] = colors.Season;
    v[first + 4] = colors.Wind;
    v[first + 5] = colors.Dragon;
}

// The slider's value truncated toward zero.
int Whole(float value) {
    // A value just below a whole number loses its fraction: 2.99 gives 2, not 3.
    return static_cast<int>(value);
}

}  // namespace

const std::array<TuningSlider, TuningSliderCount>& TuningSliders() {
    return Sliders;
}

std::string FormatSliderValue(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result = text;
    // Cutting three characters takes the decimal point along with the zeros: 4.00 becomes 4, while
    // 2.50 ends in 50 and stays.
    if (result.size() > 3 && result.ends_with("00")) {
        result.resize(result.size() - 3);
    }
    // A tiny negative such as -0.001 prints as -0.00 and is cut to -0, so the sign is dropped
    // here.
    return result == "-0" ? "0" : result;
}

TuningValues SliderValuesOf(const AI::AIPersonality& p) {
    TuningValues v{};
    v[PairPick] = p.pairPickPreference;
    v[DiscardPick] = p.discardPickPreference;
    v[ShrinePick] = p.shrinePickPreference;
    v[SummonPick] = p.summonPickPreference;
    v[DeltaScore] = p.deltaScoreWeight.weight;
    v[PickedColors] = p.pickedColorsWeight.weight;
    v[PlayerBoardColors] = p.playerBoardColorsDelta;
    v[CentralBoardColors] = p.centralBoardColorsDelta;
    v[OpponentBoardColors] = p.opponentBoardColorsDelta;
    // Whole numbers in the personality travel as floats here; Whole turns them back in
    // PersonalityFromSliders.
    v[MinimumShrineHeight] = static_cast<float>(p.minimumShrineHeight);
    v[TargetShrineReserve] = static_cast<float>(p.targetShrineReserve);
    v[ShrineReserve] = p.shrineReserveWeight.weight;
    v[ConsolidationTarget] = static_cast<float>(p.consolidationTarget);
    v[ConsolidationMinimum] = static_cast<float>(p.consolidationMinimum);
    v[Consolidation] = p.consolidationWeight.weight;
    v[AboveTargetBonus] = p.consolidationAboveTargetBonus;
    v[WrongConsolidation] = p.wrongConsolidationMalus;
    v[TallTower] = p.tallTowerWeight;
    v[BlockedCells] = p.blockedCellsWeight;
    v[NeighbourhoodCells] = p.neighCellsWeight;
    v[MiddleCell] = p.middleCellWeight;
    GetColors(p.lowColors, v, MerchantLow);
    GetColors(p.highColors, v, MerchantHigh);
    v[DragonWeight] = p.dragonWeight.weight;
    v[SpiritWeight] = p.spiritWeight.weight;
    v[SpiritUse] = p.spiritUse;
    v[MaxSacrifice] = p.maxValueWeMaySacrifice;
    v[MinSteal] = p.minValueWeMaySteal;
    v[MinStealDifference] = p.minValueDifferenceForSteal;
    // Only the range is enforced, not the step: a weight of 5 becomes 4, while 1.03 stays 1.03. A
    // personality made from these values gets the clamped number, not the one it began with.
    for (std::size_t i = 0; i < TuningSliderCount; ++i) {
        v[i] = std::clamp(v[i], Sliders[i].from, Sliders[i].to);
    }
    return v;
}

AI::AIPersonality PersonalityFromSliders(const TuningValues& v, const AI::AIPersonality& base) {
    // Built new rather than copied from base, so a field of base reaches the result only through
    // an assignment below.
    AI::AIPersonality p;
    p.name = "Tuned";
    p.evaluateSubOptimalStrategies = false;
    p.suboptimalStrategyRange = 0.074F;
    p.recursiveSimulationMaxDepth = 10000;
    p.simulationSampleMaxBatch = 10000000;
    p.verboseClosedSamples = false;
    p.verboseSimulation = false;
    p.verboseStealing = false;
    p.canPairPick = p.canPickShrines = p.canDiscard = p.canSummonDragon = true;
    p.canPlaceShrines = p.canPlaceTiles = p.canUseSpirits = true;
    p.alwaysSummonDragonIfWinning = true;
    p.evaluateUsingSpiritOrNot = true;
    p.evaluateOpponentBlocking = false;

    p.pairPickPreference = v[PairPick];
    p.discardPickPreference = v[DiscardPick];
    p.shrinePickPreference = v[ShrinePick];
    p.summonPickPreference = v[SummonPick];
    // The weight is replaced as a whole, its name together with its value.
    p.deltaScoreWeight = {"deltaScore", v[DeltaScore]};
    p.pickedColorsWeight = {"pickedColors", v[PickedColors]};
    p.playerBoardColorsDelta = v[PlayerBoardColors];
    p.centralBoardColorsDelta = v[CentralBoardColors];
    p.opponentBoardColorsDelta = v[OpponentBoardColors];
    p.minimumShrineHeight = Whole(v[MinimumShrineHeight]);
    p.targetShrineReserve = Whole(v[TargetShrineReserve]);
    p.shrineReserveWeight = {"shrineReserve", v[ShrineReserve]};
    p.consolidationTarget = Whole(v[ConsolidationTarget]);
    p.consolidationMinimum = Whole(v[ConsolidationMinimum]);
    p.consolidationWeight = {"consolidation", v[Consolidation]};
    p.consolidationAboveTargetBonus = v[AboveTargetBonus];
    p.wrongConsolidationMalus = v[WrongConsolidation];
    p.tallTowerWeight = v[TallTower];
    p.blockedCellsWeight = v[BlockedCells];
    p.neighCellsWeight = v[NeighbourhoodCells];
    p.middleCellWeight = v[MiddleCell];
    SetColors(p.lowColors, v, MerchantLow);
    SetColors(p.highColors, v, MerchantHigh);
    p.dragonWeight = {"dragon", v[DragonWeight]};
    p.spiritWeight = {"spirit", v[SpiritWeight]};
    p.spiritUse = v[SpiritUse];
    p.maxValueWeMaySacrifice = v[MaxSacrifice];
    p.minValueWeMaySteal = v[MinSteal];
    p.minValueDifferenceForSteal = v[MinStealDifference];

    // Without these the search divides by an empty target range and finds no weight for the
    // match's dragon or spirit.
    p.targetShrineReserveDynamic = base.targetShrineReserveDynamic;
    // Copied as it stands in base, with no slider range applied.
    p.consolidationTargetDynamic = base.consolidationTargetDynamic;
    p.dragonWeights = base.dragonWeights;
    p.spiritWeights = base.spiritWeights;
    p.fakeWeight = base.fakeWeight;
    p.planBoardWeight = base.planBoardWeight;
    p.planReserveWeight = base.planReserveWeight;
    return p;
}

// Overwrites every slot with a copy of the same personality. The earlier ones are not kept, so a
// caller that wants them back has to save them first.
void UseForAllDifficulties(AI::AIConfig& config, const AI::AIPersonality& personality) {
    config.playerPersonalities.fill(personality);
}

}  // namespace Tav::DevTools
