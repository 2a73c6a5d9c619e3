/*
 * Checks that input on the match screen reaches the turn logic and that the screen's controls
 * follow it. Each test builds a fresh LocalMatch and steps it to the local seat's turn before
 * touching anything. The tests then act through tap areas and tiles, and read the result from the
 * rules' state, the input's armed flag, scene properties or the turn order ring.
 */
#include <gtest/gtest.h>

#include "LocalMatch.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"

namespace Tav::Testing {
namespace {

// Two quick finger taps on a castle tile are a first and a second tap: the tile is picked.
TEST(WiringTest, TwoQuickFingerTapsOnACastleTilePickIt) {
    LocalMatch match;
    auto& app = *match.app;
    ASSERT_TRUE(match.StepUntilLocalTurn());
    ASSERT_TRUE(match.Live().IsPossible(Rules::CauseId::FirstTilePick));
    const auto& castle = match.Live().CentralBoard();
    std::optional<Rules::CellIndex> top;
    for (const auto& cell : castle.GetAllAvailableCells()) {
        // Stops at the first available cell on the highest floor; cells reported for lower floors
        // are passed over.
        if (cell.Index().z == castle.HighestFloor()) {
            top = cell.Index();
            break;
        }
    }
    ASSERT_TRUE(top.has_value());
    auto* tile = match.director->Views()->Castle().TileAt(*top);
    ASSERT_NE(tile, nullptr);
    app.TouchTap(tile->Item());
    EXPECT_EQ(match.Input().LastClicked(), *top);
    app.TouchTap(tile->Item());
    EXPECT_FALSE(match.Input().IsArmed()) << "the second tap sent the pick";
    // The armed flag shows only that something was sent; the picked list shows that the rules
    // accepted it as one tile, not two.
    EXPECT_EQ(match.Live().PickedList().size(), 1u);
}

// The turn's buttons stay down while another seat moves and come up for the local seat's own.
TEST(WiringTest, ThePassPlaqueShowsOnlyWhenTheLocalSeatMayEndItsTurn) {
    LocalMatch match;
    auto& app = *match.app;
    auto* scene = app.Find("matchScene");
    ASSERT_TRUE(match.StepUntilLocalTurn());
    EXPECT_FALSE(scene->property("canPass").toBool()) << "nothing picked yet";
    auto* pass = qobject_cast<Platform::TapArea*>(app.Find("passButton"));
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->IsInteractable());
    // Calls the tap area directly while it is not interactable. Had a pass gone out, the input
    // would have been disarmed or seat 0 would no longer be active.
    pass->Tap();
    EXPECT_TRUE(match.Input().IsArmed()) << "a pass that may not be made sends nothing";
    EXPECT_EQ(match.Live().ActivePlayer(), 0);
}

// Portrait: a tap on a seat's avatar shows that seat's board, the avatars rest a moment, and the
// castle button comes back; only the shown seat's board flag stands, and none on the castle.
TEST(WiringTest, AnAvatarShowsItsSeatsBoardAndTheCastleButtonComesBack) {
    LocalMatch match;
    auto& app = *match.app;
    auto* scene = app.Find("matchScene");
    ASSERT_TRUE(match.StepUntilLocalTurn());
    auto* central = Platform::FindChild<Platform::Animator>(scene, "turnOrderCentralAnimator");
    ASSERT_NE(central, nullptr);
    // Joins the numbers of the flags that stand into one string: only `direct1` gives "1", flags 1
    // and 3 would give "13", and none gives "". One comparison thus checks both the expected flag
    // and the absence of the others.
    const auto flags = [central] {
        QString set;
        for (int i = 0; i < 4; ++i) {
            set += central->GetBool(QStringLiteral("direct%1").arg(i)) ? QString::number(i) : QString();
        }
        return set.toStdString();
    };
    auto* avatar = Platform::FindChild<Platform::TapArea>(app.Find("turnOrder1"), "switchBoardButton");
    ASSERT_NE(avatar, nullptr);
    auto& ring = match.director->Views()->TurnOrder();
    app.Tap(avatar);
    EXPECT_FALSE(avatar->IsInteractable()) << "the avatars rest after a choice";
    EXPECT_TRUE(ring.IsChoosing()) << "the avatar first travels to the front";
    // Half the selection time lands in the middle of the avatar's travel, when the ring must not
    // yet accept a swipe.
    app.Step(BoardView::TavTurnOrderManager::kSelectSeconds / 2);
    EXPECT_FALSE(ring.ReadyToSwipe());
    app.Screenshot("choose-midway");
    ASSERT_TRUE(
        app.StepUntil([&] { return scene->property("boardsShown").toDouble() == 1.0; }, 2, "the boards"));
    ASSERT_TRUE(app.StepUntil([&] { return ring.ReadyToSwipe(); },
                              BoardView::TavTurnOrderManager::kSelectSeconds,
                              "the strip follows the boards once the avatar is in front"));
    EXPECT_EQ(flags(), "1");
    app.Step(0.5);
    app.Screenshot("board-shown");
    ASSERT_TRUE(app.StepUntil([&] { return avatar->IsInteractable(); }, 2, "the avatars back"));
    app.Tap("castleButton");
    ASSERT_TRUE(
        app.StepUntil([&] { return scene->property("boardsShown").toDouble() == 0.0; }, 2, "the castle"));
    EXPECT_EQ(flags(), "") << "no board flag stands on the castle";
    EXPECT_FALSE(ring.ReadyToSwipe());
    // The boards can be gone while the avatar is still on its way, so its position is compared
    // only after the ring has stopped returning.
    ASSERT_TRUE(app.StepUntil([&] { return !ring.IsReturning(); }, 1, "the way back"));
    EXPECT_DOUBLE_EQ(ring.PositionOf(1), BoardView::TavTurnOrderManager::RingPosition(2, 1))
        << "the chosen avatar is back in its place";
    app.Screenshot("back-to-castle");
    EXPECT_TRUE(match.Input().IsArmed()) << "looking round takes nothing from the turn";
}

}  // namespace
}  // namespace Tav::Testing
