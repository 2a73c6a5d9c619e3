// The fifteen castles, and what the deal refuses.
#include <gtest/gtest.h>

#include "RulesFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

TEST(Layouts, EveryCastleHoldsTheWholeSetWithinTheGrid) {
    for (int id = 0; id < Tav::LayoutCount; ++id) {
        const auto layout = LayoutRepository::Default().Load(id);
        EXPECT_EQ(layout->TileCounter(), 116) << id;
        EXPECT_LE(layout->SizeX(), 12) << id;
        EXPECT_LE(layout->SizeY(), 9) << id;
        EXPECT_EQ(layout->layoutName, Tav::LayoutNameText(static_cast<Tav::LayoutName>(id)));
    }
    // The two-player base castle is fixed: the lessons are played on it.
    const char* rows[] = {"001112211100", "011122221110", "111233332111", "112233332211",
                          "111233332111", "011122221110", "001112211100"};
    const auto base = LayoutRepository::Default().Load(12);
    // The sizes are asserted first because the loops below index seven strings of twelve
    // characters.
    ASSERT_EQ(base->SizeX(), 12);
    ASSERT_EQ(base->SizeY(), 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Each digit is a height: rows[2][4] is '3', so the castle is three tiles high at x 4,
            // y 2. The digits add up to 116, the full set.
            EXPECT_EQ(base->Height(x, y), rows[y][x] - '0') << x << "," << y;
        }
    }
}

TEST(Layouts, BadLayoutsAndConfigurationsAreRefusedWithAMessage) {
    // From the top: rows of unequal length, a stack of 4, a total of 9 tiles instead of 116, an
    // unknown player count, no board, and text that is not JSON.
    const char* layouts[] = {
        R"({"layoutName":"a","suggestedPlayers":"Two","boardLayout":[[3,3],[3]]})",
        R"({"layoutName":"a","suggestedPlayers":"Two","boardLayout":[[4]]})",
        R"({"layoutName":"a","suggestedPlayers":"Two","boardLayout":[[3,3,3]]})",
        R"({"layoutName":"a","suggestedPlayers":"Many","boardLayout":[[1]]})",
        R"({"layoutName":"a"})",
        "not json",
    };
    for (const char* text : layouts) {
        EXPECT_THROW(CastleLayout::FromJson(text), RulesDataError) << text;
    }
    for (const auto& config :
         {Config(5), Config(1), Config(2, 99), Config(2, -1), Config(3, 12, 0, 0, 1, 3)}) {
        // Construction accepts any configuration; the refusal comes from Prepare.
        TavRules rules(config);
        EXPECT_THROW(rules.Prepare(), RulesDataError);
    }
    // Neither the repository nor the rules may throw here, since the folder is first needed in
    // Prepare.
    const LayoutRepository nowhere("/nonexistent");
    TavRules missing(Config(), nullptr, nowhere);
    EXPECT_THROW(missing.Prepare(), RulesDataError);
}
