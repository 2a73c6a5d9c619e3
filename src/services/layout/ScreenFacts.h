#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace Tav::Platform {
class Device;
}

namespace Tav::Services {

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

// The screen as the layouts see it: the window, which changes with orientation. A plain value,
// so every shape can be tried in a test.
struct ScreenFacts {
    QSize window;

    static ScreenFacts FromDevice(const Platform::Device& device);
    // The running platform's device.
    static ScreenFacts Current();

    float Aspect() const;
    RatioCategory Ratio() const;
};

}  // namespace Tav::Services
