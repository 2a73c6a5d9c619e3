/*
 * Plays placements, removals and flips on the player boards of an opened match scene and checks
 * what is drawn at chosen moments of stepped time. Timed board methods return a routine that does
 * its work once started on the current scheduler with the boards as owner; the shrine placement
 * and the flip are called directly. Each test opens its own scene, then alternates starting work
 * with stepping the app, so the checks hold at a known point of the animation. Boards are
 * addressed by seat and cell, and the tile view found there is read through its item, button and
 * animator.
 */
#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "platform/Animator.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"

namespace Tav::Testing {
namespace {

using BoardView::TavPlayerBoardManager;
using Rules::CauseId;
using Rules::CellIndex;

// The first seat closes a pair through the rules, so the preview's state has tiles to place.
std::shared_ptr<const Rules::TavMatchState> PairPicked(Rules::TavRules& rules) {
    // This refers to the live state, so the picks made further down change what it shows; the list
    // of free cells is kept in a local of its own.
    const auto& state = rules.GetReadonlySnapshot();
    const auto free = state.CentralBoard().GetAllAvailableCells();
    for (const auto& a : free) {
        for (const auto& b : free) {
            // Equal values only make a pair worth trying. Whether the two tiles may be picked
            // together is left to the validator.
            if (a.Index() == b.Index() || a.Value() != b.Value()) {
                continue;
            }
            // Validating a cause also plays it, so each candidate pair gets a fresh copy of the
            // rules. A rejected second pick would otherwise leave its first pick behind in the
            // preview's own rules.
            auto sandbox = rules.CopyRulebook();
            const int seat = state.ActivePlayer();
            auto first = Rules::GeneralCause::WithIndexes(seat, CauseId::FirstTilePick, {}, {a.Index()});
            auto second = Rules::GeneralCause::WithIndexes(seat, CauseId::PairPickClosure, {}, {b.Index()});
            // The order matters: the closure is judged on a copy that has already taken the first
            // tile, and it isn't tried at all when the first pick is invalid.
            if (Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(first)) ||
                Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(second))) {
                continue;
            }
            rules.CauseManager().CauseValidator(first);
            rules.CauseManager().CauseValidator(second);
            return rules.CreateSnapshot();
        }
    }
    // No pair of free tiles passed, and the real rules are untouched. The caller has to check for
    // null before using the snapshot.
    return nullptr;
}

TEST(BoardMovementSequenceTest, ALocalPlacementTurnsItsGhostIntoTheTileAndDrawsOneWhereNoGhostStands) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    preview.ShowBoards(true);
    app->Step(1);
    const auto snapshot = PairPicked(preview.Rules());
    ASSERT_NE(snapshot, nullptr);
    ASSERT_TRUE(snapshot->IsPossible(CauseId::TilePlaced));
    int ghostTaps = 0;
    boards.SetGhostTapHandler([&](CellIndex) { ++ghostTaps; });
    boards.SetPlacingMode(*snapshot, {.shown = true});
    // The pointer to the front ghost is kept from before the placement, so the test can tell that
    // the same view is reused rather than replaced by a new one.
    ASSERT_GE(boards.Ghosts().size(), 2u);
    auto* ghost = boards.Ghosts().front().Get();
    const auto cell = ghost->index;
    const int ghostsBefore = static_cast<int>(boards.Ghosts().size());
    const auto tile = snapshot->PickedList()[1].Value();
    // The player's first tap chose the ghost (lifted and framed); the second places it.
    ghost->Item()->setProperty("selectGlow", 1.0);
    ghost->Item()->setProperty("lift", 10.0);

    // No frame is stepped before the next checks, so the ghost has to change into a tile during
    // the start of the routine itself.
    Platform::Scheduler::Current()->Start(&boards, boards.PlaceTileToPlayerBoard(cell, 0, tile));
    EXPECT_EQ(boards.TileAt(0, cell), ghost) << "the tapped ghost becomes the board's tile";
    EXPECT_EQ(static_cast<int>(boards.Ghosts().size()), ghostsBefore - 1);
    EXPECT_FALSE(ghost->Item()->property("placeTarget").toBool()) << "drawn as a tile, not an offer";
    EXPECT_EQ(ghost->GetAnimator()->CurrentState().toStdString(), "place_tile");
    // The button is switched on by hand so that a disabled button can't be the reason the tap goes
    // unanswered. The count then stays at 0 only if the tile has left the ghost handler.
    ghost->Button()->SetInteractable(true);
    app->Tap(ghost->Item());
    EXPECT_EQ(ghostTaps, 0) << "a placed tile no longer answers as a ghost";
    app->Step(0.5);
    EXPECT_NEAR(ghost->Item()->property("selectGlow").toDouble(), 0.0, 1e-9) << "placed, no longer chosen";
    EXPECT_NEAR(ghost->Item()->property("lift").toDouble(), 0.0, 1e-9);

    // A tap that raced a rebuild: no ghost stands on the cell, and the tile is drawn all the same.
    boards.SetPlacingMode(*snapshot, {.shown = false});
    // The cell must not be the one just filled. If the ghost stood on {2, 2, 0}, the test moves to
    // {3, 3, 0}; both are on the ground floor.
    CellIndex bare{2, 2, 0};
    if (bare == cell) {
        bare = {3, 3, 0};
    }
    ASSERT_TRUE(Rules::TavPlayer::IsCellInPlayerLayout(bare));
    Platform::Scheduler::Current()->Start(&boards, boards.PlaceTileToPlayerBoard(bare, 0, tile));
    auto* drawn = boards.TileAt(0, bare);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->index, bare);
    app->Step(1);
    EXPECT_DOUBLE_EQ(drawn->Item()->opacity(), 1.0);
    app->Screenshot("placed");
}

TEST(BoardMovementSequenceTest, OthersPlacementsFlyInAndShrinesShowTheirLevel) {
    auto app = OpenMatchScene(12, 2, {1920, 1080});
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    app->Step(2);
    auto* layer = boards.FlightLayer();
    ASSERT_NE(layer, nullptr);
    const CellIndex cell{2, 2, 0};
    auto* from = preview.Castle().TileAt(
        preview.Rules().GetReadonlySnapshot().CentralBoard().GetAllAvailableCells()[0].Index());
    ASSERT_NE(from, nullptr);
    // The handle is kept to ask when the routine ends. Checks follow at 0.25 s (in flight), 0.85 s
    // (landed, still running) and 1.05 s (finished).
    auto placing = Platform::Scheduler::Current()->Start(
        &boards, boards.PlaceTileToPlayerBoardNotification(cell, 1, Rules::TileId::Farmer1, from->Item()));
    auto* view = boards.TileAt(1, cell);
    ASSERT_NE(view, nullptr);
    app->Step(0.25);
    EXPECT_EQ(static_cast<int>(layer->childItems().size()), 2) << "a stand-in and its path are in the air";
    EXPECT_DOUBLE_EQ(view->Item()->opacity(), 0.0) << "the tile waits unseen until it lands";
    app->Screenshot("flying");
    app->Step(0.6);
    EXPECT_TRUE(placing.IsRunning()) << "another seat's placement is given a second";
    EXPECT_TRUE(layer->childItems().empty());
    EXPECT_GT(view->Item()->opacity(), 0.0);
    app->Step(0.2);
    EXPECT_FALSE(placing.IsRunning());

    // A shrine on the sixth floor is worth three and wears the drapes of the third.
    const CellIndex high{3, 3, 5};
    boards.PlaceShrineToPlayerBoardNotification(high, 1, Rules::TileId::Shrine);
    auto* shrine = boards.TileAt(1, high);
    ASSERT_NE(shrine, nullptr);
    EXPECT_EQ(shrine->ShrineScoreDigit(), 3);
    // The trigger is read before any frame is stepped. The next frame lets the animator act on it
    // and enter the landing state.
    EXPECT_TRUE(shrine->GetAnimator()->IsTriggerSet("place_shrine_3"));
    app->StepFrames(1);
    EXPECT_EQ(shrine->GetAnimator()->CurrentState().toStdString(), "shrine_landing");
}

// One removal to time: whether the local or the notification method runs it, whether the tile is
// discarded, and the seconds after which the tile must be gone.
struct Removal {
    bool local;
    bool discard;
    double seconds;
};

TEST(BoardMovementSequenceTest, RemovalsTakeTheirTimeAndFlipsLeaveTilesFaceDown) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    auto& boards = preview.Boards();
    app->Step(1);
    const CellIndex cell{2, 2, 0};
    // The same cell serves all three rounds, since each round ends with the cell empty. Only the
    // local discard takes 1.7 s; the other two take 1.0 s.
    for (const auto removal :
         {Removal{true, true, 1.7}, Removal{false, true, 1.0}, Removal{true, false, 1.0}}) {
        Platform::Scheduler::Current()->Start(
            &boards, boards.PlaceTileToPlayerBoardNotification(cell, 0, Rules::TileId::Farmer2));
        app->Step(1.1);
        ASSERT_NE(boards.TileAt(0, cell), nullptr);
        auto routine = removal.local ? boards.RemoveCellFromPlayerBoard(cell, 0, nullptr, -1,
                                                                        {.discard = removal.discard})
                                     : boards.RemoveCellFromPlayerBoardNotification(
                                           cell, 0, nullptr, -1, {.discard = removal.discard});
        Platform::Scheduler::Current()->Start(&boards, std::move(routine));
        // The end is bracketed by a tenth of a second on each side: for 1.7 s the tile must still
        // stand at 1.6 s and be gone at 1.8 s.
        app->Step(removal.seconds - 0.1);
        EXPECT_NE(boards.TileAt(0, cell), nullptr)
            << "local " << removal.local << " discard " << removal.discard;
        app->Step(0.2);
        EXPECT_EQ(boards.TileAt(0, cell), nullptr)
            << "local " << removal.local << " discard " << removal.discard;
    }

    // Empty places are left alone.
    boards.FlipTileDownInPlayerBoard(cell, 0);
    Platform::Scheduler::Current()->Start(&boards,
                                          boards.RemoveCellFromPlayerBoard(cell, 0, nullptr, -1, {}));
    app->Step(1.1);

    Platform::Scheduler::Current()->Start(
        &boards, boards.PlaceTileToPlayerBoardNotification(cell, 0, Rules::TileId::Farmer2));
    app->Step(1.1);
    auto* tile = boards.TileAt(0, cell);
    ASSERT_NE(tile, nullptr);
    const auto face = tile->Item()->property("faceSource");
    boards.FlipTileDownInPlayerBoard(cell, 0);
    EXPECT_TRUE(tile->Item()->property("faceDown").toBool());
    EXPECT_FALSE(tile->Button()->IsInteractable());
    EXPECT_EQ(tile->GetAnimator()->CurrentState().toStdString(), "consolidate");
    // At 0.2 s the turn is still in its first half, so the old face is compared with the one noted
    // before the flip. By 0.8 s the turn is back to 0 and the animator is idle.
    app->Step(0.2);
    EXPECT_EQ(tile->Item()->property("turningFace"), face) << "the face shows until the tile is edge-on";
    app->Step(0.6);
    EXPECT_NEAR(tile->Item()->property("turn").toDouble(), 0.0, 1e-9);
    EXPECT_EQ(tile->GetAnimator()->CurrentState().toStdString(), "idle") << "turned, then pressed flat";
}

}  // namespace
}  // namespace Tav::Testing
