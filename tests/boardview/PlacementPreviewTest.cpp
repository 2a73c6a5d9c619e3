#include <gtest/gtest.h>

#include <thread>

#include "MatchOnScreen.h"
#include "ai/SimpleEngines.h"
#include "platform/Animator.h"
#include "presentation/castle/TavCentralBoardAdditionals.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Testing {
namespace {

using BoardView::TavInteractionManager;
using Rules::CauseId;

// The person's picks, made by the input's own two taps as a random computer would choose them,
// until tiles wait to be placed and their ghosts take taps.
bool PickUntilPlacing(MatchOnScreen& match) {
    auto& input = match.director->Input();
    const auto ready = [&] {
        if (match.controller->IsThinking()) {
            std::this_thread::sleep_for(kThinkingPause);
        }
        return match.Live().ActivePlayer() == 0 && input.IsArmed() &&
               match.controller->PendingConsequences() == 0;
    };
    for (int pick = 0; pick < 4; ++pick) {
        if (!match.app->StepUntil(ready, 120, "the person's turn")) {
            return false;
        }
        if (match.Live().IsPossible(CauseId::TilePlaced)) {
            return !match.director->Views()->Boards().Ghosts().empty();
        }
        const auto& rules = *match.controller->Rulebook();
        AI::RandomAIEngine engine(0, rules, 11 + pick);
        engine.Prepare(rules);
        const auto plan = engine.ChooseCauses();
        if (plan.empty()) {
            return false;
        }
        const auto& cause = plan.front();
        // A shrine closes the pick with a tile still to place; a discard would leave none.
        const bool shrine = match.Live().IsPossible(CauseId::ShrinePickClosure);
        const auto target = shrine                       ? TavInteractionManager::kShrinePick
                            : !cause.cellIndexes.empty() ? cause.cellIndexes[0]
                                                         : TavInteractionManager::kDiscardPick;
        input.SendIndexToCauseMaker(target);
        if (shrine) {
            // The chosen slot shows itself chosen until the second tap sends the pick.
            auto* slot = match.director->Views()->Additionals()->ShrinePick();
            match.app->Step(0.4);
            EXPECT_TRUE(slot && slot->GetAnimator() && slot->GetAnimator()->GetBool("select"));
            match.app->Screenshot(match.director->Views()->IsLandscape() ? "shrine-chosen-landscape"
                                                                         : "shrine-chosen-portrait");
        }
        input.SendIndexToCauseMaker(target);
        if (shrine) {
            auto* slot = match.director->Views()->Additionals()->ShrinePick();
            EXPECT_FALSE(slot && slot->GetAnimator() && slot->GetAnimator()->GetBool("select"));
        }
    }
    return false;
}

// A chosen side slot shows itself chosen. A chosen ghost draws the waiting tile over to it; choosing another
// moves it there, and letting go brings it back to its slot. In portrait, with the castle on screen while the
// move waits on the person's board, the "My board" plaque takes them there.
TEST(PlacementPreviewTest, AChosenGhostDrawsTheWaitingTileAndMyBoardLeadsBack) {
    for (const QSize window : {QSize(390, 844), QSize(1024, 768)}) {
        const bool portrait = window.height() > window.width();
        MatchOnScreen match(12, 2, window, Rules::PlayerType::Human);
        auto& app = *match.app;
        auto& boards = match.director->Views()->Boards();
        auto& input = match.director->Input();
        ASSERT_TRUE(PickUntilPlacing(match)) << "tiles to place";
        app.Step(0.8);
        auto* waiting = boards.ToPlace(boards.SelectedSlot());
        ASSERT_NE(waiting, nullptr);
        ASSERT_GE(boards.Ghosts().size(), 2u);
        auto* first = boards.Ghosts()[0].Get();
        auto* second = boards.Ghosts()[1].Get();

        app.Tap(first->Item());
        app.Step(0.6);
        EXPECT_FALSE(waiting->Item()->isVisible()) << "the waiting tile has left its slot";
        EXPECT_DOUBLE_EQ(first->Item()->opacity(), 1.0) << "the chosen ghost stands whole";
        app.Screenshot(portrait ? "preview-portrait" : "preview-landscape");

        app.Tap(second->Item());
        app.Step(0.6);
        EXPECT_EQ(input.LastClicked(), second->index);
        EXPECT_FALSE(waiting->Item()->isVisible()) << "the tile moves on to the new choice";

        input.DeselectTile();
        app.Step(0.1);
        EXPECT_TRUE(waiting->Item()->isVisible()) << "let go, the tile is back in its slot";

        auto* goToMove = app.Find("goToMoveButton");
        ASSERT_NE(goToMove, nullptr);
        if (!portrait) {
            EXPECT_FALSE(goToMove->isVisible()) << "landscape shows every board";
            continue;
        }
        EXPECT_FALSE(goToMove->isVisible()) << "the board with the move is on screen";
        // Back to the castle, as the Castle plaque does.
        input.BackToCastle();
        app.Step(1.0);
        ASSERT_FALSE(boards.IsBoardShown());
        EXPECT_TRUE(goToMove->isVisible()) << "the move waits on the board, the castle shows";
        app.Screenshot("my-board-offered");
        app.Tap(goToMove);
        app.Step(1.0);
        EXPECT_TRUE(boards.IsBoardShown());
        EXPECT_FALSE(goToMove->isVisible());
        app.Tap(boards.Ghosts()[0].Get()->Item());
        app.Step(0.5);
        EXPECT_EQ(input.LastClicked(), boards.Ghosts()[0].Get()->index) << "the ghosts take taps again";
    }
}

}  // namespace
}  // namespace Tav::Testing
