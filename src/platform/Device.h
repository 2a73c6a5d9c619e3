#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <Qt>

namespace Tav::Platform {

// The screen the app runs on, as the platform reports it. The app asks afresh each time, so a
// rotation or a window dragged to another display shows at the next question.
class Device {
  public:
    virtual ~Device() = default;

    // The surface the app draws on; turns with the orientation.
    virtual QSize WindowSize() const = 0;
    // The display's current mode, in pixels.
    virtual QSize DisplayResolution() const = 0;
    // Dots per inch of the display; 0 when the platform does not know.
    virtual float Density() const = 0;
    // The orientations the screen may turn to from now on.
    virtual void AllowOrientations(Qt::ScreenOrientations orientations) = 0;
};

// The desktop's device: the window stands in for the phone or tablet and the display is the
// monitor it is on. A desktop window cannot be held to an orientation, so the allowed ones change
// nothing: the window's shape (`--window WxH`) is the orientation.
class WindowDevice final : public Device {
  public:
    explicit WindowDevice(QQuickWindow& window);

    QSize WindowSize() const override;
    QSize DisplayResolution() const override;
    float Density() const override;
    void AllowOrientations(Qt::ScreenOrientations /*orientations*/) override {}

  private:
    QPointer<QQuickWindow> window;
};

}  // namespace Tav::Platform
