/*
 * Moves a view along a smooth path and checks where its centre lands. The fixture puts a path and
 * a view on the scene layer and ties them with a mover; each test then shapes the path by points
 * or anchor items and sets the mover's position, where 0 is the start and 1 the end. The last test
 * lets a routine drive that position on the scaled clock.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "TestApp.h"
#include "platform/ItemTools.h"
#include "platform/Scheduler.h"
#include "platform/SplineMover.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;

class SplineTest : public testing::Test {
  protected:
    SplineTest()
        : path(app.Runtime().GetCanvas().SceneLayer()), view(app.Runtime().GetCanvas().SceneLayer()) {
        view.setSize({10, 10});
        mover = new SplineMover(&view);
        mover->SetPath(&path);
    }

    // Declared first, so it exists before the path and view are put on its canvas, and is
    // destroyed after them.
    AppHarness app;
    SplinePath path;
    QQuickItem view;
    QPointer<SplineMover> mover;
};

TEST_F(SplineTest, MoverPlacesTheViewByRelativeLength) {
    path.SetControlPoints({{0, 0}, {100, 0}, {100, 300}});  // 100 across, 300 down
    EXPECT_NEAR(path.Length(), 400, 20) << "a smooth corner is a little shorter than a sharp one";
    mover->SetPosition(0);
    EXPECT_EQ(SceneCentre(&view), path.mapToScene({0, 0}));
    mover->SetPosition(1);
    EXPECT_EQ(SceneCentre(&view), path.mapToScene({100, 300}));
    // 0.8 of about 400 is 320: the 100 across, then some 220 down, so y must be well past 150.
    mover->SetPosition(0.8);
    const QPointF along = path.mapFromScene(SceneCentre(&view));
    EXPECT_NEAR(along.x(), 100, 5) << "the curve swings a little past its corner";
    EXPECT_GT(along.y(), 150);

    // Disabled, the view stays put whatever the position.
    mover->SetEnabled(false);
    // Were the mover still enabled, this would send the view back to y 0.
    mover->SetPosition(0);
    EXPECT_NEAR(path.mapFromScene(SceneCentre(&view)).y(), along.y(), 1e-9);
}

TEST_F(SplineTest, ClosedPathWrapsAndAnchoredPathFollowsItsAnchors) {
    path.SetControlPoints({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    path.SetClosed(true);
    EXPECT_EQ(path.PointAt(1), path.PointAt(0));
    EXPECT_NEAR(QLineF(path.PointAt(1.25), path.PointAt(0.25)).length(), 0, 1e-6);

    QQuickItem start(app.Runtime().GetCanvas().SceneLayer());
    QQuickItem end(app.Runtime().GetCanvas().SceneLayer());
    start.setSize({2, 2});
    end.setSize({2, 2});
    end.setPosition({300, 0});
    // Opened again because on a closed path position 1 is the start, not the last anchor.
    path.SetClosed(false);
    path.SetAnchorItems({&start, &end});
    mover->SetPosition(1);
    EXPECT_NEAR(SceneCentre(&view).x(), SceneCentre(&end).x(), 1e-6);
    end.setPosition({300, 400});
    // No position is set after the anchor moves; the frame alone must bring the view along.
    app.StepFrames(1);
    EXPECT_NEAR(SceneCentre(&view).y(), SceneCentre(&end).y(), 1e-6) << "an enabled mover follows its path";
}

TEST_F(SplineTest, MoveAlongEasesOnTheClockAndEndsOnTarget) {
    path.SetControlPoints({{0, 0}, {200, 0}});
    app.Runtime().GetClock().SetTimeScale(2);
    const RoutineHandle move = Start(nullptr, MoveAlong(mover, 1, 1, QEasingCurve::Linear));
    // At scale 2 this is half a scaled second, half of the move. The tolerance is a little over
    // one frame, which covers 2/60.
    app.Step(0.25);
    EXPECT_NEAR(mover->Position(), 0.5, 0.04);
    ASSERT_TRUE(app.RunToEnd(move, 1));
    EXPECT_DOUBLE_EQ(mover->Position(), 1);
    EXPECT_NEAR(app.Runtime().GetClock().UnscaledTime(), 0.5 + 1.0 / 60, 2.0 / 60);
}

}  // namespace
}  // namespace Tav::Platform
