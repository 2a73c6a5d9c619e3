// A player's evening, by taps: two games set up and left, sound and language changed, the app
// closed; started again, one game deleted, the other resumed and played to its end, its summary
// left for the menus.
#include <QTemporaryDir>

#include "MenuSteps.h"
#include "match/DataManager.h"
#include "menus/achievements/AchievementKeeper.h"
#include "platform/SceneIds.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Testing {
namespace {

class WholeGame : public ::testing::TestWithParam<QSize> {};

TEST_P(WholeGame, SetUpLeftResumedAfterARestartAndFinishedWhileAnotherIsDeleted) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const auto options = MenuSteps::MenuAppOptions(GetParam(), data.path());
    {
        AppHarness app(options);
        AppSteps steps(app);
        app.StepFrames(2);
        app.Screenshot("home");
        // A game against one computer, then one against three; each left through the match's panel.
        for (int game = 0; game < 2; ++game) {
            ASSERT_TRUE(MenuSteps::OpenLocalGames(app, game == 0));  // no lessons
            ASSERT_TRUE(MenuSteps::StartNewGame(app, game == 0 ? 1 : 3));
            ASSERT_TRUE(MenuSteps::LeaveMatch(app));
        }
        EXPECT_EQ(steps.SaveCount(), 2);
        ASSERT_TRUE(MenuSteps::SoundOffInGerman(app));
    }

    AppHarness app(options);
    AppSteps steps(app);
    app.StepFrames(2);
    EXPECT_EQ(Services::LocalizationManager::Instance()->CurrentLanguage(), Services::Language::German);
    EXPECT_FALSE(Services::AudioManager::Instance()->SoundOn());
    ASSERT_TRUE(MenuSteps::OpenLocalGames(app, false));
    // The newest first: the four-seat game is kept, the two-seat one goes.
    app.Tap("savedGame1");
    app.StepFrames(2);
    ASSERT_EQ(Match::DataManager::Instance()->CurrentGame().config.playerCount, 2);
    ASSERT_TRUE(MenuSteps::DeleteChosenGame(app));
    EXPECT_EQ(steps.SaveCount(), 1);
    app.Tap("savedGame0");
    app.StepFrames(2);
    ASSERT_EQ(Match::DataManager::Instance()->CurrentGame().config.playerCount, 4);
    ASSERT_TRUE(MenuSteps::ResumeChosenGame(app));
    app.Tap("matchOptionsButton");
    app.StepFrames(2);
    EXPECT_FALSE(app.Find("matchSoundToggle")->property("checked").toBool())
        << "the match's panel reads the same store";
    app.TapAt(QPointF(10, GetParam().height() - 10));  // the veil beside the panel
    app.StepFrames(2);

    ASSERT_TRUE(steps.StartMatch());
    // The computers' turns at four times the match's pace; the person's by taps.
    app.Runtime().GetClock().SetTimeScale(4);
    ASSERT_TRUE(steps.FinishByTaps(600));
    EXPECT_GT(steps.movesTapped, 10);
    auto& summary = steps.Director()->Flow()->Summary();
    ASSERT_TRUE(
        app.StepUntil([&] { return summary.IsCounting() || summary.IsFinished(); }, 10, "the summary"));
    EXPECT_EQ(steps.SaveCount(), 0) << "a finished game leaves the list";
    app.Tap("skipButton");
    ASSERT_TRUE(app.StepUntil([&] { return summary.IsFinished(); }, 2, "the counting to finish"));
    app.Step(1);
    app.Screenshot("summary-german");
    app.Tap("closeButton");
    app.StepFrames(3);
    ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kMenuScene));
    // Real play shows in the achievements.
    auto* keeper = Menus::AchievementKeeper::Instance();
    EXPECT_EQ(keeper->Progress(Menus::AchievementIds::WORLD_TOUR), 1);
    EXPECT_GT(keeper->Progress(Menus::AchievementIds::BUILDER), 0);
}

// A phone, a tablet held sideways and a wide window.
INSTANTIATE_TEST_SUITE_P(
    Windows, WholeGame, ::testing::Values(QSize(390, 844), QSize(1024, 768), QSize(1920, 1080)),
    [](const auto& param) {
        return QStringLiteral("%1x%2").arg(param.param.width()).arg(param.param.height()).toStdString();
    });

}  // namespace
}  // namespace Tav::Testing
