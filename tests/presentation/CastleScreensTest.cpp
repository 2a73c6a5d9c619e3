#include <gtest/gtest.h>

#include "MatchSceneFixture.h"

namespace Tav::Testing {
namespace {

// Every castle, risen, at phone, tablet and desktop windows: pictures to look at, and a check
// that each layout's castle stays inside its holder.
class CastleScreensTest : public ::testing::TestWithParam<int> {};

int SeatsFor(int layoutId) {
    constexpr int kBaseLayout3P = 13;
    constexpr int kBaseLayout4P = 14;
    return layoutId == kBaseLayout4P ? 4 : layoutId == kBaseLayout3P ? 3 : 2;
}

TEST_P(CastleScreensTest, CastleFitsItsHolderInBothOrientations) {
    const int layoutId = GetParam();
    for (const QSize window : {QSize(390, 844), QSize(720, 1280), QSize(1024, 768), QSize(1920, 1080)}) {
        auto app = OpenMatchScene(layoutId, SeatsFor(layoutId), window);
        auto& castle = PreviewOf(*app).Castle();
        ASSERT_TRUE(app->RunToEnd(PreviewOf(*app).Build(), 10));
        app->Step(0.3);
        auto* holder = app->Find("castleHolder");
        const QRectF drawn = castle.Castle()->mapRectToItem(holder, castle.Castle()->boundingRect());
        EXPECT_GE(drawn.left(), -1);
        EXPECT_GE(drawn.top(), -1);
        EXPECT_LE(drawn.right(), holder->width() + 1);
        EXPECT_LE(drawn.bottom(), holder->height() + 1);
        app->Screenshot(
            QStringLiteral("castle_%1_%2x%3").arg(layoutId).arg(window.width()).arg(window.height()));
    }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, CastleScreensTest, ::testing::Range(0, 15));

}  // namespace
}  // namespace Tav::Testing
