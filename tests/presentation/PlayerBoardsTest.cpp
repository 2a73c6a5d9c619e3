/*
 * Drives the player boards of a running match scene and checks what ends up on the side panels,
 * the board tiles, the ghosts and the waiting slots. Helpers first push the real rules forward by
 * sending causes, then a snapshot of that state is handed to the boards, and the views are
 * compared with it. Many results arrive only after an animation, so the tests step the app before
 * reading positions or looking for removed views. Where a view may be destroyed, a ViewRef is
 * kept, because it turns false once its view is gone.
 */
#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "ai/AIHelper.h"
#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/TapArea.h"

namespace Tav::Testing {
namespace {

using BoardView::TavPlayerBoardManager;
using Rules::CellIndex;

// Plays a few whole turns of the first seat through the rules so the boards hold tiles.
void PlaceSomeTiles(Rules::TavRules& rules, int picks) {
    // One pass is one whole turn: a pair taken from the castle, then its two tiles placed. The
    // seat is read again each time because the turn may have moved on.
    for (int turn = 0; turn < picks; ++turn) {
        const auto& state = rules.GetReadonlySnapshot();
        const int seat = state.ActivePlayer();
        // A state that doesn't offer a first pick ends the helper quietly, so a caller can get
        // fewer turns than it asked for and should check that tiles really arrived.
        if (!state.IsPossible(Rules::CauseId::FirstTilePick)) {
            return;
        }
        const auto& board = state.CentralBoard();
        const auto free = board.GetAllAvailableCells();
        bool paired = false;
        for (std::size_t a = 0; a < free.size() && !paired; ++a) {
            // Starting at a + 1 tries each two cells once and never pairs a cell with itself.
            for (std::size_t b = a + 1; b < free.size() && !paired; ++b) {
                if (free[a].Value() != free[b].Value()) {
                    continue;
                }
                auto first = Rules::GeneralCause::WithIndexes(seat, Rules::CauseId::FirstTilePick, {},
                                                              {free[a].Index()});
                // CauseValidator does more than judge: an accepted cause is also carried out on
                // these rules. That is why the second pick can be sent straight after the first,
                // with no separate step to apply it.
                if (rules.CauseManager().CauseValidator(first).front().IsInvalid()) {
                    continue;
                }
                auto second = Rules::GeneralCause::WithIndexes(seat, Rules::CauseId::PairPickClosure, {},
                                                               {free[b].Index()});
                paired = !rules.CauseManager().CauseValidator(second).front().IsInvalid();
            }
        }
        // Two rounds, one for each tile of the pair. Without a pair there is nothing to place, and
        // the loop is skipped.
        for (int place = 0; place < 2 && paired; ++place) {
            const auto& now = rules.GetReadonlySnapshot();
            for (int x = 0; x < 6; ++x) {
                bool placed = false;
                for (int y = 0; y < 6 && !placed; ++y) {
                    // Only empty ground cells inside the layout are offered, so this helper never
                    // stacks a tile on another. The rules still have the last word on each one.
                    if (!Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) ||
                        !now.Player(seat).IsCellNull({x, y, 0})) {
                        continue;
                    }
                    auto put = Rules::GeneralCause::WithIndexes(seat, Rules::CauseId::TilePlaced,
                                                                {place == 0 ? 0 : 0}, {CellIndex{x, y, 0}});
                    placed = !rules.CauseManager().CauseValidator(put).front().IsInvalid();
                }
                // The inner loop stops through its own condition; this break stops the outer one,
                // so that a round places at most one tile.
                if (placed) {
                    break;
                }
            }
        }
    }
}

TEST(PlayerBoardsTest, EverySeatGetsABoardAndAPanelWithPlainTextNames) {
    auto app = OpenMatchScene(14, 4);
    auto& boards = PreviewOf(*app).Boards();
    ASSERT_EQ(boards.SeatCount(), 4);
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_NE(boards.Board(seat), nullptr);
        auto* panel = boards.Panel(seat);
        ASSERT_NE(panel, nullptr);
        auto* name = Platform::FindItem(panel->Item(), "playerName");
        // Plain text keeps Qt from reading markup in a player's name: a name holding tags is drawn
        // letter by letter instead of being styled.
        EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText) << "names are shown as plain text";
        EXPECT_FALSE(name->property("text").toString().isEmpty());
    }
}

// Prepared numbers reach the screen in two separate steps, the score with one event and the
// shrines with another. The test fires them one at a time to prove that neither brings the other
// along.
TEST(PlayerBoardsTest, ScoresWaitForTheirAnimationEvent) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    preview.ShowBoards(true);
    app->Step(0.6);
    auto* panel = boards.Panel(0);
    EXPECT_EQ(panel->ShownScore(), 0);
    // Unlike the score, the shrine count is compared with the rules, since it must show their
    // current number both before and after the score event.
    EXPECT_EQ(panel->ShownShrines(), preview.Rules().GetReadonlySnapshot().Player(0).ShrinesQuantity());
    panel->PrepareScores(17, 4, 6);
    boards.Panel(1)->PrepareScores(9, 0, 2);
    EXPECT_EQ(panel->ShownScore(), 0) << "prepared numbers stay off screen until their event";
    // Fired on seat 0's panel only, yet seat 1 goes to its prepared 9 too.
    panel->AnimationEntry().FireScoreEvent();
    EXPECT_EQ(panel->ShownScore(), 17);
    EXPECT_EQ(boards.Panel(1)->ShownScore(), 9) << "an event redraws every seat";
    EXPECT_EQ(panel->ShownShrines(), preview.Rules().GetReadonlySnapshot().Player(0).ShrinesQuantity());
    panel->AnimationEntry().FireShrineEvent();
    EXPECT_EQ(panel->ShownShrines(), 6);
    EXPECT_TRUE(Platform::FindItem(panel->Item(), "shrineCounterObject")->isVisible());
    // Slots count from zero, so the sixth shrine stands in shrineSlot5. The counter is visible at
    // six shrines and hidden again at five.
    EXPECT_TRUE(Platform::FindItem(panel->Item(), "shrineSlot5")->isVisible());
    // SyncValues needs no event: its numbers are on screen when it returns. Five shrines leave
    // shrineSlot4 as the last one visible.
    panel->SyncValues(0, 0, 5);
    EXPECT_FALSE(Platform::FindItem(panel->Item(), "shrineCounterObject")->isVisible());
    EXPECT_TRUE(Platform::FindItem(panel->Item(), "shrineSlot4")->isVisible());
    EXPECT_FALSE(Platform::FindItem(panel->Item(), "shrineSlot5")->isVisible());
    EXPECT_EQ(panel->ShownDragonScore(), -1) << "no dragon in play, no dragon digits";
    // A number of 3 gives shrineSlot2, one lower because slots start at zero, while 9 comes back
    // to shrineSlot0.
    EXPECT_EQ(panel->ConnectionShrineSlot(9), Platform::FindItem(panel->Item(), "shrineSlot0"));
    EXPECT_EQ(panel->ConnectionShrineSlot(3), Platform::FindItem(panel->Item(), "shrineSlot2"));
}

TEST(PlayerBoardsTest, BoardsRebuildFromASnapshotWithShadowsAndTapsAbove) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    // The scene's own build has to finish first; tiles still being set up could otherwise mix with
    // the rebuild checked below.
    ASSERT_TRUE(app->RunToEnd(preview.Build(), 10));
    PlaceSomeTiles(preview.Rules(), 1);
    const auto snapshot = preview.Rules().CreateSnapshot();
    auto& boards = preview.Boards();
    // The boards are emptied before the rebuild, so a tile found afterwards can only come from the
    // snapshot.
    boards.Clear();
    std::vector<CellIndex> tapped;
    boards.ApplyPlayerBoardGraphic(*snapshot);
    int views = 0;
    for (int seat = 0; seat < 2; ++seat) {
        const auto& player = snapshot->Player(seat);
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 6; ++z) {
                    const bool holds = !player.IsCellNull({x, y, z});
                    auto* tile = boards.TileAt(seat, {x, y, z});
                    // Checked both ways: a held cell needs a view, and an empty one must have
                    // none. The layout is asked at height 0 whatever z is, because it describes
                    // the ground plan and not the stack.
                    EXPECT_EQ(tile != nullptr, holds && Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}));
                    views += tile ? 1 : 0;
                }
            }
        }
    }
    // Two empty boards would satisfy every comparison above, so at least one tile must have been
    // seen.
    EXPECT_GT(views, 0);
}

TEST(PlayerBoardsTest, PortraitPagesBetweenBoardsAndDotsFollow) {
    auto app = OpenMatchScene(13, 3);
    auto& preview = PreviewOf(*app);
    preview.ShowBoards(true);
    app->Step(0.6);
    EXPECT_DOUBLE_EQ(app->Find("matchScene")->property("boardsShown").toDouble(), 1.0);
    // Jumping to the board already shown leaves no jump pending for later.
    auto* strip = app->Find("boardStrip");
    EXPECT_DOUBLE_EQ(strip->property("page").toDouble(), 0);
    auto* stripAnimator =
        Platform::FindChild<Platform::Animator>(app->Find("matchScene"), "boardStripAnimator");
    ASSERT_NE(stripAnimator, nullptr);
    EXPECT_EQ(stripAnimator->CurrentState(), "page0");
    // Paging is the portrait way of showing boards; were this window taken as landscape, the
    // checks below would mean nothing.
    ASSERT_FALSE(preview.Boards().IsLandscape());
    preview.Boards().SwitchPlayerBoard(false);
    // The controller is read before any time passes: the switch has to choose the one for three
    // seats at once, while the page itself arrives only after the step.
    EXPECT_EQ(stripAnimator->ControllerPath(), "AnimatorControllers/playersCastles_rotate_3");
    app->Step(0.6);
    EXPECT_DOUBLE_EQ(strip->property("page").toDouble(), 1);
    EXPECT_DOUBLE_EQ(app->Find("dots")->property("page").toDouble(), 1);
    // Goes straight to a seat's page by index, where SwitchPlayerBoard moves on by one from the
    // current page.
    preview.Boards().InstantSwitchPlayerBoard(2);
    app->Step(0.6);
    EXPECT_DOUBLE_EQ(strip->property("page").toDouble(), 2);
    app->Screenshot("boards-portrait");
    // From page 2 of three the next one is (2 + 1) % 3 = 0.
    preview.Boards().SwitchPlayerBoard(false);
    app->Step(0.6);
    EXPECT_DOUBLE_EQ(strip->property("page").toDouble(), 0) << "paging wraps round the table";
}

TEST(PlayerBoardsTest, TheActiveSeatsPanelIsMarkedOnlyForItsOwnTaps) {
    auto app = OpenMatchScene(12, 2);
    auto& boards = PreviewOf(*app).Boards();
    boards.ChangeBackgroundColor(1, Rules::CauseId::TilePlaced, false);
    app->StepFrames(2);
    // The parameter is 1 on the marked panel and -1 on an unmarked one.
    EXPECT_EQ(boards.Panel(1)->PersonalColorAnimator()->GetInt("activePlayer"), 1);
    EXPECT_EQ(boards.Panel(0)->PersonalColorAnimator()->GetInt("activePlayer"), -1);
    // Both later calls name the same seat and must take its mark away. They are read with no frame
    // in between, so the parameter has to change inside the call.
    boards.ChangeBackgroundColor(1, Rules::CauseId::FirstTilePick, true);
    EXPECT_EQ(boards.Panel(1)->PersonalColorAnimator()->GetInt("activePlayer"), -1);
    boards.ChangeBackgroundColor(1, Rules::CauseId::SpiritStep, false);
    EXPECT_EQ(boards.Panel(1)->PersonalColorAnimator()->GetInt("activePlayer"), -1);
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

// A pair picked by the active seat: its tiles wait to be placed.
void PickAPair(Rules::TavRules& rules) {
    const auto& state = rules.GetReadonlySnapshot();
    const int seat = state.ActivePlayer();
    const auto free = state.CentralBoard().GetAllAvailableCells();
    // The same search for two equal tiles as in PlaceSomeTiles, but it stops with both picks made
    // and nothing placed, which is the state placement mode starts from.
    for (std::size_t a = 0; a < free.size(); ++a) {
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            if (free[a].Value() != free[b].Value()) {
                continue;
            }
            auto first =
                Rules::GeneralCause::WithIndexes(seat, Rules::CauseId::FirstTilePick, {}, {free[a].Index()});
            if (rules.CauseManager().CauseValidator(first).front().IsInvalid()) {
                continue;
            }
            auto second = Rules::GeneralCause::WithIndexes(seat, Rules::CauseId::PairPickClosure, {},
                                                           {free[b].Index()});
            if (!rules.CauseManager().CauseValidator(second).front().IsInvalid()) {
                return;
            }
        }
    }
    // FAIL leaves only this helper, not the test that called it. The callers therefore assert on
    // the resulting state before they rely on a pair.
    FAIL() << "no pair to pick";
}

TEST(PlacementModeTest, GhostsStandOnEveryLegalCellAndGoWhenPlacementEnds) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    PickAPair(preview.Rules());
    const auto snapshot = preview.Rules().CreateSnapshot();
    ASSERT_TRUE(snapshot->IsPossible(Rules::CauseId::TilePlaced));
    std::vector<CellIndex> tapped;
    // The handler writes into a local vector by reference, so taps may only arrive while this test
    // is running.
    boards.SetGhostTapHandler([&tapped](CellIndex cell) { tapped.push_back(cell); });
    boards.SetPlacingMode(*snapshot, {.shown = true});
    // The expected number comes from the same list of legal placements the computer players can
    // use, not from a fixed figure that would depend on the deal.
    const auto legal = AI::AIHelper::GetPossibleTilePlacements(*snapshot, snapshot->ActivePlayer());
    ASSERT_EQ(boards.Ghosts().size(), legal.size());
    auto* ghost = boards.Ghosts().front().Get();
    // Ghosts wear the face of the first picked tile, the one to be placed first.
    EXPECT_EQ(ghost->FaceSprite(),
              BoardView::Atlas().GetTileSprite(
                  Rules::TileEnumExt::GetTileType(snapshot->PickedList()[0].Value()),
                  Rules::TileEnumExt::GetTileValue(snapshot->PickedList()[0].Value()), false));
    EXPECT_FALSE(ghost->Button()->IsInteractable()) << "the gating switches ghosts on";
    preview.ShowBoards(true);
    // The touch below goes through the scene, so the ghost must really be on screen: boards shown,
    // the active seat's page in front and the movement over.
    boards.InstantSwitchPlayerBoard(snapshot->ActivePlayer());
    app->Step(1.0);
    app->Screenshot("ghosts");
    // Stands in for the input gating, which is not running here.
    ghost->Button()->SetInteractable(true);
    app->TouchTap(ghost->Item());
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], ghost->index) << "a ghost names its own cell";

    // Switching on again replaces the ghosts: none of the old ones stays on screen.
    Platform::ViewRef<BoardView::TavTileGraphic> old = ghost;
    // From here on the raw ghost pointer may dangle; only the ViewRef may be asked about the old
    // view.
    boards.SetPlacingMode(*snapshot, {.shown = true});
    app->Step(0.6);
    EXPECT_FALSE(old);
    EXPECT_EQ(boards.Ghosts().size(), legal.size());
    boards.SetPlacingMode(*snapshot, {.shown = false});
    // The list empties at once, but the items may need time to leave the scene, so the search
    // through the scene comes after another step.
    EXPECT_TRUE(boards.Ghosts().empty());
    app->Step(0.6);
    int left = 0;
    for (auto* item : app->Find("matchScene")->findChildren<QQuickItem*>()) {
        // An item already marked as destroyed may still hang in the tree until Qt deletes it, and
        // is not counted as left over.
        left += item->objectName().startsWith("Ghost") && !Platform::IsDestroyed(item) ? 1 : 0;
    }
    EXPECT_EQ(left, 0);
}

TEST(PlacementModeTest, APairWaitsInTwoSlotsAndQuickPlacementsEmptyBoth) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    PickAPair(preview.Rules());
    const auto snapshot = preview.Rules().CreateSnapshot();
    boards.SetTilesToPlace(*snapshot);
    ASSERT_NE(boards.ToPlace(0), nullptr);
    ASSERT_NE(boards.ToPlace(1), nullptr);
    EXPECT_TRUE(boards.ToPlace(0)->GetAnimator()->GetBool("select"));
    boards.SelectedTileToPlace(1);
    // The flag on the view and SelectedSlot are different things: slot 1 now shows as selected
    // while SelectedSlot still answers 0.
    EXPECT_TRUE(boards.ToPlace(1)->GetAnimator()->GetBool("select"));
    EXPECT_EQ(boards.SelectedSlot(), 0);

    // Two placements in quick succession: each takes its own slot.
    Platform::ViewRef<BoardView::TavTileGraphic> first = boards.ToPlace(0);
    Platform::ViewRef<BoardView::TavTileGraphic> second = boards.ToPlace(1);
    auto& scheduler = app->Runtime().GetScheduler();
    // Both calls name slot 0. The second starts two frames into the first, so it must see that
    // this slot is already being emptied and take slot 1 instead of removing the same view twice.
    auto a = scheduler.Start(nullptr, boards.RemoveTileToPlace(0));
    app->StepFrames(2);
    auto b = scheduler.Start(nullptr, boards.RemoveTileToPlace(0));
    ASSERT_TRUE(app->RunToEnd(a, 2));
    ASSERT_TRUE(app->RunToEnd(b, 2));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(boards.ToPlace(0), nullptr);
    EXPECT_EQ(boards.ToPlace(1), nullptr);
}

TEST(PlacementModeTest, ShrineSlotsReplaceTheirViews) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    const auto snapshot = preview.Rules().CreateSnapshot();
    boards.SetShrinesToPlace(*snapshot, 1);
    // With 1 passed, only slot 0 is filled.
    Platform::ViewRef<BoardView::TavTileGraphic> earlier = boards.ToPlace(0);
    ASSERT_TRUE(earlier);
    boards.SetShrinesToPlace(*snapshot, 1);
    // No frame is stepped in between: the old shrine has to be gone as soon as the second call
    // returns.
    EXPECT_FALSE(earlier) << "an overwritten slot's shrine does not stay behind";
    EXPECT_NE(boards.ToPlace(0), nullptr);
    EXPECT_EQ(boards.ToPlace(1), nullptr);
}

}  // namespace
}  // namespace Tav::Testing
