#include "platform/Clock.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>

#include "platform/ClockAnimationDriver.h"

namespace Tav::Platform {

namespace {
Clock* current = nullptr;
constexpr int kTimerMilliseconds = 16;
}  // namespace

Clock::Clock(ClockMode clockMode, QObject* parent) : QObject(parent), mode(clockMode) {
    Q_ASSERT_X(current == nullptr, "Clock", "one clock per app");
    current = this;
    if (mode == ClockMode::RealTime) {
        frameTimer.setTimerType(Qt::PreciseTimer);
        frameTimer.setInterval(kTimerMilliseconds);
        connect(&frameTimer, &QTimer::timeout, this, &Clock::OnTimer);
        wallClock.start();
        frameTimer.start();
    }
}

Clock::~Clock() {
    driver.reset();
    if (current == this) {
        current = nullptr;
    }
}

Clock* Clock::Current() {
    return current;
}

void Clock::InstallAnimationDriver() {
    driver.reset();
    driver = std::make_unique<ClockAnimationDriver>(*this);
}

double Clock::UnscaledNow() const {
    if (mode != ClockMode::RealTime) {
        return unscaledTime;
    }
    // Clamped as the next frame will clamp it, so the next frame's time is never behind this one.
    const double sinceFrame = static_cast<double>(wallClock.nsecsElapsed()) * 1e-9 - lastWallSeconds;
    return unscaledTime + std::clamp(sinceFrame, 0.0, kMaxFrameSeconds);
}

void Clock::SetTimeScale(double scale) {
    scale = std::max(0.0, scale);
    if (scale == timeScale) {
        return;
    }
    timeScale = scale;
}

void Clock::AdvanceFrame(double unscaledSeconds) {
    unscaledDelta = std::clamp(unscaledSeconds, 0.0, kMaxFrameSeconds);
    scaledDelta = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    scaledTime += scaledDelta;
    ++frameCount;
    emit Update();
    emit LateUpdate();
    if (driver) {
        // Qt Quick registers a started animation through queued calls; deliver them now, so a clip
        // started in this frame moves in this frame, in step with a routine that waits for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        driver->Tick();
    }
}

void Clock::OnTimer() {
    const double now = static_cast<double>(wallClock.nsecsElapsed()) * 1e-9;
    const double delta = now - lastWallSeconds;
    lastWallSeconds = now;
    AdvanceFrame(delta);
}

}  // namespace Tav::Platform
