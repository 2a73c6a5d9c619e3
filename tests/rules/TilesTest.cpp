/*
 * Checks the arithmetic under the rules: tile ids tested as bit patterns against suit and value
 * masks, the power indexes, the seeded random sequence and the argument order of the
 * configuration. Each test works on values it builds itself, so no state passes between tests. The
 * expected draws and indexes are fixed literals, so a change in the generator or in a value list
 * fails here even if the code still agrees with itself.
 */
#include <gtest/gtest.h>

#include <array>

#include "rules/MatchRandom.h"
#include "rules/Powers.h"
#include "rules/RulesConfig.h"
#include "rules/Tiles.h"

using namespace Tav::Rules;

TEST(Tiles, SuitsAndValuesAreMaskTests) {
    EXPECT_EQ(TileEnumExt::GetTileType(TileId::Army3), TileType::Soldier);
    EXPECT_EQ(TileEnumExt::GetTileType(TileId::Wind4), TileType::Wind);
    EXPECT_EQ(TileEnumExt::GetTileType(TileId::Empty), TileType::Empty);
    EXPECT_EQ(TileEnumExt::GetTileType(TileId::Shrine), TileType::Shrine);
    EXPECT_EQ(TileEnumExt::GetTileValue(TileId::Season4), 4);
    EXPECT_EQ(TileEnumExt::GetTileValue(TileId::Dragon3), 3);
    EXPECT_EQ(TileEnumExt::GetTileValue(TileId::Farmer6), 6);
    EXPECT_EQ(TileEnumExt::GetTileValue(TileId::Shrine), 0);
    EXPECT_TRUE(TileEnumExt::IsSpecialType(TileId::Wind2));
    EXPECT_FALSE(TileEnumExt::IsSpecialType(TileId::Merchant1));
    EXPECT_FALSE(TileEnumExt::IsSpecialType(TileId::Shrine));
    EXPECT_TRUE(TileEnumExt::IsSpecialType(TileType::Dragon));
    EXPECT_FALSE(TileEnumExt::IsSpecialType(TileType::Shrine));

    // Each kind lies in exactly one suit and one value mask.
    for (int code = 1; code <= 29; ++code) {
        auto bits = Bits(TileFromCode(code));
        int suits = 0;
        // The count is of masks, not of bits: a tile that overlaps a mask in several bits still
        // adds 1.
        for (auto suit : TileEnumExt::SuitOrder)
            suits += (bits & Bits(suit)) ? 1 : 0;
        int values = 0;
        for (auto value : TileEnumExt::ValueOrder)
            values += (bits & Bits(value)) ? 1 : 0;
        EXPECT_EQ(suits, 1) << code;
        EXPECT_EQ(values, 1) << code;
        EXPECT_EQ(CodeFromTile(TileFromCode(code)), code);
    }
}

// Index 0 answers both None and a value outside the list, such as 3. The other expected pairs fit
// 1 << (index - 1): 3 gives 4 and 10 gives 512.
TEST(Powers, IndexesFollowTheValueLists) {
    EXPECT_EQ(SpiritEnumExt::GetSpiritIndex(SpiritType::Cunning), 10);
    EXPECT_EQ(SpiritEnumExt::GetSpiritIndex(SpiritType::None), 0);
    EXPECT_EQ(SpiritEnumExt::GetSpiritIndex(static_cast<SpiritType>(3)), 0);
    EXPECT_EQ(SpiritEnumExt::GetSpiritFromIndex(3), 4);
    EXPECT_EQ(SpiritEnumExt::GetDragonIndex(DragonType::Harmony), 7);
    EXPECT_EQ(SpiritEnumExt::GetDragonFromIndex(10), 512);
}

TEST(MatchRandom, ReproducesTheSequenceBitForBit) {
    struct Case {
        int seed;
        std::array<int, 6> draws;
    };
    // Seeds 42 and -42 share one row of draws, so the sign of the seed must not matter.
    for (const auto& [seed, draws] : {Case{0, {106, 29, 115, 17, 14, 72}}, Case{42, {77, 24, 8, 46, 13, 92}},
                                      Case{-42, {77, 24, 8, 46, 13, 92}}}) {
        MatchRandom random(seed);
        for (int expected : draws) {
            EXPECT_EQ(random.Next(116), expected) << "seed " << seed;
        }
    }
    MatchRandom fresh(7);
    for (int i = 0; i < 5; ++i)
        fresh.Next(116);
    // The second argument is the number of draws already taken, so a sequence can resume from its
    // seed and count alone.
    MatchRandom resumed(7, 5);
    EXPECT_EQ(resumed.Next(116), fresh.Next(116));
    EXPECT_EQ(resumed.Iterations(), 6);
}

TEST(MatchRandom, ShuffleDrawsOncePerElementWhateverTheCycles) {
    MatchRandom random(3);
    std::vector<int> list(116);
    random.Shuffle(list, 10);
    // 116 elements cost 115 draws, one fewer than the size, and the 10 cycles do not multiply
    // that.
    EXPECT_EQ(random.Iterations(), 115);
    std::vector<int> single{1};
    random.Shuffle(single, 10);
    EXPECT_EQ(random.Iterations(), 115);
    random.Next(1);
    EXPECT_EQ(random.Iterations(), 116);
}

// The record is built with its values in another order than its fields; saved games and
// online configurations depend on both orders.
TEST(RulesConfig, ArgumentsLandInTheirFieldsAndQueriesCompareWholeValues) {
    const auto config = TavRulesConfig::Make(7, 3, -1, 1, 13, 4, 0);
    // The seven values all differ, so two swapped arguments would show.
    EXPECT_EQ(
        (std::array{config.availableDragons, config.availableSpirit, config.randomSeed, config.playerCount,
                    config.startingPlayer, config.hintActive, config.boardLayoutId}),
        (std::array{4, 0, 7, 3, -1, 1, 13}));
    for (const auto& [hint, active] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        EXPECT_EQ(TavRulesConfig::Make(7, 3, -1, hint, 13, 4, 0).IsHintActive(), active) << hint;
    }
    EXPECT_TRUE(config.IsDragonUsed(4));
    // 1 and 3 share a bit, so a mask test would say yes here; comparing whole values says no.
    EXPECT_FALSE(TavRulesConfig::Make(7, 3, -1, 1, 13, 1, 0).IsDragonUsed(3));
    EXPECT_TRUE(config.IsSpiritUsed(0));
}
