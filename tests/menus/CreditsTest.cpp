// The credits page: it rolls to its end by itself, a finger holds it, and each visit counts.
#include <gtest/gtest.h>

#include <QTest>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "menus/CreditsRoll.h"
#include "menus/MenuLogic.h"
#include "menus/achievements/AchievementKeeper.h"
#include "platform/ItemTools.h"
#include "platform/SceneIds.h"

namespace Tav::Menus {
namespace {

using Testing::AppHarness;

struct CreditsPage {
    AppHarness app;
    MenuLogic* menu = nullptr;
    QQuickItem* scroll = nullptr;

    explicit CreditsPage(QSize window) : app(Options(window)) {
        app.StepFrames(2);
        menu = MenuLogic::Instance();
        menu->GoTo("Credits");
        app.StepFrames(2);
        scroll = app.Find("creditsScroll");
    }
    static AppHarness::Options Options(QSize window) {
        AppHarness::Options options;
        options.wire = App::Wire;
        options.scene = Platform::kMenuScene;
        options.window = window;
        return options;
    }
    double At() const { return scroll->property("contentY").toDouble(); }
    double Bottom() const { return scroll->property("contentHeight").toDouble() - scroll->height(); }
    QPoint Centre() const { return Platform::SceneCentre(scroll).toPoint(); }
};

class Credits : public ::testing::TestWithParam<QSize> {};

TEST_P(Credits, RollToTheirEndAndStopThere) {
    CreditsPage page(GetParam());
    ASSERT_NE(page.scroll, nullptr);
    ASSERT_GT(page.Bottom(), 0) << "the credits are longer than their sheet";
    page.app.Step(1.0);
    EXPECT_GT(page.At(), 0) << "they roll by themselves";
    double highest = 0;
    for (int second = 0; second < 40; ++second) {
        page.app.Step(0.5);
        highest = std::max(highest, page.At());
    }
    EXPECT_LE(highest, page.Bottom() + 0.5) << "never past the last line";
    EXPECT_NEAR(page.At(), page.Bottom(), 0.5);
    page.app.Screenshot("end");
    // Once at the end they stay: taken back up by hand, they do not roll again.
    page.scroll->setProperty("contentY", 0.0);
    page.app.Step(2.0);
    EXPECT_EQ(page.At(), 0);
}

TEST_P(Credits, AFingerHoldsThemAndTheyRollOnHalfASecondAfterItLetsGo) {
    CreditsPage page(GetParam());
    QQuickWindow& window = page.app.Window();
    page.app.Step(1.0);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, page.Centre());
    page.app.Step(0.1);
    const double held = page.At();
    page.app.Step(1.0);
    // Letting go may settle the page on a whole pixel; rolling would move it tens of pixels.
    constexpr double kSettle = 1.0;
    EXPECT_NEAR(page.At(), held, kSettle) << "held while touched";
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, page.Centre());
    page.app.Step(0.3);
    EXPECT_NEAR(page.At(), held, kSettle) << "still waiting";
    // A second touch while it waits starts the wait again.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, page.Centre());
    page.app.Step(0.35);
    EXPECT_NEAR(page.At(), held, kSettle);
    page.app.Step(2.0);
    EXPECT_GT(page.At(), held + kSettle) << "rolling on from where the finger left it";
}

// A tall phone's sheet holds the credits whole; these two must roll.
INSTANTIATE_TEST_SUITE_P(Shapes, Credits, ::testing::Values(QSize(720, 1280), QSize(1024, 768)),
                         [](const auto& shape) {
                             return shape.param.width() < shape.param.height() ? "Portrait" : "Landscape";
                         });

TEST(CreditsVisits, EachVisitCounts) {
    CreditsPage page(QSize(390, 844));
    page.menu->GoTo("MainScreen");
    page.app.StepFrames(2);
    page.menu->GoTo("Credits");
    page.app.StepFrames(2);
    EXPECT_EQ(AchievementKeeper::Instance()->Progress(AchievementIds::PRESS_F), 2)
        << "a visit after the first still counts";
}

}  // namespace
}  // namespace Tav::Menus
