/*
 * Turns window size, display size and density into the categories that choose layouts and asset
 * variants. The window alone decides the ratio category, while display and density alone decide
 * between phone and tablet, so the two can change independently. Derived values are worked out
 * from the fields on each call and are not cached.
 */
#include "services/layout/ScreenFacts.h"

#include <QLoggingCategory>
#include <array>
#include <cmath>

#include "platform/Device.h"
#include "platform/Runtime.h"

namespace Tav::Services {

namespace {

Q_LOGGING_CATEGORY(LogScreen, "tav.screen")

// Upper bounds of the portrait shapes, tried in this order with a strict comparison.
struct RatioBound {
    float below;
    RatioCategory category;
};
// The bounds must rise, since the first one above the ratio wins. A 1080 by 1920 window gives
// 0.5625, which is not below 0.52 but is below 0.6, so Ratio9x16; exactly 0.6 moves on to
// Ratio10x16.
constexpr std::array<RatioBound, 5> kPortraitBounds{{
    {0.52f, RatioCategory::ExtraTall},
    {0.6f, RatioCategory::Ratio9x16},
    {0.64f, RatioCategory::Ratio10x16},
    {0.7f, RatioCategory::Ratio2x3},
    {0.76f, RatioCategory::Ratio3x4},
}};
constexpr float kLandscapeAbove = 1.0f;

}  // namespace

ScreenFacts ScreenFacts::FromDevice(const Platform::Device& device) {
    return {device.WindowSize(), device.DisplayResolution(), device.Density()};
}

ScreenFacts ScreenFacts::Current() {
    return FromDevice(Platform::Runtime::Instance()->GetDevice());
}

float ScreenFacts::Aspect() const {
    return static_cast<float>(window.width()) / static_cast<float>(window.height());
}

RatioCategory ScreenFacts::Ratio() const {
    const float ratio = Aspect();
    for (const RatioBound& bound : kPortraitBounds) {
        if (ratio < bound.below) {
            return bound.category;
        }
    }
    // Ratios from 0.76 up to and including 1 match nothing, so a square window is Unknown. A 0 by
    // 0 window gives not a number, which fails each comparison and also ends as Unknown.
    return ratio > kLandscapeAbove ? RatioCategory::Landscape : RatioCategory::Unknown;
}

QSizeF ScreenFacts::PhysicalSize() const {
    return {static_cast<double>(static_cast<float>(display.width()) / density),
            static_cast<double>(static_cast<float>(display.height()) / density)};
}

float ScreenFacts::PhysicalDiagonal() const {
    // For example, 1080 by 1920 pixels at 400 dots per inch is 2.7 by 4.8 inches, a diagonal of
    // about 5.5 and therefore a phone.
    const float width = static_cast<float>(display.width()) / density;
    const float height = static_cast<float>(display.height()) / density;
    return std::sqrt(height * height + width * width);
}

DeviceCategory ScreenFacts::Category() const {
    const float diagonal = PhysicalDiagonal();
    qCInfo(LogScreen).noquote() << QString::number(diagonal);
    // A positive display size with density 0 divides to infinity, which counts as a tablet here.
    if (diagonal > kTabletDiagonalInches) {
        qCInfo(LogScreen) << "TABLET";
        return DeviceCategory::Tablet;
    }
    // Zero, or not a number when neither the size nor the density is known.
    return diagonal > 0 ? DeviceCategory::Phone : DeviceCategory::Unknown;
}

bool ScreenFacts::IsPhoneStyleScreen() const {
    // Kept in a local because each call to Category() writes to the log.
    const DeviceCategory category = Category();
    return category == DeviceCategory::Phone || category == DeviceCategory::Phablet;
}

QString ScreenFacts::DeviceDependentTemplateLoadPath(const QString& commonPath,
                                                     const QString& namePrefix) const {
    if (Category() == DeviceCategory::Phone) {
        return commonPath + QStringLiteral("/Phone/") + namePrefix + QStringLiteral("_phone");
    }
    return commonPath + QStringLiteral("/Tablet/") + namePrefix + QStringLiteral("_tablet");
}

QString ScreenFacts::AppendDeviceDependentSuffix(const QString& path) const {
    return path +
           (Category() == DeviceCategory::Phone ? QStringLiteral("_phone") : QStringLiteral("_tablet"));
}

}  // namespace Tav::Services
