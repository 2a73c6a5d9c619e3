#pragma once

#include <QQuickItem>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "harness/LogGuard.h"
#include "platform/Runtime.h"

namespace Tav::Testing {

// The app, off screen, for one test: a fresh data folder, a stepped clock, a shown window.
// Every warning the app logs fails the test (see LogGuard).
//
//     AppHarness app({.wire = WireScenes, .scene = 1});
//     app.Tap("playButton");
//     app.RunToEnd(app.Runtime().GetScheduler().Start(nullptr, Intro()), kIntroDeadline);
//     app.Screenshot("after-intro");
class AppHarness {
  public:
    struct Options {
        QSize window = Platform::LaunchSettings::kDefaultWindow;
        QStringList assetRoots;                        // searched before the app's own
        std::function<void(Platform::Runtime&)> wire;  // registers scenes and services
        int scene = -1;                                // loaded after wiring, if not -1
        // A data folder that outlives this app, so a second harness on it is the app restarted;
        // empty gives a fresh one that goes with the harness.
        QString dataDir;
        // The device the app runs on (see FakeDevice.h); empty gives the window's own.
        std::function<std::unique_ptr<Platform::Device>(QQuickWindow&)> device;
    };

    AppHarness();
    explicit AppHarness(Options options);
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    Platform::Runtime& Runtime() { return *runtime; }
    QQuickWindow& Window() { return runtime->Window(); }
    QString DataDir() const { return dataFolder; }
    LogGuard& Log() { return log; }

    void Step(double seconds) { runtime->Step(seconds); }
    void StepFrames(int frames) { runtime->StepFrames(frames); }
    // Steps frame by frame until done holds; fails the test if it does not within deadline
    // stepped (unscaled) seconds. Returns whether it held.
    bool StepUntil(const std::function<bool()>& done, double deadline, const QString& what);
    // Steps until the routine has ended; fails the test if it is still running at the deadline.
    bool RunToEnd(const Platform::RoutineHandle& routine, double deadline);

    // The item named name anywhere in the window; fails the test when there is none.
    QQuickItem* Find(const QString& name);
    // A real press and release at the centre of the named item, through the window.
    void Tap(const QString& name);
    void Tap(QQuickItem* item);
    void TapAt(QPointF windowPoint);
    // A point of the item that a finger there would touch: its centre when nothing is drawn over
    // that, else the first such point from its top; the centre when the item is wholly covered.
    QPointF VisiblePoint(QQuickItem* item);
    // The same with a touch screen's finger instead of the mouse.
    void TouchTap(QQuickItem* item);
    void PressKey(Qt::Key key);

    // Saves the window as build/screenshots/<suite>.<test>/<name>.png and returns the file.
    QString Screenshot(const QString& name);
    // Lays out every item now, as a frame would before drawing.
    void Polish();

  private:
    bool CheckTappable(QQuickItem* item, QPointF windowPoint);

    LogGuard log;
    QTemporaryDir dataDir;
    QString dataFolder;
    std::unique_ptr<Platform::Runtime> runtime;
};

}  // namespace Tav::Testing
