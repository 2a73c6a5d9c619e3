#include <gtest/gtest.h>

#include "harness/AppHarness.h"
#include "services/layout/ScreenFacts.h"

namespace Tav::Services {
namespace {

ScreenFacts Window(int width, int height) {
    return {QSize(width, height)};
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

TEST(ScreenFactsTest, TheCurrentFactsAreThoseOfTheWindow) {
    {
        Testing::AppHarness phone;
        EXPECT_NE(ScreenFacts::Current().Ratio(), RatioCategory::Landscape);
    }
    Testing::AppHarness::Options options;
    options.window = QSize(1024, 768);
    Testing::AppHarness tablet(options);
    EXPECT_EQ(ScreenFacts::Current().Ratio(), RatioCategory::Landscape);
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
