// The app closed and started again on the same data folder: what one run did by taps, the next
// finds, and goes on with by taps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/App.h"
#include "app/MenuSteps.h"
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
namespace MenuSteps = Testing::MenuSteps;

class Restart : public ::testing::TestWithParam<QSize> {};

TEST_P(Restart, GamesOptionsAndLanguageOfOneRunAreThereInTheNext) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const auto options = MenuSteps::MenuAppOptions(GetParam(), data.path());
    {
        AppHarness app(options);
        app.StepFrames(2);
        // Two games set up and each left through the match's own options panel.
        for (int game = 0; game < 2; ++game) {
            ASSERT_TRUE(MenuSteps::OpenLocalGames(app, game == 0));  // no lessons
            ASSERT_TRUE(MenuSteps::StartNewGame(app, game + 1));
            ASSERT_TRUE(MenuSteps::LeaveMatch(app));
        }
        EXPECT_EQ(Testing::AppSteps(app).SaveCount(), 2);
        // Sound off and the language German, both by taps.
        EXPECT_TRUE(MenuSteps::SoundOffInGerman(app));
    }

    AppHarness app(options);
    app.StepFrames(2);
    EXPECT_EQ(Services::LocalizationManager::Instance()->CurrentLanguage(), Services::Language::German);
    EXPECT_FALSE(Services::AudioManager::Instance()->SoundOn());
    EXPECT_EQ(Testing::AppSteps::HomeButton("MENU_BTN_LOCAL")
                  ->findChild<QQuickItem*>("label")
                  ->property("text")
                  .toString(),
              QString::fromUtf8("Auf diesem Gerät spielen"));
    ASSERT_TRUE(MenuSteps::OpenLocalGames(app, false));
    MenuLogic* menu = MenuLogic::Instance();
    EXPECT_FALSE(menu->HasPopup()) << "the lessons were offered once, in the first run";
    app.Screenshot("saved-games-after-restart");
    // The newest first: the three-seat game. It goes; the other is resumed.
    app.Tap("savedGame0");
    app.StepFrames(2);
    EXPECT_EQ(Match::DataManager::Instance()->CurrentGame().config.playerCount, 3);
    ASSERT_TRUE(MenuSteps::DeleteChosenGame(app));
    EXPECT_EQ(Testing::AppSteps(app).SaveCount(), 1);
    app.Tap("savedGame0");
    app.StepFrames(2);
    ASSERT_TRUE(MenuSteps::ResumeChosenGame(app));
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
