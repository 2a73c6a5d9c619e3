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
        // The screens look the dragon's pictures up by its index, which is none for such a value:
        // they draw no dragon and say so. That is the screens' to mend; this test is about the
        // computer seat.
        for (int part = 0; part < 2; ++part) {
            app.Log().Expect(QStringLiteral("missing asset template Prefabs/Dragons[_a-z]*/d-1_"));
        }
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
