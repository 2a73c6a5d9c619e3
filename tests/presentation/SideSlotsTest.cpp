#include <gtest/gtest.h>

#include "MatchSceneFixture.h"

namespace Tav::Testing {
namespace {

TEST(SideSlotsTest, ASwitchedOffSlotHidesAfterItsSecond) {
    auto app = OpenMatchScene(12, 2);
    auto* side = PreviewOf(*app).Additionals();
    ASSERT_NE(side, nullptr);
    side->ActivateShrine(true);
    EXPECT_TRUE(side->IsShrineEnabled());
    EXPECT_TRUE(side->ShrinePick()->IsActiveSelf());
    side->ActivateShrine(false);
    EXPECT_FALSE(side->IsShrineEnabled()) << "the button goes at once";
    app->Step(0.9);
    EXPECT_TRUE(side->ShrinePick()->IsActiveSelf()) << "the view plays its way out first";
    app->Step(0.2);
    EXPECT_FALSE(side->ShrinePick()->IsActiveSelf());
}

TEST(SideSlotsTest, ASlotSwitchedOnAgainWithinItsSecondStays) {
    auto app = OpenMatchScene(12, 2);
    auto* side = PreviewOf(*app).Additionals();
    side->ActivateDiscard(true);
    side->ActivateDiscard(false);
    app->Step(0.5);
    side->ActivateDiscard(true);
    app->Step(1.5);
    EXPECT_TRUE(side->DiscardPick()->IsActiveSelf());
    EXPECT_TRUE(side->IsDiscardEnabled());
    EXPECT_DOUBLE_EQ(side->DiscardPick()->Item()->opacity(), 1.0);
}

TEST(SideSlotsTest, TutorialLimitsOnlyTheButtons) {
    auto app = OpenMatchScene(12, 2);
    auto* side = PreviewOf(*app).Additionals();
    const bool shrineShown = side->ShrinePick()->IsActiveSelf();
    side->TutorialDisableAdditionals(true, false);
    EXPECT_TRUE(side->IsShrineEnabled());
    EXPECT_FALSE(side->IsDiscardEnabled());
    EXPECT_EQ(side->ShrinePick()->IsActiveSelf(), shrineShown);
}

}  // namespace
}  // namespace Tav::Testing
