// A finished match's summary in portrait: a row shows that seat's final board, and only that
// seat's board flag stands however many rows were looked at.
#include "FlowFixture.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "presentation/director/MatchPreview.h"

namespace Tav::Testing {
namespace {

// The seats whose board flag stands on the portrait strip's animator.
std::vector<int> DirectFlags(QQuickItem* root) {
    auto* strip = Platform::FindChild<Platform::Animator>(root, "turnOrderCentralAnimator");
    std::vector<int> standing;
    for (int seat = 0; strip && seat < 4; ++seat) {
        const QString name = QStringLiteral("direct%1").arg(seat);
        if (strip->HasBool(name) && strip->GetBool(name)) {
            standing.push_back(seat);
        }
    }
    return standing;
}

TEST(SummaryFlowTest, ARowTapShowsThatSeatsBoardAndOnlyItsFlagStands) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.playerCount = 3;
    config.randomSeed = 61;
    auto game = ComputerGame(config);
    const auto record = PlayRecord(game);
    FlowScene scene;
    game.savePath = scene.WriteSave(record, record.causes.size(), game).toStdString();
    scene.Open(game, {390, 844});
    ASSERT_TRUE(scene.Start());
    auto& summary = scene.Flow().Summary();
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsCounting(); }, 10, "the summary"));
    scene.app->Tap("skipButton");
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsFinished(); }, 2, "the counting to finish"));
    scene.app->Step(0.5);
    const auto rows = Presentation::SummaryRows(*record.states.back(), game.playerInstanceList);
    auto* popup = Platform::FindItem(summary.Item(), "popup");
    auto* strip = Platform::FindChild<Platform::Animator>(scene.Root(), "boardStripAnimator");
    ASSERT_NE(strip, nullptr);
    auto& turnOrder = scene.Director()->Views()->TurnOrder();

    // The last row, then the first: each look leaves the flag of the seat it shows, and no other.
    for (const int row : {2, 0, 2}) {
        const int seat = rows[static_cast<std::size_t>(row)].localId;
        SCOPED_TRACE(row);
        scene.app->Tap(Platform::FindItem(summary.Item(), QStringLiteral("row%1").arg(row)));
        scene.app->Step(1);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(scene.app->Find("showGameOverButton")->isVisible());
        EXPECT_TRUE(scene.Director()->Views()->Boards().IsBoardShown());
        EXPECT_EQ(turnOrder.CurrentlyVisualized(), seat);
        EXPECT_EQ(strip->CurrentState(), QStringLiteral("page%1").arg(seat));
        EXPECT_EQ(DirectFlags(scene.Root()), std::vector<int>{seat});
        if (row == 0) {
            scene.app->Screenshot("board-of-the-winner");
        }
        scene.app->Tap("showGameOverButton");
        scene.app->StepFrames(2);
        EXPECT_TRUE(popup->isVisible());
    }
}

}  // namespace
}  // namespace Tav::Testing
