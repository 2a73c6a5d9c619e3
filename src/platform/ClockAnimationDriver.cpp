#include "platform/ClockAnimationDriver.h"

#include <cmath>

#include "platform/Clock.h"

namespace Tav::Platform {

namespace {
qint64 Milliseconds(double seconds) {
    return std::llround(seconds * 1000.0);
}
}  // namespace

ClockAnimationDriver::ClockAnimationDriver(Clock& owner) : clock(owner) {
    // Qt adds elapsed() to the time at which it started the driver, so count from the start.
    connect(this, &QAnimationDriver::started, this,
            [this] { startMilliseconds = Milliseconds(clock.Time()); });
    install();
    keepAlive.start();
}

ClockAnimationDriver::~ClockAnimationDriver() {
    keepAlive.stop();
    uninstall();
}

qint64 ClockAnimationDriver::elapsed() const {
    return Milliseconds(clock.Time()) - startMilliseconds;
}

void ClockAnimationDriver::Tick() {
    if (isRunning()) {
        advance();
    }
}

}  // namespace Tav::Platform
