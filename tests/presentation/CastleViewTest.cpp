/*
 * Compares the castle as drawn with the rules state behind it: which tiles are shown, their
 * shading, shadows and tints, and how a picked tile leaves. Most tests open a preview scene and
 * let its build finish before reading tiles, because the castle rises over time and an early
 * reading would find only part of it. The rules and the views are separate, so a test that picks a
 * tile first changes the rules and then starts the castle's removal routine itself. The floor tint
 * test instead runs a whole local match, where input goes through the controller and the views
 * follow once its consequences have played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "LocalMatch.h"
#include "MatchSceneFixture.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Scheduler.h"
#include "presentation/castle/ColumnOrder.h"
#include "rules/TavConstants.h"

namespace Tav::Testing {
namespace {

using BoardView::TavTileGraphic;
using Rules::CellIndex;

// Counts views that both exist and are active, over the full grid and three floors. A cell without
// a view counts as 0, so the sum can be taken before, during or after a build.
int ShownTiles(Presentation::TavCentralBoardManager& castle) {
    int shown = 0;
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                auto* tile = castle.TileAt({x, y, z});
                shown += tile && tile->IsActiveSelf() ? 1 : 0;
            }
        }
    }
    return shown;
}

// Lower y comes first, and within one y the higher x. So {1, 0} precedes {0, 0}, and both precede
// {1, 1} and {0, 1}.
TEST(CastleViewTest, ColumnsRiseRowByRowFromTheHighestX) {
    std::vector<CellIndex> columns = {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 0}};
    Presentation::SortColumns(columns);
    const std::vector<CellIndex> expected = {{1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(columns, expected);
}

TEST(CastleViewTest, CastleIsSizedFromItsLayoutAndRisesColumnByColumn) {
    auto app = OpenMatchScene(12, 2);
    auto& castle = PreviewOf(*app).Castle();
    EXPECT_EQ(castle.SizeX(), 12);
    EXPECT_EQ(castle.SizeY(), 7);
    // Taken right after the scene opens, before any stepping: some tiles must already show, but
    // fewer than 20.
    const int early = ShownTiles(castle);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 20) << "the castle must rise over time, not appear at once";
    ASSERT_TRUE(app->RunToEnd(PreviewOf(*app).Build(), 10));
    EXPECT_EQ(ShownTiles(castle), TavConstants::TotalTilesNumber);
    // The castle fills its holder along its tighter axis.
    auto* holder = app->Find("castleHolder");
    // The item's width is unscaled, so it is multiplied by the scale to get the width on screen.
    // With 12 columns to 7 rows the width is the tighter axis here, and it must meet the holder's
    // to within one pixel.
    const double drawnWidth = castle.Castle()->width() * castle.Castle()->scale();
    EXPECT_NEAR(drawnWidth, holder->width(), 1.0);
}

TEST(CastleViewTest, FloorsAreShadedForAPlayerAboutToPickAndCoveredFacesHidden) {
    auto app = OpenMatchScene(12, 2);
    ASSERT_TRUE(app->RunToEnd(PreviewOf(*app).Build(), 10));
    app->Step(0.5);
    auto& castle = PreviewOf(*app).Castle();
    const auto& board = PreviewOf(*app).Rules().GetReadonlySnapshot().CentralBoard();
    int top = board.HighestFloor();
    ASSERT_GT(top, 0) << "the layout has more than one floor";
    // Indexed by depth below the highest floor. With a top floor of 2, a tile on floor 1 has depth
    // 1 and alpha 0.75, and one on floor 0 has depth 2 and alpha 0.5; the clamp keeps deeper
    // floors at 0.5.
    const double expectedAlpha[] = {1.0, 0.75, 0.5};
    for (const auto& cell : board.GetAllCellReadOnly()) {
        auto* tile = castle.TileAt(cell.Index());
        ASSERT_NE(tile, nullptr);
        const int level = std::clamp(top - cell.Index().z, 0, 2);
        EXPECT_DOUBLE_EQ(tile->ShadingAlpha(), expectedAlpha[level]) << cell.ToString();
        EXPECT_EQ(tile->Item()->property("faceShown").toBool(), board.IsTopSideAvailable(cell.Index()));
    }
}

TEST(CastleViewTest, ContactShadowsFollowTheTilesAboveAndToTheLeft) {
    auto app = OpenMatchScene(12, 2);
    ASSERT_TRUE(app->RunToEnd(PreviewOf(*app).Build(), 10));
    auto& castle = PreviewOf(*app).Castle();
    const auto& board = PreviewOf(*app).Rules().GetReadonlySnapshot().CentralBoard();
    // The bounds are tested before the board is asked, because the callers pass neighbours that
    // may lie off the grid. A tile on floor 2 asks about floor 3 and simply gets false.
    const auto holds = [&](CellIndex c) {
        return c.x >= 0 && c.y >= 0 && c.z < 3 && c.x < castle.SizeX() && c.y < castle.SizeY() &&
               !board.IsCellNull(c);
    };
    // These counts keep the test from passing emptily: at least one tile must have a neighbour of
    // each kind, or the shadow checks would only ever have compared false with false.
    int upper = 0;
    int righter = 0;
    for (const auto& cell : board.GetAllCellReadOnly()) {
        const auto at = cell.Index();
        auto* tile = castle.TileAt(at);
        // Only tiles one floor higher matter. For a tile at {5, 3, 0}, one at {5, 2, 1} turns on
        // upperShadow and bothShadow, while one at {4, 3, 1} turns on righterShadow and
        // bothShadow2.
        const bool up = holds({at.x, at.y - 1, at.z + 1});
        const bool left = holds({at.x - 1, at.y, at.z + 1});
        EXPECT_EQ(tile->IsShadowOn("upperShadow"), up) << cell.ToString();
        EXPECT_EQ(tile->IsShadowOn("bothShadow"), up);
        EXPECT_EQ(tile->IsShadowOn("righterShadow"), left) << cell.ToString();
        EXPECT_EQ(tile->IsShadowOn("bothShadow2"), left);
        EXPECT_TRUE(tile->IsShadowOn("groundShadow"));
        upper += up ? 1 : 0;
        righter += left ? 1 : 0;
    }
    EXPECT_GT(upper, 0);
    EXPECT_GT(righter, 0);
}

TEST(CastleViewTest, SkippingShowsEverythingAndARebuildAfterASkipIsVisible) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& castle = preview.Castle();
    castle.SkipAnimation();
    app->StepFrames(1);
    EXPECT_EQ(ShownTiles(castle), TavConstants::TotalTilesNumber);
    ASSERT_TRUE(app->RunToEnd(preview.Build(), 1));

    // The skip outlasts the clearing: the rebuild asks for animation, yet it must finish within
    // one frame with every tile visible.
    castle.Clear();
    EXPECT_EQ(castle.TileAt({5, 3, 0}), nullptr) << "cleared views read as absent";
    auto rebuild = app->Runtime().GetScheduler().Start(
        nullptr, castle.ApplyCentralBoardGraphic(preview.Rules().CreateSnapshot(), true));
    app->StepFrames(1);
    EXPECT_FALSE(rebuild.IsRunning());
    EXPECT_EQ(ShownTiles(castle), TavConstants::TotalTilesNumber);
}

TEST(CastleViewTest, AnUnanimatedBuildStaysHiddenUntilSkipped) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& castle = preview.Castle();
    ASSERT_TRUE(app->RunToEnd(preview.Build(), 10));
    castle.Clear();
    // With the last argument false the tiles are prepared but not shown. A full second passes
    // without one appearing, and SkipAnimation then shows them all at once, with no frame in
    // between.
    app->Runtime().GetScheduler().Start(
        nullptr, castle.ApplyCentralBoardGraphic(preview.Rules().CreateSnapshot(), false));
    app->Step(1);
    EXPECT_EQ(ShownTiles(castle), 0);
    castle.SkipAnimation();
    EXPECT_EQ(ShownTiles(castle), TavConstants::TotalTilesNumber);
}

TEST(CastleViewTest, APickedTileFliesToItsSlotAndItsCastleViewGoes) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& castle = preview.Castle();
    ASSERT_TRUE(app->RunToEnd(preview.Build(), 10));
    auto& rules = preview.Rules();
    const auto& board = rules.GetReadonlySnapshot().CentralBoard();
    const auto free = board.GetAllAvailableCells();
    const auto top = std::find_if(free.begin(), free.end(),
                                  [&](const Rules::Cell& c) { return c.Index().z == board.HighestFloor(); });
    ASSERT_NE(top, free.end());
    // The cell index is copied out before the pick is played, as the board reference follows the
    // live state and the pick changes it.
    const auto target = top->Index();
    auto pick = Rules::GeneralCause::WithIndexes(rules.GetReadonlySnapshot().ActivePlayer(),
                                                 Rules::CauseId::FirstTilePick, {}, {target});
    (void)rules.CauseManager().CauseValidator(pick);
    ASSERT_EQ(rules.GetReadonlySnapshot().PickedList().size(), 1u);
    // The rules have already taken the tile, but the castle still draws it until the removal runs.
    // The face has to be read now, since the view is gone at the end.
    const QString face = castle.TileAt(target)->FaceSprite();
    auto removal = app->Runtime().GetScheduler().Start(
        nullptr, castle.RemoveCellFromCentralBoard(rules.CreateSnapshot(), target, 1, {.local = true}));
    // Partway through the removal the slot must already be active and carry the face the castle
    // tile had.
    app->Step(0.2);
    auto* slot = castle.PickedSlot(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->IsActiveSelf());
    EXPECT_EQ(slot->FaceSprite(), face);
    ASSERT_TRUE(app->RunToEnd(removal, 2));
    EXPECT_EQ(castle.TileAt(target), nullptr);
    app->Screenshot("picked");
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

TEST(CastleViewTest, TheCastleGlowsOnlyForTheSeatWhoseTapItAwaits) {
    auto app = OpenMatchScene(12, 2);
    auto& castle = PreviewOf(*app).Castle();
    auto* animator = Platform::FindChild<Platform::Animator>(castle.Castle(), "backgroundColorAnimator");
    ASSERT_NE(animator, nullptr);
    struct Case {
        Rules::CauseId cause;
        bool onCastle;
        int expected;
    };
    // The first case lights the castle for seat 1. The second changes only the cause and the third
    // only the place, and both must read -1; the second also proves that an earlier glow is
    // cleared.
    for (const Case c :
         {Case{Rules::CauseId::FirstTilePick, true, 1}, Case{Rules::CauseId::SpiritStep, true, -1},
          Case{Rules::CauseId::FirstTilePick, false, -1}}) {
        castle.ChangeBackgroundColor(1, c.cause, c.onCastle);
        EXPECT_EQ(animator->GetInt("activePlayer"), c.expected);
    }
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

// The colour a castle tile's body is drawn in, read from the picture its body shows.
QString DrawnBodyTint(BoardView::TavTileGraphic& tile) {
    // A missing body gives an empty source, which reads as untinted white, just like a picture
    // without a tint.
    auto* body = Platform::FindChild<QQuickItem>(tile.Item(), "normalTargetGraphic");
    const QString source = body ? body->property("source").toString() : QString();
    const auto at = source.indexOf(QStringLiteral("?tint=%23"));
    // The marker is nine characters long and ends in %23, the encoded '#'. Everything after it is
    // taken as the colour, so a source ending in "?tint=%23f9f8f6" gives "#f9f8f6".
    return at < 0 ? QStringLiteral("#ffffff") : QLatin1Char('#') + source.mid(at + 9);
}

// Opaque colours are written with six digits and others with eight, alpha first. Both sides of a
// comparison must use the same form, as they are compared as text.
QString Named(const QColor& colour) {
    return colour.alpha() == 255 ? colour.name(QColor::HexRgb) : colour.name(QColor::HexArgb);
}

// The shading times the lower floors' tint, rounded per 8-bit channel.
QColor Warmed(const QColor& shade) {
    // Adding 127 before dividing rounds to the nearest whole number. For 191 and 249 the exact
    // result is about 186.5, which gives 187 where plain division would give 186.
    const auto times = [](int a, int b) { return (a * b + 127) / 255; };
    return {times(shade.red(), 249), times(shade.green(), 248), times(shade.blue(), 246), shade.alpha()};
}

// The parameter is the window size, so the same checks run in portrait and in landscape.
class CastleFloorTintTest : public ::testing::TestWithParam<QSize> {};

TEST_P(CastleFloorTintTest, FloorsBelowTheTopAreWarmedWhileAFirstTileMayBeTaken) {
    LocalMatch match(GetParam());
    ASSERT_TRUE(match.StepUntilLocalTurn());
    auto& castle = match.director->Views()->Castle();
    const auto& board = match.Live().CentralBoard();
    const int top = board.HighestFloor();
    ASSERT_EQ(top, 2) << "the layout has three floors";
    std::map<int, int> warmed;  // by floor
    for (const auto& cell : board.GetAllCellReadOnly()) {
        auto* tile = castle.TileAt(cell.Index());
        ASSERT_NE(tile, nullptr);
        const QColor shade = tile->ShadeColor();
        const QString drawn = DrawnBodyTint(*tile);
        if (cell.Index().z < top) {
            EXPECT_EQ(drawn, Named(Warmed(shade))) << cell.ToString();
            // Counts only tiles whose tint matched. A floor with no tiles would stay at 0 and fail
            // the checks after the loop, instead of passing unnoticed.
            warmed[cell.Index().z] += drawn == Named(Warmed(shade)) ? 1 : 0;
        } else {
            EXPECT_EQ(drawn, Named(shade)) << cell.ToString();
        }
    }
    EXPECT_GT(warmed[0], 0);
    EXPECT_GT(warmed[1], 0);
    match.app->Screenshot(GetParam().width() > GetParam().height() ? "floor_tint_landscape"
                                                                   : "floor_tint_portrait");

    // Once the first tile is taken no first pick is possible: every floor is plain.
    for (const auto& cell : board.GetAllCellReadOnly()) {
        // The empty list is the condition to go on: a top tile that can't be taken leaves it empty
        // and the next one is tried, while after a successful pick no more input is sent.
        if (cell.Index().z == top && match.Live().PickedList().empty()) {
            match.Input().SendIndexToCauseMaker(cell.Index());
            match.Input().SendIndexToCauseMaker(cell.Index());
        }
    }
    ASSERT_EQ(match.Live().PickedList().size(), 1U);
    // The rules hold the pick at once, but the views only catch up as the consequences play.
    // Reading the tints before they have run out would test the old picture.
    ASSERT_TRUE(match.app->StepUntil([&] { return match.controller->PendingConsequences() == 0; }, 30,
                                     "the pick played"));
    match.app->Step(3);
    for (const auto& cell : match.Live().CentralBoard().GetAllCellReadOnly()) {
        // A cell without a view is passed over here; the tiles that are drawn must show their
        // shade unwarmed, on the lower floors too.
        if (auto* tile = castle.TileAt(cell.Index())) {
            EXPECT_EQ(DrawnBodyTint(*tile), Named(tile->ShadeColor())) << cell.ToString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, CastleFloorTintTest,
                         ::testing::Values(QSize(1080, 1920), QSize(1920, 1080)));

}  // namespace
}  // namespace Tav::Testing
