#include "services/layout/ScreenFacts.h"

#include <array>

#include "platform/Device.h"
#include "platform/Runtime.h"

namespace Tav::Services {

namespace {

// Upper bounds of the portrait shapes, tried in this order with a strict comparison.
struct RatioBound {
    float below;
    RatioCategory category;
};
constexpr std::array<RatioBound, 5> kPortraitBounds{{
    {0.52f, RatioCategory::ExtraTall},
    {0.6f, RatioCategory::Ratio9x16},
    {0.64f, RatioCategory::Ratio10x16},
    {0.7f, RatioCategory::Ratio2x3},
    {0.76f, RatioCategory::Ratio3x4},
}};
constexpr float kLandscapeAbove = 1.0f;

constexpr std::array<const char*, kRatioCategoryCount> kRatioNames{"unknown", "9:16",      "10:16",     "2:3",
                                                                   "3:4",     "landscape", "extra-tall"};

}  // namespace

QString RatioCategoryName(RatioCategory category) {
    return QString::fromLatin1(kRatioNames[static_cast<std::size_t>(category)]);
}

std::optional<RatioCategory> RatioCategoryFromName(const QString& name) {
    for (int index = 0; index < kRatioCategoryCount; ++index) {
        if (name == QLatin1String(kRatioNames[static_cast<std::size_t>(index)])) {
            return static_cast<RatioCategory>(index);
        }
    }
    return std::nullopt;
}

ScreenFacts ScreenFacts::FromDevice(const Platform::Device& device) {
    return {device.WindowSize()};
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
    return ratio > kLandscapeAbove ? RatioCategory::Landscape : RatioCategory::Unknown;
}

}  // namespace Tav::Services
