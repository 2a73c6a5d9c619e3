// The director's storyboards for picks on the castle: a tile, the shrine slot, the discard slot
// and a dragon token.
#include "ai/AIHelper.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Scheduler.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/Sounds.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/TavRules.h"

namespace Tav::Presentation {

using Rules::CauseId;

// Plays one tile pick, then splits by how many tiles are now picked and by whether the seat is
// local. The parameters are taken by value because the coroutine's frame must keep them across its
// waits; references could outlive what they refer to.
Platform::Routine TavGraphicManager::ApplyCentralBoardTilePickedConsequence(
    Rules::GeneralConsequence consequence, Snapshot snapshot) {
    if (consequence.cellIndexes.empty()) {
        co_return;
    }
    // The count already includes this pick: 1 after the first tile, 2 when the pair is complete.
    const int picked = static_cast<int>(snapshot->PickedList().size());
    const bool local = IsLocal(*snapshot);
    Play("TilePick");
    // The slot number is never below 1, so an empty picked list still gives the removal a valid
    // one: 0 becomes 1.
    co_await views->Castle().RemoveCellFromCentralBoard(snapshot, consequence.cellIndexes[0],
                                                        std::max(picked, 1), {.local = local});
    StopFirstPickGlow();
    auto* side = views->Additionals();
    // After a first tile the pick is still open. Another seat's pick gets only a pause, while the
    // local player is shown the closures the rules allow now: discard, shrine or a pair.
    if (picked == 1) {
        if (!local) {
            co_await Platform::Seconds(kOthersPick);
            co_return;
        }
        if (side) {
            side->ActivateDiscard(snapshot->IsPossible(CauseId::DiscardPickClosure));
            side->ActivateShrine(snapshot->IsPossible(CauseId::ShrinePickClosure));
        }
        if (snapshot->IsPossible(CauseId::PairPickClosure)) {
            ShowPairHints(*snapshot);
        }
        // No wait: the player closes the pick now.
        co_return;
    }
    // From here on a complete pair is assumed, so any other count ends the sequence.
    if (picked != 2) {
        co_return;
    }
    if (local) {
        // The current board view only: in landscape every board is on screen already.
        if (!views->IsLandscape()) {
            // Done before the wait, so that the board is already on its way up when placing mode
            // is switched on.
            views->Boards().GoToPlayerCastle(true, consequence.playerId);
            views->TurnOrder().InstantSwitchPlayer(consequence.playerId);
        }
        co_await Platform::Seconds(kBoardComesUp);
        views->Boards().SetPlacingMode(*snapshot, {.shown = true});
        if (side) {
            side->ActivateDiscard(false);
            side->ActivateShrine(false);
        }
        co_await Platform::Seconds(kPairSettles);
        // The splines go off only after the second wait, later than the slots themselves.
        if (side) {
            side->ActivateDiscardSpline(false);
            side->ActivateShrineSpline(false);
        }
        ClearHints();
    } else {
        co_await Platform::Seconds(kOthersPick);
    }
    // The tiles appear beside the board before their castle copies are removed. That removal is
    // started but not awaited, so this routine ends while it is still running.
    views->Boards().SetTilesToPlace(*snapshot);
    Platform::Scheduler::Current()->Start(this, views->Castle().RemovePickedCellsFromCentralBoard(2, local));
}

// Closes a pick of one tile by taking a shrine with it. The flight to the reserve starts before
// the wait, and the placing controls come only after it.
Platform::Routine TavGraphicManager::ApplyCentralBoardShrinePickedConsequence(
    Rules::GeneralConsequence consequence, Snapshot snapshot) {
    const bool local = IsLocal(*snapshot);
    auto* side = views->Additionals();
    // Null when the side slots are absent, so the flight below may be given no starting item.
    QQuickItem* slot = side && side->Item() ? Platform::FindItem(side->Item(), "shrineBg") : nullptr;
    if (side) {
        side->ActivateDiscard(false);
        side->TurnOffShrine();
        side->ActivateShrineSpline(true);
    }
    Play("ShrineTake");
    // The shrine leaves its slot for the seat's reserve.
    StartArrival(kShrineTakeFlight, snapshot->ActivePlayer(), Arrival::ShrineTaken, slot);
    if (local) {
        if (!views->IsLandscape()) {
            views->Boards().GoToPlayerCastle(true, consequence.playerId);
            views->TurnOrder().InstantSwitchPlayer(consequence.playerId);
        }
        ClearHints();
    }
    // The picked tile is raised one step higher for the local player, 2 against 1.
    if (auto* first = views->Castle().PickedSlot(0)) {
        first->Item()->setZ(local ? 2 : 1);
    }
    co_await Platform::Seconds(kShrinePicked);
    // One tile leaves the castle here, where a finished pair removes two.
    Platform::Scheduler::Current()->Start(this, views->Castle().RemovePickedCellsFromCentralBoard(1, local));
    if (side) {
        side->ActivateShrine(false);
        side->ActivateDiscardSpline(false);
        side->ActivateShrineSpline(false);
    }
    // Only the local player gets the tile and the shrine offered for placing.
    if (local) {
        views->Boards().SetPlacingMode(*snapshot, {.shown = true});
        views->Boards().SetTilesToPlace(*snapshot);
    }
}

// Takes no consequence: the seat that earns the point is the snapshot's active player.
Platform::Routine TavGraphicManager::ApplyCentralBoardDiscardPickedConsequence(Snapshot snapshot) {
    const bool local = IsLocal(*snapshot);
    auto* side = views->Additionals();
    QQuickItem* slot = side && side->Item() ? Platform::FindItem(side->Item(), "discardBg") : nullptr;
    if (side) {
        side->TurnOffDiscard();
        side->ActivateShrine(false);
        side->ActivateDiscardSpline(true);
    }
    // Giving up the tile earns a point.
    StartArrival(kDiscardPointFlight, snapshot->ActivePlayer(), Arrival::Score, slot, 1);
    if (local) {
        ClearHints();
    }
    Play("TileDiscard");
    // The animator is reached only if both the slot and its animator exist; otherwise the discard
    // goes on without this animation. The "select" state is set before "discard" is triggered.
    if (auto* first = views->Castle().PickedSlot(0); first && first->GetAnimator()) {
        first->GetAnimator()->SetBool("select", true);
        first->GetAnimator()->SetTrigger("discard");
    }
    co_await Platform::Seconds(kDiscardShown);
    Platform::Scheduler::Current()->Start(this, views->Castle().RemovePickedCellsFromCentralBoard(1, local));
    // This second wait runs alongside the tile's removal, and the splines stay lit until it is
    // over.
    co_await Platform::Seconds(kDiscardSettles);
    if (side) {
        side->ActivateDiscardSpline(false);
        side->ActivateShrineSpline(false);
    }
}

// Shows a dragon token being taken, on the summon plaque if there is one, between its begin and
// end calls. The points go to the seat named in the consequence, not to the active player.
Platform::Routine TavGraphicManager::ApplyCentralBoardCountdownPickedConsequence(
    Rules::GeneralConsequence consequence, Snapshot snapshot) {
    // Tokens left after this one. The sound index below is twice the player count, minus this,
    // minus 2: with two players, 2 left gives clip 0, 1 left gives clip 1 and 0 left gives clip 2.
    const int remaining = snapshot->RemainingCountdownToken();
    const bool local = IsLocal(*snapshot);
    // In portrait another seat's token is announced on the turn order; in landscape and for the
    // local player this is left out.
    if (!local && !views->IsLandscape()) {
        views->TurnOrder().NotifyToken(consequence.playerId);
    }
    if (summonDragonGraphic) {
        summonDragonGraphic->BeginCountdownPick(local, views->IsLandscape(), remaining);
    }
    // The token leaves the summon plaque when it is on screen, else the castle; it is worth two.
    auto* widget = summonDragonGraphic ? summonDragonGraphic->Item() : nullptr;
    StartArrival(kCountdownPointFlight, consequence.playerId, Arrival::Score,
                 widget && widget->isVisible() ? widget : Platform::FindItem(&root, "castleHolder"), 2);
    // The clip index counts the tokens taken before this one: 0 for the first.
    PlayIndexed("DragonToken", 2 * snapshot->MatchStateConfig().playerCount - remaining - 2);
    // The last token plays its own clip as well as the indexed one.
    if (remaining <= 0) {
        Play("DragonLastTurn");
    }
    co_await Platform::Seconds(kCountdownShown);
    // Tested again because the member may have changed during the wait.
    if (summonDragonGraphic) {
        summonDragonGraphic->EndCountdownPick();
    }
}

}  // namespace Tav::Presentation
