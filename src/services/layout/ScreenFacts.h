#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace Tav::Platform {
class Device;
}

namespace Tav::Services {

// What kind of device the app runs on, from the display's diagonal in inches.
enum class DeviceCategory : int {
    Unknown = 0,
    Phone = 1,
    Phablet = 2,
    Tablet = 3,
    Desktop = 4,
};

// The shape of the window, width over height. The numbers are kept in layout files; do not change them.
enum class RatioCategory : int {
    Unknown = 0,
    Ratio9x16 = 1,
    Ratio10x16 = 2,
    Ratio2x3 = 3,
    Ratio3x4 = 4,
    Landscape = 5,
    ExtraTall = 6,  // taller than 9:16: phones whose screen runs round the camera
};

inline constexpr int kRatioCategoryCount = 7;

// "9:16", "landscape" ...: the names the layout files use.
QString RatioCategoryName(RatioCategory category);
std::optional<RatioCategory> RatioCategoryFromName(const QString& name);

// The screen as the layouts see it: the window (changes with orientation), the display's
// resolution and its density. Plain values, so every category can be tried in a test.
struct ScreenFacts {
    // Above this diagonal a device counts as a tablet (the float value, compared strictly).
    static constexpr float kTabletDiagonalInches = 6.99f;

    QSize window;
    QSize display;
    float dpi = 0;  // 0 when the platform does not know

    static ScreenFacts FromDevice(const Platform::Device& device);
    // The running platform's device.
    static ScreenFacts Current();

    float Aspect() const;
    QSizeF PhysicalSize() const;  // inches
    float PhysicalDiagonal() const;
    DeviceCategory Category() const;
    RatioCategory Ratio() const;
    bool IsPhoneStyle() const;
};

// Phone or tablet variant of a template or asset: a phone gets the phone one, everything else
// (unknown included) the tablet one.
QString DeviceDependentTemplatePath(const QString& commonPath, const QString& namePrefix,
                                    DeviceCategory category);
QString AppendDeviceDependentSuffix(const QString& path, DeviceCategory category);

}  // namespace Tav::Services
