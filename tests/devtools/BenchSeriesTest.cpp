// What the developer bench's series plays: its seats, each match's layout, dragon and spirit, and
// the names its report gives the seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "devtools/BenchSeries.h"

using namespace Tav::DevTools;
using Tav::Rules::DragonType;
using Tav::Rules::PlayerType;
using Tav::Rules::SpiritType;

namespace {

// The distinct values met over many draws; how often each came and in what order is lost. Dragons
// and spirits are kept as plain numbers.
struct Drawn {
    std::set<int> layouts;
    std::set<int> dragons;
    std::set<int> spirits;
};

Drawn DrawMany(const BenchSeries& series) {
    // One generator runs through the whole loop; made anew in each pass it would repeat its first
    // draw. The many passes give every listed value its chance, as the tests expect the full sets.
    Tav::Rules::MatchRandom draws(4242);
    Drawn drawn;
    for (int i = 0; i < 3000; ++i) {
        const auto match = DrawBenchMatch(series, draws);
        drawn.layouts.insert(match.layout);
        drawn.dragons.insert(static_cast<int>(match.dragon));
        drawn.spirits.insert(static_cast<int>(match.spirit));
    }
    return drawn;
}

}  // namespace

TEST(BenchSeries, DrawsFromTheBenchLists) {
    BenchSeries series;
    EXPECT_EQ(series.seats, (std::vector<PlayerType>{PlayerType::AI_HARD, PlayerType::AI_MEDIUM}));

    // No spirit, Beauty 1, Cunning 512, Deception 8, the Deep 256, Faith 64, Wind 4; every dragon
    // flag and none; the two-seat castles.
    auto drawn = DrawMany(series);
    EXPECT_EQ(drawn.spirits, (std::set<int>{0, 1, 512, 8, 256, 64, 4}));
    EXPECT_EQ(drawn.dragons, (std::set<int>{0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));
    EXPECT_EQ(drawn.layouts, (std::set<int>{0, 1, 2, 3, 12}));

    // With both switches off, 0 leaves the spirits and the dragons. The third seat changes the
    // layouts alone: 3 is shared with two seats, and 7 with four.
    series.alsoNoSpiritAtAll = false;
    series.alsoNoDragonAtAll = false;
    series.seats = {PlayerType::AI_EASY, PlayerType::AI_EASY, PlayerType::AI_EASY};
    drawn = DrawMany(series);
    EXPECT_EQ(drawn.spirits, (std::set<int>{1, 512, 8, 256, 64, 4}));
    EXPECT_EQ(drawn.dragons, (std::set<int>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));
    EXPECT_EQ(drawn.layouts, (std::set<int>{3, 4, 5, 6, 7, 13}));

    series.seats.push_back(PlayerType::AI_HARD);
    EXPECT_EQ(DrawMany(series).layouts, (std::set<int>{7, 8, 9, 10, 11, 14}));
    // A fifth seat is more than the draw accepts, so it throws instead of returning a match.
    series.seats.push_back(PlayerType::AI_HARD);
    Tav::Rules::MatchRandom draws(1);
    EXPECT_THROW(DrawBenchMatch(series, draws), std::invalid_argument);
}

// Played matches keep to the drawn lists, and the report names each seat by its type.
TEST(BenchSeries, PlaysAndNamesSeatsByType) {
    BenchSeries series;
    series.seats = {PlayerType::AI_EASY, PlayerType::AI_MEDIUM};
    const auto& config = Tav::AI::AIConfig::Default();
    const auto outcomes = PlayBenchSeries(series, config, 3, 77, 3);
    // Stops here on a wrong count, since the loop below would pass on an empty list without
    // checking anything.
    ASSERT_EQ(outcomes.size(), 3U);
    const std::set<int> spirits{0, 1, 512, 8, 256, 64, 4};
    const std::vector<int> layouts{0, 1, 2, 3, 12};
    for (const auto& outcome : outcomes) {
        EXPECT_TRUE(outcome.finished);
        EXPECT_TRUE(spirits.contains(outcome.spiritType)) << outcome.spiritType;
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), outcome.layout), layouts.end()) << outcome.layout;
    }
    const auto lines = BenchSeriesLog(series, config, outcomes);
    // Finds a whole line, not a part of one, and ignores where it stands in the report.
    auto has = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    // Seats are numbered from 0 in the order of `series.seats`.
    EXPECT_TRUE(has("#DATA# PRINTING DATA FOR Player 0 with personality = AI_EASY"));
    EXPECT_TRUE(has("#DATA# PRINTING DATA FOR Player 1 with personality = AI_MEDIUM"));
    EXPECT_TRUE(has("#DATA# STARTING GAME 1"));

    // A series with a human seat is refused with an exception.
    series.seats = {PlayerType::AI_HARD, PlayerType::Human};
    EXPECT_THROW(PlayBenchSeries(series, config, 1, 1, 1), std::invalid_argument);
}
