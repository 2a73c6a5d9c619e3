#include "platform/Device.h"

namespace Tav::Platform {

Device::Device(QQuickWindow& shown) : window(&shown) {}

QSize Device::WindowSize() const {
    return window ? window->size() : QSize();
}

bool Device::IsPortrait() const {
    const QSize size = WindowSize();
    return size.height() > size.width();
}

}  // namespace Tav::Platform
