// The options panel over a match: opened and used by taps, its pace applied at once, and leaving
// only after a yes.
#include <gtest/gtest.h>

#include <QDir>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "menus/MatchOptions.h"
#include "menus/MenuLogic.h"
#include "menus/NewGame.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"

namespace Tav::Menus {
namespace {

using Testing::AppHarness;

class MatchOptionsPanel : public ::testing::TestWithParam<QSize> {};

TEST_P(MatchOptionsPanel, SwitchesApplyAtOnceAndLeavingAsksFirstAndKeepsTheSave) {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = GetParam();
    AppHarness app(options);
    app.StepFrames(2);
    {
        // The match is started through the controller, as the setup page has its own tests. One
        // computer beside the host is enough to play, and the block ends the controller before any
        // frame is stepped.
        NewGame setup(MenuLogic::Instance());
        setup.addComputer();
        setup.start();
    }
    app.StepFrames(2);
    ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    // The clock belongs to the runtime and not to a scene, so this one reference shows the pace in
    // the match, after the switch and back in the menus.
    auto& clock = app.Runtime().GetClock();
    EXPECT_DOUBLE_EQ(clock.TimeScale(), Options::kMatchTimeScale) << "a match runs at its own pace";

    app.Tap("matchOptionsButton");
    app.StepFrames(2);
    ASSERT_TRUE(app.Find("matchOptionsPanel")->isVisible());
    // The zoom switch is offered in an upright window alone: shown at 390 by 844, hidden at 1024
    // by 768.
    EXPECT_EQ(app.Find("matchZoomToggle")->isVisible(), GetParam().height() > GetParam().width());
    app.Screenshot("panel");
    app.Tap("matchSpeedToggleSwitch");
    app.StepFrames(1);
    // One tap has two effects to check: the running clock takes the fast pace, and the option is
    // set in the data manager.
    EXPECT_DOUBLE_EQ(clock.TimeScale(), Options::kFastMatchTimeScale);
    EXPECT_TRUE(Match::DataManager::Instance()->Options().SpeedModeEnabled());
    app.Tap("matchSoundToggleSwitch");
    app.StepFrames(1);
    // The tap goes to the part named with Switch at the end, while the state is read from the
    // toggle around it. Sound is on at the start, so one tap turns it off.
    EXPECT_FALSE(app.Find("matchSoundToggle")->property("checked").toBool());

    // A no keeps the match; the veil closes the panel.
    auto* panel = app.Find("matchOptionsPanel")->parentItem()->property("controller").value<MatchOptions*>();
    ASSERT_NE(panel, nullptr);
    app.Tap("leaveMatchButton");
    app.StepFrames(2);
    ASSERT_NE(panel->Question(), nullptr);
    app.Screenshot("leave-question");
    app.Tap(panel->Question()->findChild<QQuickItem*>("cancelButton"));
    app.StepFrames(2);
    // The no removes the question and leaves the panel open, so closing the panel takes a tap of
    // its own, near the bottom left corner where the veil is free.
    EXPECT_EQ(panel->Question(), nullptr);
    app.TapAt(QPointF(10, GetParam().height() - 10));
    app.StepFrames(2);
    EXPECT_FALSE(app.Find("matchOptionsPanel")->isVisible());
    EXPECT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));

    // A yes goes to the menus at their own pace; the match stays among the saved games.
    app.Tap("matchOptionsButton");
    app.StepFrames(2);
    app.Tap("leaveMatchButton");
    app.StepFrames(2);
    // The question is asked for again here, as the earlier one went away with the no.
    app.Tap(panel->Question()->findChild<QQuickItem*>("confirmButton"));
    app.StepFrames(2);
    EXPECT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kMenuScene));
    EXPECT_FALSE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    // Leaving clears the current game in memory, while the save file counted below stays on disk.
    EXPECT_FALSE(Match::DataManager::Instance()->HasCurrentGame());
    EXPECT_DOUBLE_EQ(clock.TimeScale(), 1.0);
    EXPECT_EQ(QDir(app.DataDir() + "/SaveFiles").entryList({"*.tvs"}).size(), 1);
}

// The back key in a match opens and closes the panel; with the leave question up it is the
// question's no. Each match takes the key afresh, and the menus have it back after a match.
TEST(MatchOptionsBackKey, OpensAndClosesThePanelAndAnswersTheLeaveQuestionAsItsNo) {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = QSize(390, 844);
    AppHarness app(options);
    app.StepFrames(2);
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        {
            NewGame setup(MenuLogic::Instance());
            setup.addComputer();
            setup.start();
        }
        app.StepFrames(2);
        ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
        // Panel and controller are looked up in each round, because the match scene is loaded anew
        // and pointers from the round before must not be used.
        auto* panel = app.Find("matchOptionsPanel");
        auto* controller = panel->parentItem()->property("controller").value<MatchOptions*>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(panel->isVisible());
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(1);
        EXPECT_TRUE(panel->isVisible()) << "one press opens it";
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(1);
        EXPECT_FALSE(panel->isVisible()) << "the next closes it";

        // The key opens the panel a second time here, so the question comes up over a panel opened
        // by key and not by tap.
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(1);
        app.Tap("leaveMatchButton");
        app.StepFrames(2);
        ASSERT_NE(controller->Question(), nullptr);
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(2);
        EXPECT_EQ(controller->Question(), nullptr) << "the question is answered no";
        EXPECT_TRUE(panel->isVisible()) << "the panel stays for another choice";
        EXPECT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(1);
        EXPECT_FALSE(panel->isVisible());

        // Leave by taps; in the menus the key is the page's again.
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(1);
        app.Tap("leaveMatchButton");
        app.StepFrames(2);
        app.Tap(controller->Question()->findChild<QQuickItem*>("confirmButton"));
        app.StepFrames(2);
        ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kMenuScene));
        // The options page is one the key can leave. Had the match kept the key, the press would
        // not reach the page and Options would still be the last page.
        MenuLogic::Instance()->GoTo("Options");
        app.StepFrames(2);
        app.PressKey(Qt::Key_Escape);
        app.StepFrames(2);
        EXPECT_NE(MenuLogic::Instance()->LastPageIdentifier(), QStringLiteral("Options"));
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, MatchOptionsPanel,
                         ::testing::Values(QSize(390, 844), QSize(1024, 768)), [](const auto& param) {
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace Tav::Menus
