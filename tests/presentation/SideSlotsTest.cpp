/*
 * Checks the shrine and discard slots beside the castle, where a slot's enabled flag and its
 * view's active state are read separately because they can differ. The first three tests switch
 * the slots directly in a match scene and step the app's time between checks. The last lets a
 * match play and samples both slots as it runs.
 */
#include <gtest/gtest.h>

#include "MatchOnScreen.h"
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
    // The two steps bracket the second: the view is still active at 0.9 and must be gone by 1.1.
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
    // This ends 2.0 after the switch-off, well past the hide that was due at 1.0, so a hide left
    // pending would show here.
    app->Step(1.5);
    EXPECT_TRUE(side->DiscardPick()->IsActiveSelf());
    EXPECT_TRUE(side->IsDiscardEnabled());
    EXPECT_DOUBLE_EQ(side->DiscardPick()->Item()->opacity(), 1.0);
}

TEST(SideSlotsTest, TutorialLimitsOnlyTheButtons) {
    auto app = OpenMatchScene(12, 2);
    auto* side = PreviewOf(*app).Additionals();
    // Read beforehand because only a change matters: the limit may move the flags but not the
    // view.
    const bool shrineShown = side->ShrinePick()->IsActiveSelf();
    side->TutorialDisableAdditionals(true, false);
    EXPECT_TRUE(side->IsShrineEnabled());
    EXPECT_FALSE(side->IsDiscardEnabled());
    EXPECT_EQ(side->ShrinePick()->IsActiveSelf(), shrineShown);
}

// A computer's first pick is its own to close: the shrine and discard slots beside the castle
// neither light nor take a tap, as they would for a person at this device.
TEST(SideSlotsTest, AnotherSeatsFirstPickLightsNoSlot) {
    MatchOnScreen match(12, 2, {390, 844});
    auto& app = *match.app;
    app.Runtime().GetClock().SetTimeScale(4);
    auto* side = match.director->Views()->Additionals();
    ASSERT_NE(side, nullptr);
    int firstPicks = 0;
    int litFrames = 0;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        // Requiring `played` counts a pick once its showing is over, and a picked list of size 1
        // leaves out the second tile of a pair.
        firstPicks += played && consequence.consequenceId == Rules::ConsequenceId::CentralBoardTilePicked &&
                      consequence.linkedSnapshot && consequence.linkedSnapshot->PickedList().size() == 1;
    });
    ASSERT_TRUE(app.StepUntil(
        [&] {
            if (match.controller->IsThinking()) {
                std::this_thread::sleep_for(kThinkingPause);
            }
            // The views are sampled too, since one can stay active after its flag has dropped.
            const bool lit = side->IsShrineEnabled() || side->IsDiscardEnabled() ||
                             side->ShrinePick()->IsActiveSelf() || side->DiscardPick()->IsActiveSelf();
            litFrames += lit;
            return firstPicks >= 4;
        },
        120, "four first picks"));
    app.Step(1);
    EXPECT_EQ(litFrames, 0) << "a slot lit for a computer's pick";
}

}  // namespace
}  // namespace Tav::Testing
