// The shipped personalities load, can play, and state only how they differ.
#include <filesystem>

#include "AITestSupport.h"
#include "ai/SeriesRunner.h"
#include "assetfolders/AssetFolders.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;

TEST(Personalities, ShippedDifficultiesCanPlay) {
    const auto& config = AIConfig::Default();
    // Pointers let the default personality join the three player levels in one loop without
    // copying any of them.
    for (const auto* personality : {&config.playerPersonalities[0], &config.playerPersonalities[1],
                                    &config.playerPersonalities[2], &config.defaultPersonality}) {
        EXPECT_GT(personality->recursiveSimulationMaxDepth, 0) << personality->name;
        EXPECT_GT(personality->simulationSampleMaxBatch, 0) << personality->name;
        EXPECT_GT(personality->consolidationTargetDynamic.min, 0) << personality->name;
        EXPECT_GT(personality->targetShrineReserveDynamic.min, 0) << personality->name;
        // Doubling from 1 to 512 visits the ten single-bit values. Stepping by one would reach
        // combinations such as 3, for which DragonWeight throws std::out_of_range.
        for (int flag = 1; flag <= 512; flag *= 2) {
            EXPECT_NO_THROW((void)personality->DragonWeight(static_cast<Tav::Rules::DragonType>(flag)));
        }
    }
    EXPECT_EQ(config.playerPersonalities[2].name, "Hard");
    EXPECT_TRUE(config.playerPersonalities[2].evaluateOpponentBlocking);
    // Every level weighs its turn with and without the spirit.
    for (const auto& personality : config.playerPersonalities) {
        EXPECT_TRUE(personality.canUseSpirits && personality.evaluateUsingSpiritOrNot) << personality.name;
    }
}

TEST(Personalities, BasesAndErrors) {
    // FolderHolding returns the folder that contains the given relative path, not the path itself,
    // so the two parts are appended again.
    const auto folder = Tav::AssetFolders::FolderHolding("AI/Personalities") / "AI" / "Personalities";
    const auto hard = LoadPersonality(folder, "Hard");
    const auto plain = LoadPersonality(folder, "HardWithoutDragons");
    // The variant must keep the depth and the blocking choice of Hard while its dragon weight
    // drops to zero. Comparing with the loaded Hard, not with fixed numbers, keeps the test valid
    // when Hard is retuned.
    EXPECT_EQ(plain.recursiveSimulationMaxDepth, hard.recursiveSimulationMaxDepth);
    EXPECT_EQ(plain.evaluateOpponentBlocking, hard.evaluateOpponentBlocking);
    EXPECT_FLOAT_EQ(plain.DragonWeight(Tav::Rules::DragonType::Harmony).weight, 0.0F);
    EXPECT_THROW((void)LoadPersonality(folder, "NoSuchPersonality"), AIDataError);
    AIPersonality personality;
    // The text is well-formed JSON but an array, so the error must come from checking its shape
    // and not from parsing.
    EXPECT_THROW(ApplyPersonalityJson("[1, 2]", personality), AIDataError);
}

// A series seed repeats its whole series, and the figures do not depend on how many
// matches ran at once.
TEST(Series, ASeedRepeatsItsSeries) {
    SeriesOptions options;
    options.config = AIConfig::Default();
    options.seats = {SeatKind::Hard, SeatKind::Easy, SeatKind::Random};
    options.games = 3;
    options.seed = 42;
    const auto first = RunSeries(options);
    // The number of jobs is the sole option changed between the runs, so any difference in wins,
    // scores or spirit uses comes from running matches side by side.
    options.jobs = 3;
    const auto second = RunSeries(options);
    EXPECT_EQ(first.wins, second.wins);
    EXPECT_EQ(first.meanScores, second.meanScores);
    EXPECT_EQ(first.spiritUses, second.spiritUses);
    EXPECT_EQ(first.unfinished, 0);
    EXPECT_EQ(first.refused, 0);
    EXPECT_EQ(first.foreign, 0);
}

// A series given a dragon or spirit value that is no flag plays it as no power, to the end.
TEST(Series, ValuesThatAreNoFlagPlayToTheEnd) {
    // The value 3 combines the bits 1 and 2, so it is no single flag. Each pair puts it on one
    // side and leaves the other at 0, which shows which of the two broke the series.
    for (const auto& [dragon, spirit] : std::vector<std::pair<int, int>>{{3, 0}, {0, 3}}) {
        SeriesOptions options;
        options.config = AIConfig::Default();
        options.seats = {SeatKind::Hard, SeatKind::Medium};
        options.games = 2;
        options.seed = 7;
        options.dragon = dragon;
        options.spirit = spirit;
        const auto stats = RunSeries(options);
        // Each finished game counts once, as a win for one seat or as a draw, so two games must
        // add up to 2.
        EXPECT_EQ(stats.wins[0] + stats.wins[1] + stats.draws, 2) << dragon << "/" << spirit;
        EXPECT_EQ(stats.unfinished, 0);
        EXPECT_EQ(stats.refused, 0);
        EXPECT_EQ(stats.fallbackTurns, 0);
        EXPECT_EQ(stats.spiritUses, (std::vector<int>{0, 0}));
    }
}
