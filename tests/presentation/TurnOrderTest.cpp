#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"

namespace Tav::Testing {
namespace {

using BoardView::TavTurnOrderManager;

TEST(TurnOrderTest, RingPositionsBySeatCount) {
    const double expected[3][4] = {{1, 0.8, 0, 0}, {1, 0.8, 0.2, 0}, {1, 0.8, 0.6, 0.2}};
    for (int n = 2; n <= 4; ++n) {
        for (int k = 0; k < n; ++k) {
            EXPECT_DOUBLE_EQ(TavTurnOrderManager::RingPosition(n, k), expected[n - 2][k]) << n << " " << k;
        }
    }
}

TEST(TurnOrderTest, APassedTurnTurnsTheRingAndTheSeatToMoveComesToTheFront) {
    auto app = OpenMatchScene(14, 4);
    auto& ring = PreviewOf(*app).TurnOrder();
    const int first = ring.CurrentPlayer();
    EXPECT_DOUBLE_EQ(ring.PositionOf(first), 0) << "the front is stored as the ring's start";
    EXPECT_DOUBLE_EQ(ring.Slot(first)->parentItem()->scale(), TavTurnOrderManager::kActivePlayerScale);
    const int next = (first + 1) % 4;
    EXPECT_DOUBLE_EQ(ring.PositionOf(next), 0.8);
    auto rotation = app->Runtime().GetScheduler().Start(nullptr, ring.RotateAvatar(true, next));
    app->Step(0.3);
    EXPECT_GT(ring.PositionOf(next), 0.8) << "the ring moves, it does not jump";
    ASSERT_TRUE(app->RunToEnd(rotation, 2));
    EXPECT_DOUBLE_EQ(ring.PositionOf(next), 0);
    EXPECT_DOUBLE_EQ(ring.PositionOf(first), 0.2) << "the seat that moved waits at the back";
    EXPECT_DOUBLE_EQ(ring.Slot(first)->parentItem()->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(ring.Slot(next)->parentItem()->scale(), TavTurnOrderManager::kActivePlayerScale);
    app->Screenshot("turn-order");
}

TEST(TurnOrderTest, ScoresWaitForTheSlotsEventAndBoardSwitchesClearOtherSeats) {
    auto app = OpenMatchScene(13, 3);
    auto& preview = PreviewOf(*app);
    auto& ring = preview.TurnOrder();
    EXPECT_EQ(ring.ShownScore(0), 0);
    ring.EventUpdateScores();
    ring.SwitchPlayerBoard(false);
    ring.SwitchPlayerBoard(false);
    auto* central =
        Platform::FindChild<Platform::Animator>(app->Find("matchScene"), "turnOrderCentralAnimator");
    int raised = 0;
    for (int i = 0; i < 3; ++i) {
        raised += central->GetBool(QStringLiteral("direct%1").arg(i)) ? 1 : 0;
    }
    EXPECT_EQ(raised, 1) << "only the board on screen keeps its flag";
    EXPECT_TRUE(central->GetBool(QStringLiteral("direct%1").arg(ring.CurrentlyVisualized())));
}

}  // namespace
}  // namespace Tav::Testing
