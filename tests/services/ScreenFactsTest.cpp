/*
 * Checks what is derived from the window size, the display size and the pixel density: the ratio
 * category, the device category and the phone or tablet names of assets. The ratio comes from the
 * window alone, while the device category comes from the display and its density. Most tests fill
 * in a ScreenFacts by hand; the last one starts an app on a fake device and reads the current
 * facts.
 */
#include <gtest/gtest.h>

#include "harness/AppHarness.h"
#include "harness/FakeDevice.h"
#include "services/layout/ScreenFacts.h"

namespace Tav::Services {
namespace {

// Only the window matters for the ratio, so the display is left unset and the density zero.
ScreenFacts Window(int width, int height) {
    return {QSize(width, height), {}, 0};
}

// The window is the same in each case, so a difference in category can only come from the display
// and the density.
ScreenFacts Display(int width, int height, float density) {
    return {QSize(1080, 1920), QSize(width, height), density};
}

TEST(ScreenFactsTest, RatioCategoriesFollowTheWindowsShape) {
    struct Case {
        int width;
        int height;
        RatioCategory expected;
    };
    // The ratio is width divided by height. Values such as 0.76 and 0.9 lie between 3:4 and square
    // and have no category; landscape begins only where the width exceeds the height.
    const Case cases[] = {
        {1080, 1920, RatioCategory::Ratio9x16},   // 0.5625
        {1200, 1920, RatioCategory::Ratio10x16},  // 0.625
        {1440, 2160, RatioCategory::Ratio2x3},    // 0.667
        {1536, 2048, RatioCategory::Ratio3x4},    // 0.75
        {1125, 2436, RatioCategory::ExtraTall},   // 0.462
        {390, 844, RatioCategory::ExtraTall},     // 0.462: the tests' own phone
        {2048, 1536, RatioCategory::Landscape},
        {1920, 1080, RatioCategory::Landscape},  // a phone on its side too
        {844, 390, RatioCategory::Landscape},
        {52, 100, RatioCategory::Ratio9x16},  // the bounds are strict: 0.52 is not extra tall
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

TEST(ScreenFactsTest, DeviceCategoryComesFromTheDisplaysDiagonalInInches) {
    struct Case {
        ScreenFacts facts;
        DeviceCategory expected;
    };
    // The diagonal in pixels is divided by the density: 1536 by 2048 gives 2560, and 2560 / 264 is
    // about 9.7 inches. With no density the division gives infinity, which is above the phone
    // limit. With no size either it is 0 / 0, and as comparisons with NaN are false, neither phone
    // nor tablet is chosen.
    const Case cases[] = {
        {Display(1080, 1920, 440), DeviceCategory::Phone},   // about 5 inches
        {Display(1536, 2048, 264), DeviceCategory::Tablet},  // 9.7 inches
        {Display(699, 0, 100), DeviceCategory::Phone},       // exactly 6.99 is still a phone
        {Display(700, 0, 100), DeviceCategory::Tablet},
        {Display(1080, 1920, 0), DeviceCategory::Tablet},  // no density: an infinite diagonal
        {Display(0, 0, 0), DeviceCategory::Unknown},       // nothing known: not a number
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.facts.Category(), test.expected)
            << test.facts.display.width() << "x" << test.facts.display.height() << "@" << test.facts.density;
    }
    const ScreenFacts phone = Display(1080, 1920, 440);
    // The diagonal of 1080 by 1920 is about 2203 pixels, and 2203 / 440 is about 5.007, so the
    // tolerance is needed.
    EXPECT_NEAR(phone.PhysicalDiagonal(), 5.0, 0.01);
    EXPECT_NEAR(phone.PhysicalSize().width(), 1080.0 / 440.0, 1e-4);
    EXPECT_NEAR(phone.PhysicalSize().height(), 1920.0 / 440.0, 1e-4);
    EXPECT_NEAR(Display(1536, 2048, 264).PhysicalDiagonal(), 9.7, 0.01);
    // The window's shape plays no part: a phone on its side is still a phone.
    EXPECT_EQ((ScreenFacts{QSize(1920, 1080), QSize(1080, 1920), 440}.Category()), DeviceCategory::Phone);
}

TEST(ScreenFactsTest, OnlyAPhoneGetsThePhoneVariants) {
    const ScreenFacts phone = Display(1080, 1920, 440);
    EXPECT_TRUE(phone.IsPhoneStyleScreen());
    // The variant appears twice in a template path, as a folder before the name and as a suffix
    // after it, while a plain asset path only takes the suffix.
    EXPECT_EQ(phone.DeviceDependentTemplateLoadPath("Prefabs/Menu", "Options"),
              "Prefabs/Menu/Phone/Options_phone");
    EXPECT_EQ(phone.AppendDeviceDependentSuffix("Sprites/Board"), "Sprites/Board_phone");
    // The second display is of unknown category. It still gets the tablet names, so there are two
    // variants for three categories.
    for (const ScreenFacts& other : {Display(1536, 2048, 264), Display(0, 0, 0)}) {
        EXPECT_FALSE(other.IsPhoneStyleScreen());
        EXPECT_EQ(other.DeviceDependentTemplateLoadPath("Prefabs/Menu", "Options"),
                  "Prefabs/Menu/Tablet/Options_tablet");
        EXPECT_EQ(other.AppendDeviceDependentSuffix("Sprites/Board"), "Sprites/Board_tablet");
    }
}

TEST(ScreenFactsTest, TheCurrentFactsAreThoseThePlatformReports) {
    Testing::AppHarness::Options options;
    options.window = QSize(1024, 768);
    // The device reports a window of 2048 by 1536 while the app is opened at 1024 by 768. The
    // facts must show the device's numbers, not the size asked for.
    options.device = [](QQuickWindow&) {
        return std::make_unique<Testing::FakeDevice>(QSize(2048, 1536), QSize(1536, 2048), 264.0f);
    };
    Testing::AppHarness tablet(options);
    // Current takes no argument and reads from the running platform, so the app above has to exist
    // first.
    const ScreenFacts facts = ScreenFacts::Current();
    EXPECT_EQ(facts.window, QSize(2048, 1536));
    EXPECT_EQ(facts.display, QSize(1536, 2048));
    EXPECT_FLOAT_EQ(facts.density, 264.0f);
    EXPECT_EQ(facts.Ratio(), RatioCategory::Landscape);
    EXPECT_EQ(facts.Category(), DeviceCategory::Tablet);
}

}  // namespace
}  // namespace Tav::Services
