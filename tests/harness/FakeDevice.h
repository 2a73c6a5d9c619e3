#pragma once

#include <QSize>
#include <optional>

#include "platform/Device.h"

namespace Tav::Testing {

// A phone or tablet for a test: the window, display and density it is told, and the orientations
// the app allowed, kept for the test to read.
struct FakeDevice final : Platform::Device {
    FakeDevice(QSize windowSize, QSize displayResolution, float dotsPerInch)
        : window(windowSize), display(displayResolution), density(dotsPerInch) {}

    QSize WindowSize() const override { return window; }
    QSize DisplayResolution() const override { return display; }
    float Density() const override { return density; }
    void AllowOrientations(Qt::ScreenOrientations orientations) override { allowed = orientations; }

    QSize window;
    QSize display;
    float density;
    std::optional<Qt::ScreenOrientations> allowed;  // nothing until the app asks
};

}  // namespace Tav::Testing
