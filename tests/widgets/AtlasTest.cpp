// Every picture the lookups can name exists, and the index rules hold.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/Assets.h"
#include "rules/TavConstants.h"
#include "rules/Tiles.h"
#include "widgets/Atlases.h"
#include "widgets/ColorMap.h"
#include "widgets/GraphicPaths.h"
#include "widgets/NumberSprites.h"

using namespace Tav;
using namespace Tav::Widgets;

namespace {

// Constructed on first call and shared from then on. Loaded() passes it to Atlases::Load, so it is
// complete before the atlases are and is destroyed after them, whichever test runs first.
const Platform::Assets& TestAssets() {
    static Platform::Assets assets;
    return assets;
}

const Atlases& Loaded() {
    static Atlases atlases = Atlases::Load(TestAssets());
    return atlases;
}

}  // namespace

TEST(Atlases, EveryPathEveryLookupCanFormResolves) {
    const auto& atlases = Loaded();
    // ASSERT rather than EXPECT: with empty tables the path loop below would have nothing to check
    // and could pass, so the test stops here instead.
    ASSERT_GT(atlases.match.Tables().Count("baseMerchant"), 0) << "the sprite manifest was not found";
    // This is where listed pictures are looked up in the asset store. The later loops ask only
    // whether a lookup returns a non-empty path.
    for (const auto* tables : {&atlases.match.Tables(), &atlases.menu.Tables()}) {
        for (const auto& path : tables->AllPaths()) {
            EXPECT_TRUE(TestAssets().Exists(path, Platform::AssetKind::Art)) << path.toStdString();
        }
    }
    const auto& match = atlases.match;
    // The number beside a suit is its highest value, counted from 1. Together that makes
    // 6+6+6+4+4+3 = 29 tiles, looked up with the last flag both off and on.
    const std::pair<Rules::TileType, int> suits[] = {
        {Rules::TileType::Merchant, 6}, {Rules::TileType::Soldier, 6}, {Rules::TileType::Farmer, 6},
        {Rules::TileType::Season, 4},   {Rules::TileType::Wind, 4},    {Rules::TileType::Dragon, 3}};
    for (const auto& [suit, values] : suits) {
        for (int value = 1; value <= values; ++value) {
            EXPECT_FALSE(match.GetTileSprite(suit, value, false).isEmpty());
            EXPECT_FALSE(match.GetTileSprite(suit, value, true).isEmpty());
        }
    }
    // Indexes run from 1 to 10 and go through SpiritEnumExt to reach the enum values; the loop
    // index is not cast directly to either enum. It is printed on failure because the path itself
    // would be empty.
    for (int index = 1; index <= 10; ++index) {
        const auto spirit = static_cast<Rules::SpiritType>(Rules::SpiritEnumExt::GetSpiritFromIndex(index));
        const auto dragon = static_cast<Rules::DragonType>(Rules::SpiritEnumExt::GetDragonFromIndex(index));
        for (const auto& path :
             {match.GetSpiritSprite(spirit), match.GetSpiritIcon(spirit), match.GetSpiritButtonIcon(spirit),
              match.GetDragonSprite(dragon), match.GetDragonTile(dragon), match.GetDragonIcon(dragon)}) {
            EXPECT_FALSE(path.isEmpty()) << index;
        }
    }
    // Seats count from 0 but floors from 1, so the drape lookups get 4 x 3 = 12 pairs for the
    // front and the same for the back.
    for (int seat = 0; seat < 4; ++seat) {
        for (int floor = 1; floor <= 3; ++floor) {
            EXPECT_FALSE(match.GetDrapeSpriteFront(seat, floor).isEmpty());
            EXPECT_FALSE(match.GetDrapeSpriteBack(seat, floor).isEmpty());
        }
        EXPECT_FALSE(match.GetDrapeSpriteFrontSpirit(seat).isEmpty());
        EXPECT_FALSE(match.GetDrapeSpriteBackSpirit(seat).isEmpty());
        EXPECT_FALSE(match.GetDrapeSpriteBack1(seat).isEmpty());
    }
    for (int layout = 0; layout < LayoutCount; ++layout) {
        EXPECT_FALSE(match.GetCastleSpriteGameSlot(layout).isEmpty());
    }
    for (int digit = 0; digit < 10; ++digit) {
        EXPECT_FALSE(match.Tables().At("vpSpritesFont", digit).isEmpty());
        EXPECT_FALSE(match.Tables().At("shrineSpriteFont", digit).isEmpty());
    }
    const auto& menu = atlases.menu;
    for (int layout = 0; layout < LayoutCount; ++layout) {
        EXPECT_FALSE(menu.GetCastleSprite(layout, true).isEmpty());
        EXPECT_FALSE(menu.GetCastleSprite(layout, false).isEmpty());
    }
    for (int index = 1; index <= 10; ++index) {
        const auto spirit = static_cast<Rules::SpiritType>(Rules::SpiritEnumExt::GetSpiritFromIndex(index));
        const auto dragon = static_cast<Rules::DragonType>(Rules::SpiritEnumExt::GetDragonFromIndex(index));
        // Both flags are tried in their four combinations, which gives 10 x 4 = 40 lookups for
        // spirits and 40 for dragons.
        for (bool icon : {false, true}) {
            for (bool popup : {false, true}) {
                EXPECT_FALSE(menu.GetSpiritSprite(spirit, icon, popup).isEmpty()) << index;
                EXPECT_FALSE(menu.GetDragonSprite(dragon, icon, popup).isEmpty()) << index;
            }
        }
    }
    for (int header = 0; header < 9; ++header) {
        EXPECT_FALSE(menu.GetSpiritHeaderSprite(header).isEmpty());
    }
    for (int count = 1; count <= 4; ++count) {
        EXPECT_FALSE(menu.GetPlayerCountSprite(count).isEmpty());
    }
    for (int achievement = 0; achievement < 33; ++achievement) {
        EXPECT_FALSE(menu.GetAchivementSprite(achievement).isEmpty());
    }
    // Only the sizes are compared here, so a changed colour passes while a missing or extra entry
    // fails.
    const auto& colors = ColorMap::Get(TestAssets());
    EXPECT_EQ(colors.dragonMaps.size(), 10u);
    EXPECT_EQ(colors.playerColorsMap.size(), 4u);
    EXPECT_EQ(colors.shadingColors.size(), 4u);
    EXPECT_EQ(colors.turnOrderSeasonColors.size(), 4u);
}

TEST(Atlases, IndexRulesAndTheirEdges) {
    const auto& atlases = Loaded();
    const auto& match = atlases.match;
    EXPECT_TRUE(match.GetTileSprite(Rules::TileType::Shrine, 1, false).isEmpty());
    // Tile values count from 1 and table entries from 0, so Wind 4 must read entry 3.
    EXPECT_EQ(match.GetTileSprite(Rules::TileType::Wind, 4, false), match.Tables().At("baseWind", 3));
    // A negative score must show the same picture as zero, while 3 below reads entry 3 unchanged.
    EXPECT_EQ(match.GetTokenScore(0), match.GetTokenScore(-2));
    EXPECT_EQ(match.GetTokenScore(3), match.Tables().At("tokenScoreNumbers", 3));
    // A shrine score is not itself the table index: score 7 has to land on entry 2.
    EXPECT_EQ(match.GetShrineScore(7), match.Tables().At("shrineScores", 2));

    const auto& tables = match.Tables();
    // The sign of the avatar index selects the table. -3 reads AI entry 2, 0 falls back to the
    // season of the seat given next, and 4 reads player entry 5.
    EXPECT_EQ(GetPlayerAvatar(atlases, -3, 1, false, false, false), tables.At("aiAvatars", 2));
    EXPECT_EQ(GetPlayerAvatar(atlases, 0, 2, false, false, false), tables.At("seasonAvatars", 2));
    EXPECT_EQ(GetPlayerAvatar(atlases, 4, 0, false, false, false), tables.At("playerAvatars", 5));
    // With the first and last flags set, the picture comes from the menu tables, and index 0 reads
    // entry 1 there instead of giving a season.
    EXPECT_EQ(GetPlayerAvatar(atlases, 0, 0, true, false, true),
              atlases.menu.Tables().At("onlinePlayerAvatars", 1));
    // An index from a save or a peer that names no picture shows the seat's season.
    for (int wild : {-4, -1000, 5000}) {
        // -4 lies just past the -3 that still names an AI picture above, so it tests the edge;
        // -1000 and 5000 test values far outside.
        EXPECT_EQ(GetPlayerAvatar(atlases, wild, 3, false, false, false), tables.At("seasonAvatars", 3))
            << wild;
        EXPECT_EQ(GetPlayerAvatar(atlases, wild, 1, true, false, true),
                  atlases.menu.Tables().At("seasonAvatars", 1))
            << wild;
    }
}

TEST(GraphicPaths, NamesFollowLayoutsSeatsAndIndexes) {
    EXPECT_EQ(TavGraphicHelper::GetCentralBoard(12), "Prefabs/CentralBoard/Castles/BaseLayout2P");
    EXPECT_EQ(TavGraphicHelper::GetPortaitPlayerSeasonTemplate(0),
              "Prefabs/PlayerBoard/seasons/spring_portrait");
    // The index goes into the name unchanged, 3 giving d3, and with both flags on the result has
    // the _landscape folder and the _l ending.
    EXPECT_EQ(TavGraphicHelper::GetDragonObject(3, true, true), "Prefabs/Dragons_landscape/d3_head_l");
    EXPECT_EQ(TavGraphicHelper::GetTurnOrderPlayerAnimatorController(3),
              "AnimatorControllers/avatars_3_personal");
}

TEST(NumberSprites, DigitsShowTheNumberOrTheNearestTheyCan) {
    // One row of the table: a value, the number of digit images to fill, and what those images
    // must show. Entries past the image count are not compared.
    struct Case {
        int value;
        int images;
        std::array<int, 3> digits;
        std::array<bool, 3> shown;
        bool minus;
    };
    // Digits fill from the left and spare images stay hidden, so 37 in three images is 3, 7,
    // hidden. A number that does not fit becomes nines: 100 in two images gives 99. A minus costs
    // one place, so -150 in three images gives 99 with the sign, although 150 alone would fit.
    const Case cases[] = {
        {7, 2, {7, 0, 0}, {true, false, false}, false},  {42, 2, {4, 2, 0}, {true, true, false}, false},
        {-5, 2, {5, 0, 0}, {true, false, false}, true},  {250, 3, {2, 5, 0}, {true, true, true}, false},
        {37, 3, {3, 7, 0}, {true, true, false}, false},  {100, 2, {9, 9, 0}, {true, true, false}, false},
        {1234, 3, {9, 9, 9}, {true, true, true}, false}, {-150, 3, {9, 9, 0}, {true, true, false}, true},
    };
    for (const auto& c : cases) {
        const auto images = NumberWithSprites(c.value, c.images);
        EXPECT_EQ(images.minusShown, c.minus) << c.value;
        for (int i = 0; i < c.images; ++i) {
            EXPECT_EQ(images.shown[static_cast<std::size_t>(i)], c.shown[static_cast<std::size_t>(i)])
                << c.value;
            // The digit of a hidden image is not compared, so the zeros under false in the table
            // are mere filler.
            if (c.shown[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(images.digits[static_cast<std::size_t>(i)], c.digits[static_cast<std::size_t>(i)])
                    << c.value;
            }
        }
    }
    // The single-image form keeps the sign apart from the digit: -3 gives digit 3 with the minus
    // shown.
    EXPECT_EQ(NumberWithSprite(-3).digit, 3);
    EXPECT_TRUE(NumberWithSprite(-3).minusShown);
    EXPECT_FALSE(NumberWithSprite(3).minusShown);
}
