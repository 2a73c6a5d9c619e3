/*
 * Checks the grid built from a flat list of items, and the match table's ambience as it is
 * started, sped up, stopped and paused. The grid test needs no app. The ambience test opens a
 * whole match and compares the fireflies' own simulation time with the match clock over the same
 * stretch, each phase starting from the state the one before left, so the order of its steps
 * matters.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <memory>

#include "MatchOnScreen.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "presentation/overlays/AnimatorManager.h"
#include "presentation/overlays/EditMatrix.h"

namespace Tav::Testing {
namespace {

using Presentation::AnimatorManager;

TEST(AnimatorToolsTest, EditMatrixLaysAFlatListOutRowByRow) {
    // Owns the items; the matrix holds plain pointers to them, so this must outlive its use.
    std::vector<std::unique_ptr<QQuickItem>> anchors;
    Presentation::EditMatrix matrix{10, 10, {}};
    for (int i = 0; i < 100; ++i) {
        anchors.push_back(std::make_unique<QQuickItem>());
        matrix.trs.push_back(anchors.back().get());
    }
    const auto grid = matrix.Init();
    ASSERT_EQ(grid.size(), 10U);
    // The first index is the column and the second the row: column 3 of row 2 is 2 * 10 + 3 = 23.
    EXPECT_EQ(grid[3][2], matrix.trs[23]);
    EXPECT_EQ(grid[9][9], matrix.trs[99]);
    // Fifteen entries fill row 0 and columns 0 to 4 of row 1, so [4][1] is the last, entry 14, and
    // [5][1] has none.
    matrix.trs.resize(15);
    const auto shortGrid = matrix.Init();
    EXPECT_EQ(shortGrid[4][1], matrix.trs[14]);
    EXPECT_EQ(shortGrid[5][1], nullptr) << "places the list does not reach stay empty";
}

// The match table's ambience: started with the match, advanced on the clock at its speed,
// frozen when stopped or paused (a paused effect shows itself developed), and stopped at the end.
TEST(AnimatorToolsTest, TheTablesAmbienceStartsStopsPausesAndKeepsItsPace) {
    MatchOnScreen match(12, 2, {1080, 1920});
    auto* ambience = match.director->Ambience();
    ASSERT_NE(ambience, nullptr);
    ASSERT_GE(ambience->AnimatorCount(), 1U);
    ASSERT_GE(ambience->ParticleCount(), 1U);
    auto* fireflies = match.app->Find("particlesFireflies");
    ASSERT_NE(fireflies, nullptr);
    auto& clock = match.app->Runtime().GetClock();
    const auto time = [&] { return fireflies->property("time").toDouble(); };
    // Returns how far the effect moved and how far the clock really went, so the checks do not
    // depend on the step matching the seconds asked for.
    const auto advanceOver = [&](double seconds) {
        const double from = time();
        const double start = clock.Time();
        match.app->Step(seconds);
        return std::pair{time() - from, clock.Time() - start};
    };
    match.app->Step(0.1);
    EXPECT_TRUE(ambience->IsPlaying());
    auto [moved, elapsed] = advanceOver(1);
    EXPECT_NEAR(moved, elapsed, 0.05) << "one second of simulation a second of the match";
    ambience->ManageAnimatorSpeed(2);
    std::tie(moved, elapsed) = advanceOver(1);
    EXPECT_NEAR(moved, 2 * elapsed, 0.1);
    auto* clouds = Platform::FindChild<Platform::Animator>(match.app->Find("ambience"), "cloudAnimator");
    ASSERT_NE(clouds, nullptr);
    EXPECT_DOUBLE_EQ(clouds->Target()->property("speed").toDouble(), 2);
    ambience->StopAnimation();
    // Lets the stop take effect before measuring, as the check after it allows no movement at all.
    match.app->Step(0.1);
    EXPECT_FALSE(clouds->IsEnabled());
    std::tie(moved, elapsed) = advanceOver(1);
    EXPECT_DOUBLE_EQ(moved, 0) << "stopped, it stays as it is";
    ambience->StartAnimators();
    match.app->Step(0.1);
    EXPECT_TRUE(clouds->IsEnabled());
    const double before = time();
    // Pausing is a routine that must run to its end: it carries the simulation on by
    // kPausedDevelopment and leaves it there, so the jump is measured from the time read just
    // before.
    auto pause = match.app->Runtime().GetScheduler().Start(ambience, ambience->PauseParticles());
    ASSERT_TRUE(match.app->RunToEnd(pause, 1));
    EXPECT_NEAR(time() - before, AnimatorManager::kPausedDevelopment, 0.1) << "shown developed";
    std::tie(moved, elapsed) = advanceOver(1);
    EXPECT_DOUBLE_EQ(moved, 0) << "and frozen";
}

}  // namespace
}  // namespace Tav::Testing
