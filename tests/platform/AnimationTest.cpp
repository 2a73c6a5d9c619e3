#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

#include "TestApp.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;
using Testing::TestAssets;

QObject* Animation(QQuickItem* view, const char* name) {
    return QQmlProperty::read(view, QString::fromLatin1(name)).value<QObject*>();
}

TEST(AnimationTest, QmlAnimationAdvancesOnlyWithTheSteppedClock) {
    AppHarness app(TestAssets());
    const ViewRef<QQuickItem> slider =
        app.Runtime().GetTemplates().Instantiate("Prefabs/Slider", app.Runtime().GetCanvas().SceneLayer());
    ASSERT_TRUE(slider);
    // Started between frames, a clip takes its time zero in the next frame.
    QMetaObject::invokeMethod(Animation(slider.Get(), "slide"), "start");
    app.StepFrames(1);
    EXPECT_DOUBLE_EQ(slider->x(), 0);
    // Wall time alone moves nothing.
    QTest::qWait(100);
    EXPECT_DOUBLE_EQ(slider->x(), 0);
    app.Step(0.5);
    EXPECT_NEAR(slider->x(), 100, 1e-6);
    app.Step(0.5);
    EXPECT_DOUBLE_EQ(slider->x(), 200);
}

TEST(AnimationTest, TimeScaleSpeedsClipsAndPausesAlike) {
    AppHarness app(TestAssets());
    app.Runtime().GetClock().SetTimeScale(2);
    const ViewRef<QQuickItem> slider =
        app.Runtime().GetTemplates().Instantiate("Prefabs/Slider", app.Runtime().GetCanvas().SceneLayer());
    ASSERT_TRUE(slider);
    QObject* trip = Animation(slider.Get(), "trip");
    QMetaObject::invokeMethod(trip, "start");
    app.StepFrames(1);
    // Down in 0.5 s, a pause of 0.5 s, up in 0.5 s: at time scale 2, a quarter stepped second each.
    app.Step(0.25);
    EXPECT_NEAR(slider->y(), 100, 1e-6);
    app.Step(0.25);
    EXPECT_NEAR(slider->y(), 100, 1e-6) << "the pause follows the clock too";
    app.Step(0.125);
    EXPECT_NEAR(slider->y(), 50, 1e-6);
    EXPECT_TRUE(QQmlProperty::read(trip, "running").toBool());
    app.Step(0.125);
    EXPECT_NEAR(slider->y(), 0, 1e-6);
    EXPECT_FALSE(QQmlProperty::read(trip, "running").toBool());
}

TEST(AnimationTest, QmlTimersFollowTheClock) {
    AppHarness app(TestAssets());
    app.Runtime().GetClock().SetTimeScale(2);
    const ViewRef<QQuickItem> probe = app.Runtime().GetTemplates().Instantiate(
        "Prefabs/TimerProbe", app.Runtime().GetCanvas().SceneLayer());
    ASSERT_TRUE(probe);
    // Two scaled seconds in one stepped second: four ticks of half a second.
    app.Step(1.05);
    EXPECT_EQ(QQmlProperty::read(probe.Get(), "ticks").toInt(), 4);
}

Routine WaitReal(double seconds) {
    co_await RealSeconds(seconds);
}

// The app's own mode: frames come from the wall clock, and clips and routines still share it.
TEST(AnimationTest, RealTimeClockRunsRoutinesAndClipsOnTheWallClock) {
    Testing::LogGuard log;
    QTemporaryDir dataDir;
    RuntimeOptions options;
    options.launch.dataDir = dataDir.path();
    options.extraAssetRoots = {QStringLiteral(TAV_TEST_ASSETS_DIR)};
    Runtime runtime(options);
    runtime.GetClock().SetTimeScale(2);
    const ViewRef<QQuickItem> slider =
        runtime.GetTemplates().Instantiate("Prefabs/Slider", runtime.GetCanvas().SceneLayer());
    ASSERT_TRUE(slider);
    QMetaObject::invokeMethod(Animation(slider.Get(), "slide"), "start");
    // Started between two frames, the wait still lasts its whole length on the wall clock.
    QTest::qWait(5);
    QElapsedTimer wall;
    wall.start();
    const RoutineHandle wait = Start(nullptr, WaitReal(0.3));
    EXPECT_TRUE(QTest::qWaitFor([&wait] { return !wait.IsRunning(); }, 10000));
    EXPECT_GE(wall.elapsed(), 300);
    // One scaled second of slide at time scale 2, and a frame counts at most 0.1 unscaled seconds:
    // the slide ends on the wall clock, after five frames or more however slow the machine is.
    EXPECT_TRUE(QTest::qWaitFor([&slider] { return slider->x() == 200; }, 10000));
    EXPECT_GE(runtime.GetClock().FrameCount(), 5);
}

}  // namespace
}  // namespace Tav::Platform
