#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "platform/Lifetime.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;
using Log = std::vector<std::string>;

// Marks in the log when a routine's frame is destroyed, as RAII locals of a stopped routine must be.
struct Guard {
    Log* log;
    std::string name;
    ~Guard() { log->push_back(name + " gone"); }
};

Routine WaitScaled(double seconds) {
    co_await Seconds(seconds);
}
Routine WaitUnscaled(double seconds) {
    co_await RealSeconds(seconds);
}

Routine Steps(Log* log) {
    log->push_back("first");
    co_await NextFrame();
    log->push_back("second");
    co_await Frames(3);
    log->push_back("third");
}

Routine Child(Log* log) {
    Guard guard{log, "child"};
    log->push_back("child starts");
    co_await Seconds(0.5);
    log->push_back("child ends");
}

Routine Parent(Log* log) {
    log->push_back("parent starts");
    co_await Child(log);
    log->push_back("parent ends");
}

Routine WaitForever(Log* log) {
    Guard guard{log, "forever"};
    co_await Until([] { return false; });
    log->push_back("resumed");
}

Routine WaitFor(bool* flag, Log* log) {
    co_await Until([flag] { return *flag; });
    log->push_back("saw flag");
}

Routine AwaitHandle(RoutineHandle other, Log* log) {
    co_await other;
    log->push_back("other ended");
}

Routine StopSelf(RoutineHandle* self, Log* log) {
    co_await NextFrame();
    self->Stop();
    log->push_back("still runs to its wait");
    co_await NextFrame();
    log->push_back("never");
}

TEST(RoutineTest, TwoScaledSecondsAtScaleTwoEndAfterOneSteppedSecond) {
    AppHarness app;
    app.Runtime().GetClock().SetTimeScale(2);
    const RoutineHandle wait = Start(nullptr, WaitScaled(2));
    app.StepFrames(59);
    EXPECT_TRUE(wait.IsRunning());
    app.StepFrames(1);
    EXPECT_FALSE(wait.IsRunning());
}

TEST(RoutineTest, WaitsFollowTheirTimeAndNotTheOther) {
    struct Case {
        double scale;
        double seconds;
        bool scaled;
        double expectedStepped;
    };
    const Case cases[] = {
        {1.5, 1.0, true, 2.0 / 3.0},  // a match's speed
        {0.5, 1.0, true, 2.0},
        {2.0, 1.0, false, 1.0},  // unscaled ignores the speed
        {0.0, 0.5, false, 0.5},  // even a paused game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " scaled " << c.scaled);
        AppHarness app;
        Clock& clock = app.Runtime().GetClock();
        clock.SetTimeScale(c.scale);
        const double start = clock.UnscaledTime();
        const RoutineHandle wait = Start(nullptr, c.scaled ? WaitScaled(c.seconds) : WaitUnscaled(c.seconds));
        ASSERT_TRUE(app.RunToEnd(wait, 5));
        EXPECT_NEAR(clock.UnscaledTime() - start, c.expectedStepped, Clock::kFrameSeconds);
    }
}

TEST(RoutineTest, FirstStepRunsAtOnceAndFramesCount) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    const RoutineHandle routine = Start(nullptr, Steps(&log));
    EXPECT_EQ(log, (Log{"first"}));
    app.StepFrames(1);
    EXPECT_EQ(log, (Log{"first", "second"}));
    app.StepFrames(2);
    EXPECT_EQ(log.size(), 2U);
    app.StepFrames(1);
    EXPECT_EQ(log, (Log{"first", "second", "third"}));
    EXPECT_FALSE(routine.IsRunning());
}

TEST(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    const RoutineHandle parent = Start(nullptr, Parent(&log));
    EXPECT_EQ(log, (Log{"parent starts", "child starts"}));
    app.Step(0.5);
    // The parent continues in the frame in which the child ends.
    EXPECT_EQ(log, (Log{"parent starts", "child starts", "child ends", "child gone", "parent ends"}));
    EXPECT_FALSE(parent.IsRunning());
}

TEST(RoutineTest, UntilAndHandleWaitsResumeTheFrameAfterTheyHold) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    bool flag = false;
    const RoutineHandle waiting = Start(nullptr, WaitFor(&flag, &log));
    app.StepFrames(3);
    EXPECT_TRUE(log.empty());
    const RoutineHandle follower = Start(nullptr, AwaitHandle(waiting, &log));
    flag = true;
    app.StepFrames(1);
    // Routines resume in the order they were started, so a later one sees an earlier one end at once.
    EXPECT_EQ(log, (Log{"saw flag", "other ended"}));
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(follower.IsRunning());
}

TEST(RoutineTest, StopsWithItsOwnerAtOnceAndByHandleWithItsChildren) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    auto owner = std::make_unique<QObject>();
    const RoutineHandle owned = Start(owner.get(), WaitForever(&log));
    Destroy(owner.release());  // deleted later by Qt; the routine must not wait for that
    EXPECT_FALSE(owned.IsRunning());
    EXPECT_EQ(log, (Log{"forever gone"}));

    log.clear();
    RoutineHandle parent = Start(nullptr, Parent(&log));
    parent.Stop();
    EXPECT_EQ(log, (Log{"parent starts", "child starts", "child gone"}));
    app.Step(1);
    EXPECT_EQ(log.size(), 3U);

    log.clear();
    {
        const ScopedRoutine scoped = app.Runtime().GetScheduler().StartScoped(WaitForever(&log));
        EXPECT_TRUE(scoped.IsRunning());
    }
    EXPECT_EQ(log, (Log{"forever gone"}));
}

TEST(RoutineTest, OwnerDeletedBetweenFramesStopsTheRoutineBeforeItsNextStep) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    auto owner = std::make_unique<QObject>();
    const RoutineHandle owned = Start(owner.get(), WaitForever(&log));
    owner.reset();
    app.StepFrames(1);
    EXPECT_FALSE(owned.IsRunning());
    EXPECT_EQ(log, (Log{"forever gone"}));
}

TEST(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    RoutineHandle self;
    self = Start(nullptr, StopSelf(&self, &log));
    app.StepFrames(3);
    EXPECT_EQ(log, (Log{"still runs to its wait"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST(RoutineTest, HarnessFailsASequenceThatNeverEnds) {
    Log log;  // outlives the app, whose teardown ends the routines that write to it
    AppHarness app;
    const RoutineHandle endless = Start(nullptr, WaitForever(&log));
    EXPECT_NONFATAL_FAILURE(app.RunToEnd(endless, 1), "did not happen within 1 stepped seconds");
}

}  // namespace
}  // namespace Tav::Platform
