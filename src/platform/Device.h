#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QSize>

namespace Tav::Platform {

// The phone or tablet the window stands in for: the window is the whole device, and a window
// taller than wide is a phone held upright.
class Device {
  public:
    explicit Device(QQuickWindow& window);

    QSize WindowSize() const;
    bool IsPortrait() const;

  private:
    QPointer<QQuickWindow> window;
};

}  // namespace Tav::Platform
