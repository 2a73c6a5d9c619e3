/*
 * Checks how match problems are told to the player. Problems are reported to the controller of a
 * real match flow, the popup is looked up in the scene by name, and the count of menu loads shows
 * whether the match was left. A last test asks directly which text key belongs to a problem.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "platform/ItemTools.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/overlays/ProblemPopup.h"

namespace Tav::Testing {
namespace {

// A popup that is hidden counts the same as one that doesn't exist, so callers need not know which
// way it closes.
QQuickItem* ShownProblem(FlowScene& scene) {
    auto* item = Platform::FindItem(scene.Root(), "matchProblem");
    return item != nullptr && item->isVisible() ? item : nullptr;
}

// Gives an empty string when there is no text item, which makes the prefix checks fail with a
// readable message.
QString ProblemText(FlowScene& scene) {
    auto* text = Platform::FindItem(ShownProblem(scene), "problemText");
    return text ? text->property("text").toString() : QString();
}

// A problem is told in words over the match: one the match survives closes on its button, and
// one that ends the match leaves it only when the player has read it. The newest one replaces
// an older one still shown.
TEST(ProblemPopupTest, AProblemIsReadBeforeItsButtonClosesItOrLeavesTheMatch) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.playerCount = 2;
    FlowScene scene;
    scene.Open(ComputerGame(config), QSize(390, 844));
    ASSERT_TRUE(scene.Start());

    // The last field tells whether the problem ends the match. With false, the button only closes
    // the popup and no menu is loaded.
    scene.Controller()->ReportProblem({Match::MatchProblemKind::SaveNotWritten, "save.txt", false});
    scene.app->StepFrames(2);
    ASSERT_NE(ShownProblem(scene), nullptr);
    EXPECT_TRUE(ProblemText(scene).startsWith("Your last move could not be saved"))
        << ProblemText(scene).toStdString();
    scene.app->Tap("problemButton");
    scene.app->Step(0.2);
    EXPECT_EQ(ShownProblem(scene), nullptr);
    EXPECT_EQ(scene.menuLoads, 0);

    scene.Controller()->ReportProblem({Match::MatchProblemKind::OnlineError, "ONLINE_ERROR_INVALID", true});
    scene.app->StepFrames(2);
    // Reported while the first popup is still open, so the text checked below must be the second
    // problem's.
    scene.Controller()->ReportProblem({Match::MatchProblemKind::SaveUnreadable, "bad header", true});
    scene.app->StepFrames(2);
    ASSERT_NE(ShownProblem(scene), nullptr);
    EXPECT_TRUE(ProblemText(scene).startsWith("This saved match cannot be read"))
        << ProblemText(scene).toStdString();
    EXPECT_EQ(scene.menuLoads, 0) << "the match waits for the player to read why it ends";
    scene.app->Screenshot("problem");
    scene.app->Tap("problemButton");
    // Leaving takes some time after the tap, so the test waits for the load instead of expecting
    // it at once.
    ASSERT_TRUE(scene.app->StepUntil([&] { return scene.menuLoads == 1; }, 2, "the way back to the menu"));
}

TEST(ProblemPopupTest, ServerErrorsShowTheirOwnTextAndNothingElseIsShownAsAKey) {
    using Kind = Match::MatchProblemKind;
    EXPECT_EQ(Presentation::ProblemPopup::TextKey({Kind::OnlineError, "ONLINE_ERROR_TIME_OVER", false}),
              "ONLINE_ERROR_TIME_OVER");
    // MENU_PLAY has the form of a key but isn't an online error, so a general one takes its place
    // and no unrelated text is shown.
    EXPECT_EQ(Presentation::ProblemPopup::TextKey({Kind::OnlineError, "MENU_PLAY", false}),
              "ONLINE_ERROR_UNKNOWN_BACKEND");
    // For this kind the detail is ignored, and a file path doesn't reach the player.
    EXPECT_EQ(Presentation::ProblemPopup::TextKey({Kind::StoredCauseRefused, "/some/path", true}),
              "MATCH_PROBLEM_STORED_MOVE_REFUSED");
}

}  // namespace
}  // namespace Tav::Testing
