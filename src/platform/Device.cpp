/*
 * Answers from the window and its current screen at each call, with an empty size or zero density
 * when either is gone.
 */
#include "platform/Device.h"

#include <QScreen>

namespace Tav::Platform {

WindowDevice::WindowDevice(QQuickWindow& shown) : window(&shown) {}

QSize WindowDevice::WindowSize() const {
    return window ? window->size() : QSize();
}

QSize WindowDevice::DisplayResolution() const {
    const QScreen* screen = window ? window->screen() : nullptr;
    // QScreen reports device-independent pixels: 1280x720 at ratio 1.5 gives 1920x1080.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

float WindowDevice::Density() const {
    const QScreen* screen = window ? window->screen() : nullptr;
    return screen ? static_cast<float>(screen->physicalDotsPerInch()) : 0.0f;
}

}  // namespace Tav::Platform
