/*
 * Drives animators on a tile template through code and checks the states they enter and the values
 * their clips give the tile. Parameters are only latched when set; a transition is taken when a
 * frame is stepped or AdvanceFrame is called, so the tests set, step and then look. Clips follow
 * the stepped clock, which makes the rotation at a given moment exact. The remaining tests cover a
 * disabled animator, a swapped controller, clips made on first use, and wrong names, which must
 * fail a test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "TestApp.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;
using Testing::TestAssets;

class AnimatorTest : public testing::Test {
  protected:
    AnimatorTest() : app(TestAssets()) {
        tile = app.Runtime().GetTemplates().Instantiate("Prefabs/AnimatedTile",
                                                        app.Runtime().GetCanvas().SceneLayer());
        animator = FindChild<Animator>(tile.Get(), "animator");
    }

    // Declared first and so destroyed last, after the reference to the tile that lives in its
    // scene.
    AppHarness app;
    ViewRef<QQuickItem> tile;
    // Looked up in the constructor, where a fatal assertion cannot be used, so the tests that need
    // it check for null themselves.
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysAQmlClipWhoseEventReachesCode) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "idle");
    int shaken = 0;
    animator->OnEvent("shaken", [&shaken] { ++shaken; });

    animator->SetTrigger("shake");
    // Setting the trigger alone changes no state. It stays latched until the next frame.
    EXPECT_TRUE(animator->IsTriggerSet("shake"));
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentState(), "shake");
    EXPECT_FALSE(animator->IsTriggerSet("shake")) << "a transition consumes its trigger";
    // The clip keeps time with the clock from the frame its state was entered in.
    app.Step(0.1);
    EXPECT_NEAR(tile->rotation(), 10, 1e-6);
    EXPECT_EQ(shaken, 0);
    ASSERT_TRUE(app.StepUntil([&shaken] { return shaken == 1; }, 1, "the shaken event"));
    EXPECT_EQ(animator->CurrentState(), "idle") << "the clip's end leads back";
    EXPECT_DOUBLE_EQ(tile->rotation(), 0);
}

TEST_F(AnimatorTest, BoolsIntsAndTriggersAreSeparateAndReadBack) {
    ASSERT_NE(animator, nullptr);
    animator->SetBool("select", true);
    EXPECT_TRUE(animator->GetBool("select"));
    EXPECT_FALSE(animator->IsTriggerSet("select")) << "a bool and a trigger may share a name";
    animator->SetInt("activePlayer", 3);
    EXPECT_EQ(animator->GetInt("activePlayer"), 3);
    // With select set but place not, two frames must pass without a transition.
    app.StepFrames(2);
    EXPECT_EQ(animator->CurrentState(), "idle") << "the placed pose needs both bools";

    // Taken at once when asked to advance, as a placement does before clearing its bools.
    animator->SetBool("place", true);
    // No app frame is stepped here. Both bools still hold at this point; clearing select before
    // the call would leave the animator in idle.
    animator->AdvanceFrame();
    EXPECT_EQ(animator->CurrentState(), "placed");
    animator->SetBool("select", false);
    EXPECT_FALSE(animator->GetBool("select"));
}

TEST_F(AnimatorTest, DisabledAnimatorLatchesButHoldsUntilEnabled) {
    ASSERT_NE(animator, nullptr);
    animator->SetEnabled(false);
    animator->SetTrigger("shake");
    // Five frames neither move the disabled animator nor use up its trigger, so the single frame
    // after enabling is enough to enter the state.
    app.StepFrames(5);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_TRUE(animator->IsTriggerSet("shake"));
    animator->SetEnabled(true);
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentState(), "shake");
    // Entering the state has already consumed the trigger, so this resets one that is not set,
    // which must cause no failure.
    animator->ResetTrigger("shake");
    EXPECT_FALSE(animator->IsTriggerSet("shake"));
}

TEST_F(AnimatorTest, ControllerSwappedByPathBringsItsOwnParameters) {
    ASSERT_NE(animator, nullptr);
    animator->SetInt("activePlayer", 2);
    // The swap shows at once: the new initial state is read before a frame is stepped, and the old
    // controller's int is gone.
    animator->SetController("AnimatorControllers/Pulse");
    EXPECT_EQ(animator->CurrentState(), "rest");
    EXPECT_TRUE(animator->HasTrigger("pulse"));
    EXPECT_FALSE(animator->HasInt("activePlayer"));
    animator->SetTrigger("pulse");
    app.StepFrames(1);
    EXPECT_EQ(animator->CurrentState(), "pulse");
    app.Step(0.1);
    EXPECT_GT(tile->scale(), 1.05);
}

TEST_F(AnimatorTest, ADeferredAnimatorMakesItsClipsOnFirstUseAndThenActsAsAnyOther) {
    auto* deferred = FindChild<Animator>(tile.Get(), "deferredAnimator");
    ASSERT_NE(deferred, nullptr);
    app.StepFrames(3);
    // Has to come before CurrentState() is read, since that read counts as first use and creates
    // the controller. Stepping frames does not.
    EXPECT_TRUE(deferred->findChildren<AnimatorController*>().isEmpty()) << "nothing asked for it yet";
    EXPECT_EQ(deferred->CurrentState(), "idle") << "first use enters the initial state";
    EXPECT_EQ(deferred->findChildren<AnimatorController*>().size(), 1);
    deferred->SetTrigger("shake");
    app.StepFrames(1);
    EXPECT_EQ(deferred->CurrentState(), "shake");
    app.Step(0.1);
    EXPECT_NEAR(tile->rotation(), 10, 1e-6);
}

TEST_F(AnimatorTest, UnknownParameterOrUnheardEventFailsTheTest) {
    ASSERT_NE(animator, nullptr);
    // Passes only if the statement raises exactly one non-fatal failure whose message contains
    // this text, so both silence and a different message are caught.
    EXPECT_NONFATAL_FAILURE(animator->SetBool("glow", true), "unknown animator parameter bool glow");
    // "place" is a bool, not a trigger.
    EXPECT_NONFATAL_FAILURE(animator->SetTrigger("place"), "unknown animator parameter trigger place");
    EXPECT_NONFATAL_FAILURE(animator->GetInt("select"), "unknown animator parameter int select");
    EXPECT_NONFATAL_FAILURE(animator->FireEvent("nobodyListens"), "has no receiver");
}

}  // namespace
}  // namespace Tav::Platform
