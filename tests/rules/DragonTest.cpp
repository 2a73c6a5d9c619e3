// Dragon objectives score each board as it stands.
#include <gtest/gtest.h>

#include <string>

#include "RulesFixture.h"
#include "rules/RulebookConsole.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

// Stacks a seat's board place by hand: tiles bottom first, `shrineOnTop` crowns it.
void Stack(TavRules& rules, int seat, int x, int y, std::initializer_list<TileId> tiles, bool faceUp,
           bool shrineOnTop = false) {
    // Writes straight to the seat's board through State(), so no cause is sent and no turn rule
    // applies. A test can therefore build a stack in any order and at any height.
    auto& board = rules.State().MutablePlayer(seat);
    // Starting at the current stack size makes repeated calls on one place pile up: a first call
    // with one tile fills level 0, and the next call starts at level 1.
    int z = board.GetCellListSize({x, y, 0});
    for (TileId tile : tiles) {
        board.SetCell({x, y, z}, Cell{tile, {}, faceUp, {}});
        ++z;
    }
    if (shrineOnTop) {
        // By now z is one past the last tile, so two tiles on an empty place put the shrine on
        // level 2.
        board.SetCell({x, y, z}, Cell::ShrineCell({x, y, z}));
    }
}

// One calculation covers the seats together, so a test may read another seat's score right
// afterwards without calling this again. The score is replaced rather than added to: a board going
// from 2 to 4 points reads 4, not 6.
int Score(TavRules& rules, int seat) {
    rules.DragonResolver().CalculateDragons();
    return rules.GetReadonlySnapshot().Player(seat).PlayerScoreRef().DragonScoreRO();
}

std::unique_ptr<TavRules> WithDragon(DragonType dragon, int players = 2) {
    return Deal(Config(players, 12, 0, static_cast<int>(dragon)));
}

}  // namespace

TEST(Dragons, AnEmptyBoardScoresNothing) {
    for (int index = 1; index <= 10; ++index) {
        auto rules = WithDragon(static_cast<DragonType>(SpiritEnumExt::GetDragonFromIndex(index)));
        // The label works out the enum value from the index by a shift, so index 1 is named
        // through value 1 and index 10 through value 512.
        EXPECT_EQ(Score(*rules, 0), 0) << DragonTypeName(static_cast<DragonType>(1 << (index - 1)));
    }
}

TEST(Dragons, HumilityAndBraveryCompareLevels) {
    auto humility = WithDragon(DragonType::Humility);
    Stack(*humility, 0, 2, 2, {TileId::Army1, TileId::Army2}, false, true);  // shrine on level 2
    Stack(*humility, 0, 2, 3, {TileId::Army3, TileId::Army4}, false, true);  // neighbour: tile level 1
    // The two shrines stand side by side on level 2 and still score nothing: a neighbouring shrine
    // does not count, only the tiles, which reach level 1.
    EXPECT_EQ(Score(*humility, 0), 0);
    Stack(*humility, 0, 3, 2, {TileId::Army1, TileId::Army2, TileId::Army3}, false);  // tile level 2
    // The new stack touches the shrine at 2,2 but not the one at 2,3, hence one point. A tile
    // level with the shrine is enough; it need not be higher.
    EXPECT_EQ(Score(*humility, 0), 1);

    auto bravery = WithDragon(DragonType::Bravery);
    Stack(*bravery, 0, 2, 2, {TileId::Farmer1, TileId::Farmer2, TileId::Farmer3}, false);
    Stack(*bravery, 0, 2, 3, {TileId::Farmer4, TileId::Farmer5}, false, true);  // top level 2
    // The shrine's own level is what ties the two stacks at 2. Tiles alone would leave the second
    // stack at level 1, below the first.
    EXPECT_EQ(Score(*bravery, 0), 0);
}

TEST(Dragons, RegionsLinesAndRimCountShrinesAndFaceDownTiles) {
    auto tranquility = WithDragon(DragonType::Tranquility);
    Stack(*tranquility, 0, 2, 2, {TileId::Merchant1}, false);
    Stack(*tranquility, 0, 3, 3, {TileId::Merchant2}, false);  // only diagonal: a second region
    EXPECT_EQ(Score(*tranquility, 0), 2);

    auto righteousness = WithDragon(DragonType::Righteousness);
    Stack(*righteousness, 0, 0, 2, {TileId::Wind1}, false, true);
    Stack(*righteousness, 0, 0, 3, {TileId::Wind2}, false, true);  // row 0 full: 4
    // Two shrines filling a row are worth 4. Columns 2 and 3 hold one shrine each, but only the
    // best column counts, so the total is 5 and not 6.
    EXPECT_EQ(Score(*righteousness, 0), 4 + 1);                    // best column holds one shrine

    auto fortitude = WithDragon(DragonType::Fortitude);
    Stack(*fortitude, 0, 2, 2, {TileId::Wind1}, false, true);
    EXPECT_EQ(Score(*fortitude, 0), 0);
    Stack(*fortitude, 0, 0, 2, {TileId::Wind1}, false, true);
    EXPECT_EQ(Score(*fortitude, 0), 1);
}

TEST(Dragons, MajestyKnowledgeAndDevotionReadFaceUpTops) {
    auto majesty = WithDragon(DragonType::Majesty);
    Stack(*majesty, 0, 2, 2, {TileId::Army1}, false);
    Stack(*majesty, 0, 2, 2, {TileId::Army6}, true);  // level 1
    EXPECT_EQ(Score(*majesty, 0), 0);
    Stack(*majesty, 0, 3, 2, {TileId::Army1, TileId::Army2}, false);
    Stack(*majesty, 0, 3, 2, {TileId::Army6}, true);  // level 2
    // The other Army6, still on level 1, goes on adding nothing, otherwise this would be 12.
    EXPECT_EQ(Score(*majesty, 0), 6);

    auto knowledge = WithDragon(DragonType::Knowledge);
    Stack(*knowledge, 0, 2, 2, {TileId::Season1}, true);
    Stack(*knowledge, 0, 2, 3, {TileId::Season1}, true);
    EXPECT_EQ(Score(*knowledge, 0), 2);
    Stack(*knowledge, 0, 3, 3, {TileId::Season2}, true);
    EXPECT_EQ(Score(*knowledge, 0), 4);

    auto devotion = WithDragon(DragonType::Devotion);
    Stack(*devotion, 0, 2, 2, {TileId::Merchant1}, false, true);
    Stack(*devotion, 0, 2, 3, {TileId::Dragon2}, true);
    EXPECT_EQ(Score(*devotion, 0), 1);
}

TEST(Dragons, PowerComparesNeighbouringSeats) {
    auto two = WithDragon(DragonType::Power);
    // Merchant groups 9 and 9, Soldiers 5 against 0, no Farmers: 1 + 2 and 1.
    for (int seat = 0; seat < 2; ++seat) {
        Stack(*two, seat, 2, 2, {TileId::Merchant4}, true);
        Stack(*two, seat, 2, 3, {TileId::Merchant5}, true);
    }
    Stack(*two, 0, 4, 2, {TileId::Army5}, true);
    // The tie at 9 gives each seat 1, Soldiers at 5 against 0 give the leader 2, and a kind that
    // neither seat shows gives nothing.
    EXPECT_EQ(Score(*two, 0), 3);
    EXPECT_EQ(two->GetReadonlySnapshot().Player(1).PlayerScoreRef().DragonScoreRO(), 1);

    auto four = WithDragon(DragonType::Power, 4);
    Stack(*four, 2, 2, 2, {TileId::Farmer6}, true);  // the seat opposite seat 0 is not compared
    EXPECT_EQ(Score(*four, 0), 0);
    // Seat 2 leads in Farmers over both of its neighbours, seats 1 and 3, for 2 points each.
    EXPECT_EQ(four->GetReadonlySnapshot().Player(2).PlayerScoreRef().DragonScoreRO(), 4);
}

TEST(Dragons, HarmonyRewardsMirroredBoards) {
    auto harmony = WithDragon(DragonType::Harmony);
    Stack(*harmony, 0, 2, 2, {TileId::Merchant1}, false);
    EXPECT_EQ(Score(*harmony, 0), 0);
    Stack(*harmony, 0, 3, 2, {TileId::Merchant2}, false);  // mirrored across x
    // The mirror takes x to 5 - x, so 2 faces 3. The tiles differ but lie face down, and that does
    // not break the symmetry.
    EXPECT_EQ(Score(*harmony, 0), 4);
    Stack(*harmony, 0, 2, 3, {TileId::Merchant1}, false);
    Stack(*harmony, 0, 3, 3, {TileId::Merchant2}, false);  // now mirrored both ways
    // Each of the two directions is worth 4 by itself, and the four stacks now satisfy both.
    EXPECT_EQ(Score(*harmony, 0), 8);
}

// The console names the first mismatch of each test: levels as numbers, tiles by name.
TEST(Dragons, HarmonyLogsTheFirstMismatchOfEachTest) {
    // Declared before the logger and the rules, so it is destroyed after both and the pointer
    // handed to the logger stays valid.
    std::string log;
    TextFileLogger console(&log);
    console.SetEnabled(true);
    TavRules rules(Config(2, 12, 0, static_cast<int>(DragonType::Harmony)), &console);
    rules.Prepare();
    Stack(rules, 0, 2, 2, {TileId::Army1}, false, true);                 // shrine on level 1
    Stack(rules, 0, 3, 2, {TileId::Army2, TileId::Army3}, false, true);  // its mirror on level 2
    // Drops what Prepare logged, leaving only the lines of the calculation to search.
    log.clear();
    rules.DragonResolver().CalculateDragons();
    // Cuts the log where seat 0's part ends, so a line about seat 1 cannot satisfy the checks. If
    // the end line is absent, substr keeps the whole log.
    const std::string seat0 = log.substr(0, log.find("End Dragon Of Harmony for player 0"));
    // The base test compares the top tiles below the shrines: one tile ends at level 0 and two end
    // at level 1, although the shrines stand on 1 and 2.
    EXPECT_NE(seat0.find("BASE Horizontal Simmetry broken by coords 2 2 as their Z coord are 0 and 1\n"),
              std::string::npos)
        << seat0;
    EXPECT_NE(seat0.find("SHRINE Horizontal Simmetry broken by coords 2 2 as Type is coord are Shrine and "
                         "Shrine\n"),
              std::string::npos)
        << seat0;
    // The number of the Shrine enum value must not turn up anywhere in seat 0's part, which shows
    // that tiles are written by name.
    EXPECT_EQ(seat0.find(std::to_string(static_cast<int>(TileId::Shrine))), std::string::npos) << seat0;
}
