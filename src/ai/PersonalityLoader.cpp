/*
 * Builds personalities and the difficulty table from JSON files. A load works from the outside in:
 * the configuration names personalities, each personality first loads its base, and its own keys
 * are then written over the inherited values. The Read overloads do the field-level merging, so a
 * key that is left out keeps whatever value was there before. JSON errors met while loading files
 * are rethrown as AIDataError with the path of the file concerned. After loading, the lookups only
 * choose among the stored personalities and return references into the configuration, which must
 * outlive them.
 */
#include "PersonalityLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assetfolders/AssetFolders.h"

namespace Tav::AI {
namespace {

using json = nlohmann::json;

// The position of a name is its slot in dragonWeights, the same slot that the flag's bit position
// selects on lookup. Reordering the names would silently give weights to the wrong dragon. The
// spirit names below follow the same rule.
constexpr std::array<const char*, 10> DragonNames = {"Humility", "Tranquility", "Righteousness", "Bravery",
                                                     "Majesty",  "Power",       "Harmony",       "Knowledge",
                                                     "Devotion", "Fortitude"};
constexpr std::array<const char*, 10> SpiritNames = {"Beauty",   "Elegance", "Wind",  "Deception",
                                                     "Strength", "Change",   "Faith", "Destruction",
                                                     "Deep",     "Cunning"};
// The named file loads at depth 0 and its bases at 1 to 8, so a chain may hold eight bases. A
// ninth is reported as a loop, even if the files merely form a long chain.
constexpr int MaxBaseDepth = 8;

// Accepts two forms: a bare number changes only the weight and keeps the inherited key, while an
// object may set either or both.
void Read(const json& j, ScoreWeight& weight) {
    if (j.is_number()) {
        weight.weight = j.get<float>();
        return;
    }
    weight.key = j.value("key", weight.key);
    weight.weight = j.value("weight", weight.weight);
}
void Read(const json& j, WeightedValue& value) {
    value.min = j.value("min", value.min);
    value.max = j.value("max", value.max);
    // A curve replaces the inherited one as a whole, whereas min and max are inherited one by one.
    // An empty list therefore removes a base's curve.
    if (j.contains("curve")) {
        value.curve = j.at("curve").get<std::vector<float>>();
    }
}
void Read(const json& j, ColorPreference& colors) {
    colors.Merchant = j.value("Merchant", colors.Merchant);
    colors.Soldier = j.value("Soldier", colors.Soldier);
    colors.Farmer = j.value("Farmer", colors.Farmer);
    colors.Season = j.value("Season", colors.Season);
    colors.Wind = j.value("Wind", colors.Wind);
    colors.Dragon = j.value("Dragon", colors.Dragon);
}
// Serves the plain bool, int and float fields. The struct types above match their own non-template
// overloads, which win over this template. A value of the wrong kind, such as a string for a
// number, throws a json exception.
template <typename T>
void Read(const json& j, T& field) {
    field = j.get<T>();
}
// Merges by name, so a file may list just the entries it changes. Names that are not in the table
// are ignored without an error.
void Read(const json& j, std::array<ScoreWeight, 10>& weights, const std::array<const char*, 10>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (j.contains(names[i])) {
            Read(j.at(names[i]), weights[i]);
        }
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw AIDataError("cannot read " + path.string());
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Recurses down to the deepest base, then applies each file's keys on the way back up, so the most
// derived file wins. If A has base B and both set spiritUse, A's value remains.
AIPersonality LoadPersonalityAt(const std::filesystem::path& folder, const std::string& name, int depth) {
    if (depth > MaxBaseDepth) {
        throw AIDataError("personality bases loop at " + name);
    }
    const auto path = folder / (name + ".json");
    const auto text = ReadFile(path);
    AIPersonality personality;
    try {
        const auto j = json::parse(text);
        if (j.contains("base")) {
            // This assignment replaces the whole personality, so it has to come before the file's
            // own keys are applied; afterwards it would wipe them out.
            personality = LoadPersonalityAt(folder, j.at("base").get<std::string>(), depth + 1);
        }
        ApplyPersonalityJson(text, personality);
    } catch (const json::exception& error) {
        // A failure inside a base has already become an AIDataError there and passes this handler
        // untouched, so the message names the base's file and not the one that refers to it.
        throw AIDataError(path.string() + ": " + error.what());
    }
    // Set last because the copy taken from the base carries the base's name.
    personality.name = name;
    return personality;
}

}  // namespace

// The member's name doubles as the JSON key, so renaming a member also changes what the asset
// files must say. The macro relies on locals called `j` and `p`.
#define TAV_READ(field)              \
    if (j.contains(#field)) {        \
        Read(j.at(#field), p.field); \
    }

// Fields are written one after another straight into `p`, so an exception halfway leaves the
// earlier ones changed. Keys without a matching field, "base" among them, are ignored here.
void ApplyPersonalityJson(const std::string& text, AIPersonality& p) {
    const auto j = json::parse(text);
    if (!j.is_object()) {
        throw AIDataError("a personality is a JSON object");
    }
    TAV_READ(evaluateSubOptimalStrategies)
    TAV_READ(suboptimalStrategyRange)
    TAV_READ(recursiveSimulationMaxDepth)
    TAV_READ(simulationSampleMaxBatch)
    TAV_READ(verboseSimulation)
    TAV_READ(verboseClosedSamples)
    TAV_READ(verboseStealing)
    TAV_READ(verboseDragonSummoning)
    TAV_READ(canPairPick)
    TAV_READ(canPickShrines)
    TAV_READ(canDiscard)
    TAV_READ(canSummonDragon)
    TAV_READ(canPlaceShrines)
    TAV_READ(canPlaceTiles)
    TAV_READ(canUseSpirits)
    TAV_READ(evaluateUsingSpiritOrNot)
    TAV_READ(evaluateOpponentBlocking)
    TAV_READ(alwaysSummonDragonIfWinning)
    TAV_READ(summonDragonIfHeuristicallyWinning)
    TAV_READ(summonDragonShrineHeuristic)
    TAV_READ(summonDragonConsolidationHeuristic)
    TAV_READ(summonDragonBadScoreValue)
    TAV_READ(pairPickPreference)
    TAV_READ(discardPickPreference)
    TAV_READ(shrinePickPreference)
    TAV_READ(summonPickPreference)
    TAV_READ(deltaScoreWeight)
    TAV_READ(pickedColorsWeight)
    TAV_READ(playerBoardColorsDelta)
    TAV_READ(centralBoardColorsDelta)
    TAV_READ(centralBoardPickableDelta)
    TAV_READ(centralBoardAlmostPickableDelta)
    TAV_READ(opponentBoardColorsDelta)
    TAV_READ(minimumShrineHeight)
    TAV_READ(targetShrineReserve)
    TAV_READ(targetShrineReserveDynamic)
    TAV_READ(shrineReserveWeight)
    TAV_READ(consolidationTarget)
    TAV_READ(consolidationTargetDynamic)
    TAV_READ(consolidationMinimum)
    TAV_READ(consolidationWeight)
    TAV_READ(consolidationAboveTargetBonus)
    TAV_READ(wrongConsolidationMalus)
    TAV_READ(diagonalLaterWeight)
    TAV_READ(orthogonalLaterWeight)
    TAV_READ(tallTowerWeight)
    TAV_READ(blockedCellsWeight)
    TAV_READ(consolidationObstacleWeight)
    TAV_READ(neighCellsWeight)
    TAV_READ(middleCellWeight)
    TAV_READ(laterConsolidationWeight)
    TAV_READ(neighSpiritAndDragonWeight)
    TAV_READ(shrineSideWeight)
    TAV_READ(shrineObstacleWeight)
    TAV_READ(lowColors)
    TAV_READ(highColors)
    TAV_READ(maxValueWeMaySacrifice)
    TAV_READ(minValueWeMaySteal)
    TAV_READ(minValueDifferenceForSteal)
    TAV_READ(dragonWeight)
    TAV_READ(spiritWeight)
    TAV_READ(spiritUse)
    TAV_READ(fakeWeight)
    TAV_READ(planBoardWeight)
    TAV_READ(planReserveWeight)
    TAV_READ(pickLookaheadWeight)
    TAV_READ(pickLookaheadCount)
    if (j.contains("dragonWeights")) {
        // These two need the name tables to find their slots, so they cannot go through the macro.
        Read(j.at("dragonWeights"), p.dragonWeights, DragonNames);
    }
    if (j.contains("spiritWeights")) {
        Read(j.at("spiritWeights"), p.spiritWeights, SpiritNames);
    }
}

#undef TAV_READ

AIPersonality LoadPersonality(const std::filesystem::path& folder, const std::string& name) {
    return LoadPersonalityAt(folder, name, 0);
}

// Compares only what the match type names: a Spirit override holds for any dragon, and a Dragon
// override for any spirit.
bool AIPersonalityOverride::CheckOverride(Rules::SpiritType spirit, Rules::DragonType dragon) const {
    switch (matchType) {
        case MatchType::Spirit:
            return spirit == spiritType;
        case MatchType::Dragon:
            return dragon == dragonType;
        case MatchType::SpiritAndDragon:
            return spirit == spiritType && dragon == dragonType;
    }
    // Reached when matchType holds a number outside the three enumerators, which the cast from the
    // JSON integer permits.
    throw std::out_of_range("matchType");
}

// The array index is the difficulty, so the order of playerPersonalities in the configuration file
// decides which personality each seat type gets.
const AIPersonality& AIConfig::GetPersonalityAsDifficulty(Rules::PlayerType type) const {
    switch (type) {
        case Rules::PlayerType::AI_EASY:
            return playerPersonalities[0];
        case Rules::PlayerType::AI_MEDIUM:
            return playerPersonalities[1];
        case Rules::PlayerType::AI_HARD:
            return playerPersonalities[2];
        default:
            throw AIDataError("no computer personality for this seat type");
    }
}

// An override wins at every difficulty; the seat type is consulted only when none holds. Since the
// first match ends the search, a narrow SpiritAndDragon entry must stand before a broader one for
// the same spirit.
const AIPersonality& AIConfig::GetPersonalityFor(Rules::PlayerType type, Rules::SpiritType spirit,
                                                 Rules::DragonType dragon) const {
    for (const auto& candidate : personalityOverrides) {
        if (candidate.CheckOverride(spirit, dragon)) {
            return candidate.personality;
        }
    }
    return GetPersonalityAsDifficulty(type);
}

AIConfig AIConfig::Load(const std::filesystem::path& assetsRoot) {
    const auto folder = assetsRoot / "AI" / "Personalities";
    const auto path = assetsRoot / "AI" / "AIConfig.json";
    AIConfig config;
    try {
        const auto j = json::parse(ReadFile(path));
        const auto names = j.at("playerPersonalities").get<std::vector<std::string>>();
        // Checked before the loop below, which indexes the fixed array of three with the number of
        // names.
        if (names.size() != config.playerPersonalities.size()) {
            throw AIDataError(path.string() + ": three difficulties expected");
        }
        // Must be loaded before the difficulties, because an empty difficulty name takes a copy of
        // it.
        config.defaultPersonality = LoadPersonality(folder, j.at("defaultPersonality").get<std::string>());
        for (std::size_t i = 0; i < names.size(); ++i) {
            config.playerPersonalities[i] =
                names[i].empty() ? config.defaultPersonality : LoadPersonality(folder, names[i]);
        }
        // The list is optional, and so are spiritType and dragonType within an entry, which fall
        // back to 0. A missing matchType or personality fails the whole load.
        for (const auto& entry : j.value("personalityOverrides", json::array())) {
            AIPersonalityOverride item;
            item.matchType = static_cast<AIPersonalityOverride::MatchType>(entry.at("matchType").get<int>());
            item.spiritType = static_cast<Rules::SpiritType>(entry.value("spiritType", 0));
            item.dragonType = static_cast<Rules::DragonType>(entry.value("dragonType", 0));
            item.personality = LoadPersonality(folder, entry.at("personality").get<std::string>());
            config.personalityOverrides.push_back(std::move(item));
        }
    } catch (const json::exception& error) {
        throw AIDataError(path.string() + ": " + error.what());
    }
    return config;
}

const AIConfig& AIConfig::Default() {
    // A function-local static is initialised once even if several threads arrive together. If Load
    // throws, nothing is kept and the next call tries again.
    static const AIConfig config = Load(AssetFolders::FolderHolding("AI/AIConfig.json"));
    return config;
}

}  // namespace Tav::AI
