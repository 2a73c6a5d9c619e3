// The app closed and started again on the same data folder: what one run did by taps, the next
// finds, and goes on with by taps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "menus/MatchOptions.h"
#include "menus/MenuLogic.h"
#include "platform/Scenes.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {
namespace {

using Testing::AppHarness;

QQuickItem* HomeButton(const char* labelKey) {
    for (QQuickItem* child : MenuLogic::Instance()->Element("MainButtons")->childItems()) {
        if (child->property("labelKey").toString() == QLatin1String(labelKey)) {
            return child;
        }
    }
    return nullptr;
}

QQuickItem* PopupButton(const char* name) {
    return MenuLogic::Instance()->CurrentPopup()->findChild<QQuickItem*>(name);
}

int SaveCount(const AppHarness& app) {
    return static_cast<int>(QDir(app.DataDir() + "/SaveFiles").entryList({"*.tvs"}).size());
}

class Restart : public ::testing::TestWithParam<QSize> {};

TEST_P(Restart, GamesOptionsAndLanguageOfOneRunAreThereInTheNext) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = App::kMenuScene;
    options.window = GetParam();
    options.dataDir = data.path();
    {
        AppHarness app(options);
        app.StepFrames(2);
        // Two games set up and each left through the match's own options panel.
        for (int game = 0; game < 2; ++game) {
            app.Tap(HomeButton("MENU_BTN_LOCAL"));
            app.StepFrames(2);
            if (game == 0) {
                app.Tap(PopupButton("cancelButton"));  // no lessons
                app.StepFrames(2);
                app.Tap(PopupButton("confirmButton"));
                app.StepFrames(2);
            }
            app.Tap("newGameButton");
            app.StepFrames(2);
            app.Tap("addComputerButton");
            if (game == 1) {
                app.Tap("addComputerButton");
            }
            app.Tap("playButton");
            app.StepFrames(2);
            ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(App::kGameplayScene));
            app.Tap("matchOptionsButton");
            app.StepFrames(2);
            app.Tap("leaveMatchButton");
            app.StepFrames(2);
            auto* panel =
                app.Find("matchOptionsPanel")->parentItem()->property("controller").value<MatchOptions*>();
            ASSERT_NE(panel, nullptr);
            app.Tap(panel->Question()->findChild<QQuickItem*>("confirmButton"));
            app.StepFrames(2);
            ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(App::kMenuScene));
        }
        EXPECT_EQ(SaveCount(app), 2);
        // Sound off and the language German, both by taps.
        MenuLogic::Instance()->GoTo("Options");
        app.StepFrames(2);
        app.Tap("soundToggleSwitch");
        for (int press = 0; press < 3; ++press) {
            app.Tap("languageButton");
        }
        app.StepFrames(1);
        EXPECT_EQ(app.Find("languageText")->property("text").toString(), "Deutsch");
    }

    AppHarness app(options);
    app.StepFrames(2);
    EXPECT_EQ(Services::LocalizationManager::Instance()->CurrentLanguage(), Services::Language::German);
    EXPECT_FALSE(Services::AudioManager::Instance()->SoundOn());
    EXPECT_EQ(HomeButton("MENU_BTN_LOCAL")->findChild<QQuickItem*>("label")->property("text").toString(),
              QString::fromUtf8("Auf diesem Gerät spielen"));
    app.Tap(HomeButton("MENU_BTN_LOCAL"));
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();
    EXPECT_FALSE(menu->HasPopup()) << "the lessons were offered once, in the first run";
    app.Screenshot("saved-games-after-restart");
    // The newest first: the three-seat game. It goes; the other is resumed.
    app.Tap("savedGame0");
    app.StepFrames(2);
    EXPECT_EQ(Match::DataManager::Instance()->CurrentGame().config.playerCount, 3);
    app.Tap("deleteButton");
    app.StepFrames(2);
    app.Tap(PopupButton("confirmButton"));
    app.StepFrames(2);
    EXPECT_EQ(SaveCount(app), 1);
    app.Tap("savedGame0");
    app.StepFrames(2);
    app.Tap("resumeButton");
    app.StepFrames(2);
    ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(App::kGameplayScene));
    EXPECT_EQ(Match::DataManager::Instance()->CurrentGame().config.playerCount, 2);
    app.StepFrames(30);
    app.Screenshot("resumed");
    app.Tap("matchOptionsButton");
    app.StepFrames(2);
    EXPECT_FALSE(app.Find("matchSoundToggle")->property("checked").toBool())
        << "the match's panel reads the same store";
    app.Screenshot("match-options-german");
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, Restart, ::testing::Values(QSize(390, 844), QSize(1024, 768)),
                         [](const auto& param) {
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace Tav::Menus
