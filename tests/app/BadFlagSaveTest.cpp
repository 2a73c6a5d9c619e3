// A save whose dragon is no single flag, resumed from the saved games with a hard computer to
// move: the computer plays its turn and hands the match to the person, in both orientations.
#include <QDateTime>
#include <QTemporaryDir>

#include "MenuSteps.h"
#include "match/DataManager.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/Causes.h"

namespace Tav::Testing {
namespace {

TEST(BadFlagSave, TheComputerMovesAndThePersonGetsTheTurn) {
    for (const QSize window : {QSize(390, 844), QSize(844, 390)}) {
        SCOPED_TRACE(window.width() > window.height() ? "landscape" : "portrait");
        QTemporaryDir data;
        AppHarness app(MenuSteps::MenuAppOptions(window, data.path()));
        AppSteps steps(app);
        app.StepFrames(2);
        // The match plays without a dragon, and the screens draw none: a dragon picture looked up
        // for such a value would be a missing template, which the log guard fails on.
        auto& saves = Match::DataManager::Instance()->Saves();
        // A person on seat 0 and hard on seat 1, who starts; dragon 3 is two flags at once.
        ASSERT_FALSE(saves
                         .Write(saves.NewSavePath(QDateTime::currentDateTime()),
                                "0,3/Player#1,AI_NAME_HARD/0,-3/0,0/3/0/1/12345/2/12/0/-1$")
                         .has_value());
        ASSERT_TRUE(MenuSteps::OpenLocalGames(app, true));
        app.Tap("savedGame0");
        app.StepFrames(2);
        ASSERT_TRUE(MenuSteps::ResumeChosenGame(app));
        ASSERT_TRUE(steps.StartMatch());
        // The person's move is open once every consequence of the computer's turn has been shown.
        ASSERT_TRUE(app.StepUntil(
            [&] {
                return steps.Live().ActivePlayer() == 0 && steps.Director()->Input().IsArmed() &&
                       steps.Controller()->PendingConsequences() == 0;
            },
            60, "the computer's turn"));
        int passes = 0;
        for (const auto& cause : Match::DataManager::Instance()->saveList) {
            EXPECT_EQ(cause.playerId, 1);
            passes += cause.causeId == Rules::CauseId::TurnPassed ? 1 : 0;
        }
        EXPECT_EQ(passes, 1);
        app.Screenshot(QStringLiteral("bad-flag-save-") + (window.width() > window.height()
                                                               ? QStringLiteral("landscape")
                                                               : QStringLiteral("portrait")));
    }
}

}  // namespace
}  // namespace Tav::Testing
