/*
 * Checks the countdown label of a player: how seconds become text, and when the clock runs,
 * pauses, hides, expires or waits. A clock is loaded with UpdateClock and started with Fire, then
 * the app is stepped by known amounts and the remaining time is compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>

#include "MatchSceneFixture.h"
#include "platform/Clock.h"
#include "presentation/overlays/PlayerClockGraphic.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Testing {
namespace {

using Presentation::PlayerClockGraphic;

TEST(PlayerClockTest, RemainingTimeReadsAsHoursOrWholeDays) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 3725 is 3600 + 2 * 60 + 5. One second below a day still reads as hours; from 86400 on a day
    // number with the given word is used, and exactly one day reads as 2. Negative time is held at
    // zero.
    for (const Case c : {Case{3725, "01:02:05"}, Case{86399, "23:59:59"}, Case{86400, "2 left"},
                         Case{0, "00:00:00"}, Case{-4, "00:00:00"}}) {
        EXPECT_EQ(PlayerClockGraphic::FormatRemaining(c.seconds, "left").toStdString(), c.text) << c.seconds;
    }
}

// Builds a bare text item inside a real match scene, so the clock gets a label, an engine and
// running time without the overlay it normally sits in.
struct ClockFixture {
    std::unique_ptr<AppHarness> app = OpenMatchScene(12, 2);
    QQuickItem* label = nullptr;
    PlayerClockGraphic* clock = nullptr;
    ClockFixture() {
        QQmlComponent text(&app->Runtime().Engine());
        text.setData("import QtQuick\nText { objectName: \"clockLabel\" }", {});
        label = qobject_cast<QQuickItem*>(text.create());
        // Owned by the scene as well as drawn in it, so it goes with the scene.
        label->setParent(app->Find("matchScene"));
        label->setParentItem(app->Find("matchScene"));
        clock = new PlayerClockGraphic(*label);
    }
};

TEST(PlayerClockTest, CountsDownInRealTimeWhateverTheGameSpeed) {
    ClockFixture f;
    f.app->Runtime().GetClock().SetTimeScale(1.5);
    f.clock->UpdateClock(10, false);
    f.clock->Fire();
    EXPECT_TRUE(f.clock->Fired());
    f.app->Step(2.0);
    // Ten minus two real seconds. Were the 1.5 speed applied, three would be gone and 7 left.
    EXPECT_NEAR(f.clock->RemainingSeconds(), 8.0, 0.05);
    // The text drops fractions, so a moment under 8 seconds reads as 07.
    EXPECT_EQ(f.clock->CurrentValue(), "00:00:07");

    f.clock->SetPaused(true);
    f.app->Step(1.0);
    EXPECT_NEAR(f.clock->RemainingSeconds(), 8.0, 0.05) << "a paused clock keeps its time";

    // Hidden is only the label: the clock keeps counting, and reads right when shown again.
    f.clock->SetHidden(true);
    // Fire also ends the pause and goes on from the 8 seconds kept, not from the 10 first loaded.
    f.clock->Fire();
    f.app->Step(1.0);
    EXPECT_TRUE(f.clock->Hidden());
    EXPECT_NEAR(f.clock->RemainingSeconds(), 7.0, 0.05);
    f.clock->SetHidden(false);
    EXPECT_FALSE(f.clock->Hidden());
}

TEST(PlayerClockTest, AnEmptyOrExpiredClockEndsAtOnce) {
    ClockFixture f;
    f.clock->UpdateClock(0, false);
    f.clock->Fire();
    f.app->StepFrames(2);
    EXPECT_FALSE(f.clock->Fired());
    EXPECT_EQ(f.clock->CurrentValue(), "00:00:00");
    // The expired flag wins over the time given: 500 seconds are left, yet the expired text is
    // shown.
    f.clock->UpdateClock(500, true);
    EXPECT_EQ(f.clock->CurrentValue(),
              Services::LocalizationManager::Instance()->Text("PLAYER_TIMER_EXPIRED"));
}

TEST(PlayerClockTest, AStartWhileOutOfTheSceneWaitsForIt) {
    ClockFixture f;
    f.clock->SetObjectActive(false);
    f.clock->UpdateClock(5, false);
    f.clock->Fire();
    f.app->Step(1.0);
    EXPECT_FALSE(f.clock->Fired());
    EXPECT_NEAR(f.clock->RemainingSeconds(), 5.0, 0.01);
    // No second Fire is needed: the earlier one was remembered, and counting starts from the full
    // 5 seconds only now.
    f.clock->SetObjectActive(true);
    f.app->Step(1.0);
    EXPECT_TRUE(f.clock->Fired());
    EXPECT_NEAR(f.clock->RemainingSeconds(), 4.0, 0.05);
}

}  // namespace
}  // namespace Tav::Testing
