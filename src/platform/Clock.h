#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

namespace Tav::Platform {

class ClockAnimationDriver;

enum class ClockMode {
    RealTime,  // frames follow the wall clock (the app)
    Stepped,   // frames advance only when a test steps them
};

// The one clock of the app. Every frame it advances scaled and unscaled time, then runs the update
// phase (routines, movers), the late phase (animators) and finally every Qt Quick animation through
// its animation driver, so routines and QML clips share the time scale.
class Clock : public QObject {
    Q_OBJECT
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // A stall (a debugger, a slow load) must not fast-forward a sequence by seconds in one frame.
    static constexpr double kMaxFrameSeconds = 0.1;

    explicit Clock(ClockMode mode, QObject* parent = nullptr);
    ~Clock() override;

    // The live clock; every app has exactly one.
    static Clock* Current();

    // Drives Qt Quick animations from now on. Call after the first window exists: the render loop
    // installs a driver of its own when it is created.
    void InstallAnimationDriver();

    ClockMode Mode() const { return mode; }
    double Time() const { return scaledTime; }
    double UnscaledTime() const { return unscaledTime; }
    // Unscaled time at this instant: between two frames of the real-time mode it includes the wall
    // time since the last frame, so a wait counted from it never ends before its length has passed.
    double UnscaledNow() const;
    double DeltaTime() const { return scaledDelta; }
    double UnscaledDeltaTime() const { return unscaledDelta; }
    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale);
    qint64 FrameCount() const { return frameCount; }

    // One frame of the given wall time. Stepped mode calls it from tests; real-time mode from its timer.
    void AdvanceFrame(double unscaledSeconds = kFrameSeconds);

  signals:
    void Update();
    void LateUpdate();

  private:
    void OnTimer();

    ClockMode mode;
    double scaledTime = 0;
    double unscaledTime = 0;
    double scaledDelta = 0;
    double unscaledDelta = 0;
    double timeScale = 1;
    qint64 frameCount = 0;
    QTimer frameTimer;
    QElapsedTimer wallClock;
    double lastWallSeconds = 0;
    std::unique_ptr<ClockAnimationDriver> driver;
};

}  // namespace Tav::Platform
