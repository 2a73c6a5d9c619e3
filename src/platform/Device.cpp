#include "platform/Device.h"

#include <cmath>

namespace Tav::Platform {

Device::Device(QQuickWindow& shown) : window(&shown) {}

QSize Device::WindowSize() const {
    return window ? window->size() : QSize();
}

bool Device::IsPortrait() const {
    const QSize size = WindowSize();
    return size.height() > size.width();
}

float Device::Dpi() const {
    const QSize size = WindowSize();
    const double diagonalPixels = std::hypot(size.width(), size.height());
    return static_cast<float>(diagonalPixels / (IsPortrait() ? kPhoneDiagonalInches : kTabletDiagonalInches));
}

}  // namespace Tav::Platform
