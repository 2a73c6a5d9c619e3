#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/AppHarness.h"
#include "services/layout/ScreenFacts.h"

namespace Tav::Services {
namespace {

ScreenFacts Window(int width, int height) {
    return {QSize(width, height), QSize(width, height), 0};
}

TEST(ScreenFactsTest, RatioCategoriesFollowTheWindowsShape) {
    struct Case {
        int width;
        int height;
        RatioCategory expected;
    };
    const Case cases[] = {
        {1080, 1920, RatioCategory::Ratio9x16},   // 0.5625
        {1200, 1920, RatioCategory::Ratio10x16},  // 0.625
        {1440, 2160, RatioCategory::Ratio2x3},    // 0.667
        {1536, 2048, RatioCategory::Ratio3x4},    // 0.75
        {1125, 2436, RatioCategory::ExtraTall},   // 0.462
        {2048, 1536, RatioCategory::Landscape},
        {1920, 1080, RatioCategory::Landscape},  // a phone on its side too
        {52, 100, RatioCategory::Ratio9x16},     // the bounds are strict: 0.52 is not extra tall
        {60, 100, RatioCategory::Ratio10x16},
        {76, 100, RatioCategory::Unknown},
        {900, 1000, RatioCategory::Unknown},
        {1000, 1000, RatioCategory::Unknown},  // square is not landscape
        {0, 0, RatioCategory::Unknown},        // no window yet
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Window(test.width, test.height).Ratio(), test.expected) << test.width << "x" << test.height;
    }
}

TEST(ScreenFactsTest, DeviceCategoryComesFromTheDiagonalInInches) {
    struct Case {
        QSize display;
        float dpi;
        DeviceCategory expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{1080, 1920}, 440, DeviceCategory::Phone},   // about 5 inches
        {{1536, 2048}, 264, DeviceCategory::Tablet},  // 9.7 inches
        {{699, 0}, 100, DeviceCategory::Phone},       // exactly 6.99 is still a phone
        {{700, 0}, 100, DeviceCategory::Tablet},
        {{1080, 1920}, 0, DeviceCategory::Tablet},  // no density: an infinite diagonal
        {{0, 0}, 0, DeviceCategory::Unknown},       // nothing known: not a number
        {{1080, 1920}, nan, DeviceCategory::Unknown},
    };
    for (const Case& test : cases) {
        const ScreenFacts facts{test.display, test.display, test.dpi};
        EXPECT_EQ(facts.Category(), test.expected) << test.display.width() << "x" << test.display.height();
    }
    const ScreenFacts phone{{1080, 1920}, {1080, 1920}, 440};
    EXPECT_NEAR(phone.PhysicalDiagonal(), 5.0, 0.01);
    EXPECT_NEAR(phone.PhysicalSize().width(), 1080.0 / 440.0, 1e-4);
    EXPECT_TRUE(phone.IsPhoneStyle());
}

TEST(ScreenFactsTest, ThePlatformsWindowsStandForAPhoneAndATablet) {
    Testing::AppHarness phone;
    EXPECT_EQ(ScreenFacts::Current().Category(), DeviceCategory::Phone);
    EXPECT_NE(ScreenFacts::Current().Ratio(), RatioCategory::Landscape);
}

TEST(ScreenFactsTest, LandscapeWindowIsATablet) {
    Testing::AppHarness::Options options;
    options.window = QSize(1024, 768);
    Testing::AppHarness tablet(options);
    EXPECT_EQ(ScreenFacts::Current().Category(), DeviceCategory::Tablet);
    EXPECT_EQ(ScreenFacts::Current().Ratio(), RatioCategory::Landscape);
}

TEST(ScreenFactsTest, DeviceDependentPathsGiveEveryNonPhoneTheTabletVariant) {
    EXPECT_EQ(DeviceDependentTemplatePath("Prefabs/Menu", "Options", DeviceCategory::Phone),
              "Prefabs/Menu/Phone/Options_phone");
    for (DeviceCategory other : {DeviceCategory::Tablet, DeviceCategory::Unknown, DeviceCategory::Phablet}) {
        EXPECT_EQ(DeviceDependentTemplatePath("Prefabs/Menu", "Options", other),
                  "Prefabs/Menu/Tablet/Options_tablet");
        EXPECT_EQ(AppendDeviceDependentSuffix("Sprites/Board", other), "Sprites/Board_tablet");
    }
    EXPECT_EQ(AppendDeviceDependentSuffix("Sprites/Board", DeviceCategory::Phone), "Sprites/Board_phone");
}

TEST(ScreenFactsTest, RatioNamesReadBack) {
    for (int index = 0; index < kRatioCategoryCount; ++index) {
        const auto category = static_cast<RatioCategory>(index);
        EXPECT_EQ(RatioCategoryFromName(RatioCategoryName(category)), category);
    }
    EXPECT_FALSE(RatioCategoryFromName("16:9"));
}

}  // namespace
}  // namespace Tav::Services
