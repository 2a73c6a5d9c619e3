#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

namespace Tav::Platform {
class Device;
}

namespace Tav::Services {

// What kind of device the app runs on, from the display's diagonal. Only unknown, phone and tablet
// come out of Category(); phablet and desktop count as not a phone for the variant paths.
enum class DeviceCategory : int {
    Unknown = 0,
    Phone = 1,
    Phablet = 2,
    Tablet = 3,
    Desktop = 4,
};

// The shape of the window, width over height.
enum class RatioCategory : int {
    Unknown = 0,
    Ratio9x16 = 1,
    Ratio10x16 = 2,
    Ratio2x3 = 3,
    Ratio3x4 = 4,
    Landscape = 5,
    ExtraTall = 6,  // taller than 9:16: phones whose screen runs round the camera
};

// The screen as the app sees it: the window (turns with the orientation), the display's resolution
// and its density. Current() reads the platform afresh on each call; a plain value otherwise, so
// every screen can be tried in a test.
struct ScreenFacts {
    // Above this diagonal a device counts as a tablet (the float value, compared strictly).
    static constexpr float kTabletDiagonalInches = 6.99f;

    QSize window;
    QSize display;
    float density = 0;  // dots per inch; 0 when the platform does not know

    static ScreenFacts FromDevice(const Platform::Device& device);
    // The running platform's device.
    static ScreenFacts Current();

    float Aspect() const;
    RatioCategory Ratio() const;
    bool IsLandscape() const { return Ratio() == RatioCategory::Landscape; }

    QSizeF PhysicalSize() const;  // inches
    float PhysicalDiagonal() const;
    // Phone or tablet by the diagonal; logs the diagonal, and "TABLET" for a tablet.
    DeviceCategory Category() const;
    bool IsPhoneStyleScreen() const;

    // The phone or tablet variant of a template or asset: a phone gets the phone one, every other
    // category (unknown included) the tablet one.
    QString DeviceDependentTemplateLoadPath(const QString& commonPath, const QString& namePrefix) const;
    QString AppendDeviceDependentSuffix(const QString& path) const;
};

}  // namespace Tav::Services
