#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QSize>

namespace Tav::Platform {

// The phone or tablet the window stands in for. The window is the whole device: its size is the
// display resolution, and the density is the one that gives a typical phone (portrait window)
// or tablet (landscape window) its diagonal, so size-based device categories come out right.
class Device {
  public:
    static constexpr double kPhoneDiagonalInches = 6.1;
    static constexpr double kTabletDiagonalInches = 9.7;

    explicit Device(QQuickWindow& window);

    QSize WindowSize() const;
    QSize DisplayResolution() const { return WindowSize(); }
    float Dpi() const;
    bool IsPortrait() const;

  private:
    QPointer<QQuickWindow> window;
};

}  // namespace Tav::Platform
