#include <gtest/gtest.h>

#include "CastleZoom.h"
#include "LocalMatch.h"
#include "match/OptionsPrefs.h"
#include "platform/ItemTools.h"

namespace Tav::Testing {
namespace {

// With the option on, a selected tile draws the castle closer after a moment, about the finger,
// and a confirmed pick eases it back; with the option off nothing moves.
TEST(ZoomTest, ASelectedTileZoomsAboutTheFingerAndTheConfirmingTapZoomsBack) {
    LocalMatch match({390, 844});
    auto& app = *match.app;
    Match::OptionsPrefs(app.Runtime().GetPreferences()).SetZoomEnabled(true);
    ASSERT_TRUE(match.StepUntilLocalTurn());
    const auto cell = FreeTop(match.Live());
    ASSERT_TRUE(cell.has_value());
    auto* tile = match.director->Views()->Castle().TileAt(*cell);
    ASSERT_NE(tile, nullptr);
    const QPointF before = Platform::SceneCentre(tile->Item());
    app.Tap(tile->Item());
    app.Step(0.5);
    EXPECT_DOUBLE_EQ(ZoomOf(app), 1.0) << "a moment first";
    // 390 x 844 is an extra-tall window: the zoom reaches 0.88 of its usual 1.5.
    ASSERT_TRUE(app.StepUntil([&] { return ZoomOf(app) == 1.5 * 0.88; }, 5, "the zoom"));
    const QPointF after = Platform::SceneCentre(tile->Item());
    EXPECT_LT(QLineF(before, after).length(), 6) << "the tapped tile stays under the finger";
    app.Tap(tile->Item());
    EXPECT_FALSE(match.Input().IsArmed());
    ASSERT_TRUE(app.StepUntil([&] { return ZoomOf(app) == 1.0; }, 2, "the zoom back"));
}

TEST(ZoomTest, WithTheOptionOffTheCastleStaysAsItIs) {
    LocalMatch match({390, 844});
    auto& app = *match.app;
    Match::OptionsPrefs(app.Runtime().GetPreferences()).SetZoomEnabled(false);
    ASSERT_TRUE(match.StepUntilLocalTurn());
    const auto cell = FreeTop(match.Live());
    ASSERT_TRUE(cell.has_value());
    app.Tap(match.director->Views()->Castle().TileAt(*cell)->Item());
    EXPECT_EQ(match.Input().LastClicked(), *cell);
    app.Step(4);
    EXPECT_DOUBLE_EQ(ZoomOf(app), 1.0);
}

}  // namespace
}  // namespace Tav::Testing
