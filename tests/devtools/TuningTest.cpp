// The tuning model: labels, the personality made from the sliders, and its use.
#include <gtest/gtest.h>

#include "ai/AIHelper.h"
#include "ai/SeriesRunner.h"
#include "devtools/Tuning.h"

using namespace Tav::DevTools;
using Tav::AI::AIConfig;
using Tav::Rules::PlayerType;

// Takes a personality through the slider model and back and checks what survives, then plays short
// seeded series with the result. SliderValuesOf turns a personality into a list of numbers in the
// order of TuningSliders(), PersonalityFromSliders builds a personality from such a list and a
// second one given as the base, and UseForAllDifficulties puts it into a config that
// PlaySeriesMatch plays from. The list is tied to the sliders by position alone, so a change in
// their order changes what an index means here. The shipped config is only read; changes go into
// copies of it.
TEST(Tuning, SliderLabels) {
    // Two decimals unless the rounded value is whole: 2.999 becomes 3, and -0.001 becomes 0
    // without a minus sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.5, "0.50"}, {4.0, "4"}, {2.999, "3"}, {2.5, "2.50"}, {-1.25, "-1.25"}, {0.0, "0"}, {-0.001, "0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatSliderValue(value), text) << value;
    }
}

TEST(Tuning, PersonalityFromSlidersPlaysTheNextMatch) {
    const auto& shipped = AIConfig::Default();
    auto values = SliderValuesOf(shipped.defaultPersonality);
    // The indexes below are bare positions. Stopping here when slider 9 has another name keeps the
    // test from setting the wrong value and failing in a misleading way.
    ASSERT_EQ(TuningSliders()[9].name, "minimumShrineHeight");
    // A whole-number setting fed a fraction on purpose: 2 is expected below, so the fraction is
    // cut off, where rounding would give 3.
    values[9] = 2.7F;
    values[0] = 1.35F;   // pairPickPreference
    values[24] = 0.4F;   // seasonLow
    values[34] = 2.25F;  // spiritWeight
    const auto tuned = PersonalityFromSliders(values, shipped.defaultPersonality);
    EXPECT_EQ(tuned.minimumShrineHeight, 2);
    EXPECT_FLOAT_EQ(tuned.pairPickPreference, 1.35F);
    EXPECT_FLOAT_EQ(tuned.lowColors.Season, 0.4F);
    // The slider supplies just the number of a weight; its key has to come through as well.
    EXPECT_EQ(tuned.spiritWeight.key, "spirit");
    EXPECT_FLOAT_EQ(tuned.spiritWeight.weight, 2.25F);
    EXPECT_FALSE(tuned.evaluateOpponentBlocking);
    EXPECT_EQ(tuned.recursiveSimulationMaxDepth, 10000);
    // What the search cannot do without comes from the default.
    EXPECT_EQ(tuned.consolidationTargetDynamic.min,
              shipped.defaultPersonality.consolidationTargetDynamic.min);
    EXPECT_EQ(tuned.targetShrineReserveDynamic.max,
              shipped.defaultPersonality.targetShrineReserveDynamic.max);
    EXPECT_FLOAT_EQ(tuned.DragonWeight(Tav::Rules::DragonType::Harmony).weight,
                    shipped.defaultPersonality.DragonWeight(Tav::Rules::DragonType::Harmony).weight);

    // Every difficulty plays it, even those that differed before.
    AIConfig config = shipped;
    // This changes the config in place, which is why it works on a copy and not on the shared
    // default.
    UseForAllDifficulties(config, tuned);
    for (auto type : {PlayerType::AI_EASY, PlayerType::AI_MEDIUM, PlayerType::AI_HARD}) {
        EXPECT_FLOAT_EQ(
            config.GetPersonalityFor(type, Tav::Rules::SpiritType::Wind, Tav::Rules::DragonType::Harmony)
                .pairPickPreference,
            1.35F);
    }

    // The next matches run their searches to the end with it, with a spirit and a dragon.
    Tav::AI::SeriesOptions options;
    options.seats = {Tav::AI::SeatKind::Hard, Tav::AI::SeatKind::Easy};
    options.games = 2;
    options.seed = 4242;
    options.spirit = static_cast<int>(Tav::Rules::SpiritType::Strength);
    options.dragon = static_cast<int>(Tav::Rules::DragonType::Harmony);
    options.config = config;
    for (int index = 0; index < options.games; ++index) {
        const auto outcome = Tav::AI::PlaySeriesMatch(options, index);
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.refused, 0);
        EXPECT_EQ(outcome.foreign, 0);
    }
}

// Sliders moved away from the default change how the computer plays: the same deals end
// otherwise than with the shipped personality.
TEST(Tuning, MovedSlidersChangeTheNextMatches) {
    const auto& shipped = AIConfig::Default();
    auto values = SliderValuesOf(shipped.defaultPersonality);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Setting every slider to its `from` value moves many settings at once, which makes a
        // visible change in play likely within a few matches.
        values[index] = TuningSliders()[index].from;
    }
    AIConfig tuned = shipped;
    UseForAllDifficulties(tuned, PersonalityFromSliders(values, shipped.defaultPersonality));

    Tav::AI::SeriesOptions options;
    options.seats = {Tav::AI::SeatKind::Hard, Tav::AI::SeatKind::Medium};
    options.games = 3;
    options.seed = 977;
    bool differs = false;
    for (int index = 0; index < options.games; ++index) {
        // Both runs use the same seed, seats and index, so the config is the one input that
        // differs between them.
        options.config = shipped;
        const auto before = Tav::AI::PlaySeriesMatch(options, index);
        options.config = tuned;
        const auto after = Tav::AI::PlaySeriesMatch(options, index);
        // Scores of a match that broke off would say nothing about the personality, so both must
        // have finished before they are compared.
        ASSERT_TRUE(before.finished && after.finished);
        // One differing match is enough, since a single deal may well end with equal scores under
        // both configs.
        differs = differs || before.scores != after.scores;
    }
    EXPECT_TRUE(differs);
}

// Every slider can hold what the shipped personalities say, so saving the sliders as
// they start keeps each of them as it was.
TEST(Tuning, SlidersStartingFromAShippedPersonalityKeepIt) {
    using Tav::AI::AIPersonality;
    // Each entry pairs a name for the failure message with a pointer to the member, so one loop
    // can compare them all. A float setting that gets a slider needs a line here to be covered.
    const std::vector<std::pair<const char*, float AIPersonality::*>> values = {
        {"pairPickPreference", &AIPersonality::pairPickPreference},
        {"discardPickPreference", &AIPersonality::discardPickPreference},
        {"shrinePickPreference", &AIPersonality::shrinePickPreference},
        {"summonPickPreference", &AIPersonality::summonPickPreference},
        {"playerBoardColorsDelta", &AIPersonality::playerBoardColorsDelta},
        {"centralBoardColorsDelta", &AIPersonality::centralBoardColorsDelta},
        {"opponentBoardColorsDelta", &AIPersonality::opponentBoardColorsDelta},
        {"consolidationAboveTargetBonus", &AIPersonality::consolidationAboveTargetBonus},
        {"wrongConsolidationMalus", &AIPersonality::wrongConsolidationMalus},
        {"tallTowerWeight", &AIPersonality::tallTowerWeight},
        {"blockedCellsWeight", &AIPersonality::blockedCellsWeight},
        {"neighCellsWeight", &AIPersonality::neighCellsWeight},
        {"middleCellWeight", &AIPersonality::middleCellWeight},
        {"spiritUse", &AIPersonality::spiritUse},
        {"maxValueWeMaySacrifice", &AIPersonality::maxValueWeMaySacrifice},
        {"minValueWeMaySteal", &AIPersonality::minValueWeMaySteal},
        {"minValueDifferenceForSteal", &AIPersonality::minValueDifferenceForSteal},
    };
    const std::vector<std::pair<const char*, Tav::AI::ScoreWeight AIPersonality::*>> weights = {
        {"deltaScoreWeight", &AIPersonality::deltaScoreWeight},
        {"pickedColorsWeight", &AIPersonality::pickedColorsWeight},
        {"shrineReserveWeight", &AIPersonality::shrineReserveWeight},
        {"consolidationWeight", &AIPersonality::consolidationWeight},
        {"dragonWeight", &AIPersonality::dragonWeight},
        {"spiritWeight", &AIPersonality::spiritWeight},
    };
    const auto& shipped = AIConfig::Default();
    for (const AIPersonality* personality :
         {&shipped.defaultPersonality, &shipped.playerPersonalities[0], &shipped.playerPersonalities[1],
          &shipped.playerPersonalities[2]}) {
        // From personality to sliders and back, with the same personality as the base: a value
        // that either direction alters shows up as a difference below.
        const auto kept = PersonalityFromSliders(SliderValuesOf(*personality), *personality);
        for (const auto& [name, field] : values) {
            EXPECT_FLOAT_EQ(kept.*field, (*personality).*field) << personality->name << " " << name;
        }
        for (const auto& [name, field] : weights) {
            // The parentheses are needed because `.` binds tighter than `.*`.
            EXPECT_FLOAT_EQ((kept.*field).weight, ((*personality).*field).weight)
                << personality->name << " " << name;
        }
        // Whole numbers are compared exactly. As this one is cut and not rounded on the way back,
        // a slider value even slightly too low would lose a full step.
        EXPECT_EQ(kept.minimumShrineHeight, personality->minimumShrineHeight) << personality->name;
        EXPECT_EQ(kept.consolidationMinimum, personality->consolidationMinimum) << personality->name;
        for (auto kind : Tav::AI::ColorTypes) {
            EXPECT_FLOAT_EQ(kept.lowColors[kind], personality->lowColors[kind]) << personality->name;
            EXPECT_FLOAT_EQ(kept.highColors[kind], personality->highColors[kind]) << personality->name;
        }
    }
}
