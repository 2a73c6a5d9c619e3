// The debug board's playback of single consequences: each is drawn at once, in one step.
#include "SimulatorGraphicManager.h"
#include "SimulatorInteractionManager.h"
#include "match/MatchController.h"
#include "rules/Powers.h"
#include "rules/spirits/SpiritOfStrength.h"
#include "rules/spirits/SpiritOfWind.h"

namespace Tav::DevTools {

using Rules::CellIndex;
using Rules::ConsequenceId;
using Rules::SpiritType;

// The order of steps matters. The snapshot is brought up to date first, because Draw and the
// panels read their figures from currentSnapshot; lastSnapshot is copied once the drawing is done;
// and clearance is given last, when the board already shows the result.
Platform::Routine SimulatorGraphicManager::ApplyConsequence(Rules::GeneralConsequence consequence) {
    // A consequence without a snapshot of its own is drawn against the state already held.
    if (consequence.linkedSnapshot) {
        consequence.linkedSnapshot->CopyTo(currentSnapshot);
    }
    ForceSandbox(currentSnapshot);
    Draw(consequence);
    panels.SetPossibleActions(currentSnapshot);
    panels.ApplyStatisticsGraphic(currentSnapshot);
    panels.ApplyScoreGraphic(currentSnapshot);
    RearmInput(currentSnapshot);
    currentSnapshot.CopyTo(lastSnapshot);
    // Held closed only while a computer seat waits to be moved by hand.
    if (bridge && (autoInvokeAI || (consequence.linkedSnapshot &&
                                    bridge->IsLocalPlayerActive(*consequence.linkedSnapshot)))) {
        // With autoInvokeAI on, every consequence gets here as long as there is a bridge. With it
        // off, a consequence needs a linked snapshot in which a local player is active.
        bridge->GiveConsequenceClearance();
    }
    // Nothing above awaits, so this statement is what makes the function a coroutine.
    co_return;
}

void SimulatorGraphicManager::Draw(const Rules::GeneralConsequence& consequence) {
    const int seat = consequence.playerId;
    const int p = consequence.parameters.empty() ? 0 : consequence.parameters[0];
    const bool hasTarget = !consequence.cellIndexes.empty();
    const CellIndex target = hasTarget ? consequence.cellIndexes[0] : Rules::NoPlace;
    // Counted after the pick, so the newest tile is number `picked` and stands in strip slot
    // picked - 1.
    const int picked = static_cast<int>(currentSnapshot.PickedList().size());
    switch (consequence.consequenceId) {
        case ConsequenceId::CentralBoardTilePicked:
            if (hasTarget) {
                RemoveCellFromCentralBoard(target, picked);
            }
            break;
        case ConsequenceId::CentralBoardShrinePicked:
            panels.SetSeatShrines(currentSnapshot, seat);
            panels.SetShrineQuantity(currentSnapshot);
            break;
        case ConsequenceId::CentralBoardDiscardPicked:
            // A default cell is a placeholder without a label, so the strip moves along by one and
            // ends in a blank slot.
            strip.ShiftAndAppend(DebugCell{});
            break;
        case ConsequenceId::PlayerBoardTilePlaced:
            if (hasTarget) {
                PlaceTileToPlayerBoard(target, seat);
            }
            break;
        case ConsequenceId::PlayerBoardShrinePlaced:
            panels.SetSeatShrines(currentSnapshot, seat);
            if (hasTarget) {
                PlaceShrineToPlayerBoard(target, seat);
            }
            break;
        case ConsequenceId::CentralBoardCountdownPicked:
            panels.SetCountdownQuantity(currentSnapshot);
            break;
        case ConsequenceId::SpiritActivated:
            // Any parameter but zero empties the target cell on the seat's board, and the -1
            // leaves the strip alone; zero refreshes the seat's shrine count instead.
            if (p != 0) {
                if (hasTarget) {
                    RemoveCellFromPlayerBoard(target, seat, -1);
                }
            } else {
                panels.SetSeatShrines(currentSnapshot, seat);
            }
            // Activation switches the spirit step and the blocking on, and the SpiritEffect case
            // switches both off again, so a change to one needs its counterpart in the other.
            if (interactions != nullptr) {
                interactions->SetTileDiscarding(false);
                interactions->SetSpiritStep(true);
                interactions->BlockNotIncludedInSpirit(true);
            }
            break;
        case ConsequenceId::SpiritStep:
            DrawSpiritStep(consequence, target);
            if (interactions != nullptr) {
                interactions->BlockNotIncludedInSpirit(true);
            }
            break;
        case ConsequenceId::SpiritEffect:
            DrawSpiritEffect(consequence, target);
            if (interactions != nullptr) {
                interactions->BlockNotIncludedInSpirit(false);
                interactions->SetSpiritStep(false);
                interactions->SetSpiritStepParameterOne(false);
            }
            break;
        case ConsequenceId::TurnPassed:
            // The highlighted seat is the snapshot's active player, not the consequence's
            // playerId.
            panels.MarkSeats(currentSnapshot);
            break;
        case ConsequenceId::PointEarned:
            panels.SetSeatScore(currentSnapshot, seat);
            break;
        case ConsequenceId::SetConsolidated:
            // The one case that draws all the listed cells and not just the first; an empty list
            // draws nothing.
            for (const auto& cell : consequence.cellIndexes) {
                FlipTileDownInPlayerBoard(cell, seat);
            }
            break;
        case ConsequenceId::Startgame:
            FullRedraw(currentSnapshot);
            // The supply and every seat's score and shrines show from the first frame on.
            panels.ApplyTextsGraphic(currentSnapshot);
            break;
        // These draw nothing of their own, though ApplyConsequence still refreshes the panels for
        // them. Naming them instead of using a default lets a compiler warn when a new id is left
        // out.
        case ConsequenceId::InvalidCause:
        case ConsequenceId::FinalRoundTrigger:
        case ConsequenceId::GameEnd:
        case ConsequenceId::ConsolidationPhaseEnded:
        case ConsequenceId::Reload:
            break;
    }
}

// The first parameter has no meaning by itself: the match's available spirit decides how it is
// read. A 1 sets down a shrine for Beauty and for Cunning, for example, while Change does so on a
// 2 and ignores a 1.
void SimulatorGraphicManager::DrawSpiritStep(const Rules::GeneralConsequence& consequence, CellIndex target) {
    if (consequence.cellIndexes.empty()) {
        return;
    }
    const int seat = consequence.playerId;
    const int p = consequence.parameters.empty() ? 0 : consequence.parameters[0];
    const int picked = static_cast<int>(currentSnapshot.PickedList().size());
    using Strength = Rules::SpiritOfStrength;
    using Wind = Rules::SpiritOfWind;
    switch (static_cast<SpiritType>(currentSnapshot.MatchStateConfig().availableSpirit)) {
        case SpiritType::Beauty:
            if (p == 1) {
                PlaceShrineToPlayerBoard(target, seat);
            }
            break;
        case SpiritType::Elegance:
            // Elegance takes from the castle whatever the parameter is, and the strip slot of the
            // newest picked tile is redrawn with it.
            RemoveCellFromCentralBoard(target, picked);
            break;
        case SpiritType::Wind:
            if (p == Wind::FlippedConsequence) {
                FlipTileDownInPlayerBoard(target, seat);
            } else if (p == Wind::LiftedConsequence) {
                RemoveCellFromPlayerBoard(target, seat, -1);
            } else if (p == Wind::PlacedConsequence) {
                PlaceShrineToPlayerBoard(target, seat);
            }
            break;
        case SpiritType::Strength:
            // A take that leaves room for another is a take like the last one.
            if (p == Strength::TakeLastConsequence || p == Strength::TakeAnotherConsequence) {
                // The strip is redrawn too, unlike with Wind's lift above, which passes -1 and
                // changes the board alone.
                RemoveCellFromPlayerBoard(target, seat, picked);
            } else if (p == Strength::PlacedConsequence) {
                PlaceTileToPlayerBoard(target, seat);
            } else if (p == Strength::ShrineConsequence) {
                PlaceShrineToPlayerBoard(target, seat);
            }
            break;
        case SpiritType::Change:
            if (p == 2) {
                PlaceShrineToPlayerBoard(target, seat);
            }
            break;
        case SpiritType::Cunning:
            if (p == 1) {
                PlaceShrineToPlayerBoard(target, seat);
            }
            break;
        default:
            break;
    }
}

// Chosen by spirit alone, as no parameter is read here. Spirits that are not listed draw nothing
// for their effect.
void SimulatorGraphicManager::DrawSpiritEffect(const Rules::GeneralConsequence& consequence,
                                               CellIndex target) {
    if (consequence.cellIndexes.empty()) {
        return;
    }
    const int picked = static_cast<int>(currentSnapshot.PickedList().size());
    switch (static_cast<SpiritType>(currentSnapshot.MatchStateConfig().availableSpirit)) {
        case SpiritType::Deception:
        case SpiritType::Deep:
            RemoveCellFromCentralBoard(target, picked);
            break;
        case SpiritType::Faith:
            // The state's shrine count is shown anew along with the shrine on the board.
            panels.SetSeatShrines(currentSnapshot, consequence.playerId);
            PlaceShrineToPlayerBoard(target, consequence.playerId);
            break;
        case SpiritType::Destruction:
            // The tile leaves the castle without joining the picked ones, hence -1 to keep the
            // strip as it is.
            RemoveCellFromCentralBoard(target, -1);
            break;
        default:
            break;
    }
}

// Turns a count into a slot: with three tiles picked, slot 2 is redrawn. A count of zero has no
// newest tile and does nothing, and a slot past the strip's end is ignored by Replace.
void SimulatorGraphicManager::ShowPickedTile(int pickedListCount) {
    if (pickedListCount > 0) {
        strip.Replace(pickedListCount - 1, StripEntry(currentSnapshot, pickedListCount - 1));
    }
}

// The entry is built from the snapshot and not simply blanked, so currentSnapshot must already
// hold the state after the removal. A pickedListCount of -1 means that the strip stays untouched;
// a position without a grid skips the castle part only.
void SimulatorGraphicManager::RemoveCellFromCentralBoard(CellIndex index, int pickedListCount) {
    if (auto* model = CastleModel(index)) {
        model->Replace(CastleRow(index), CastleEntry(currentSnapshot, index));
    }
    if (pickedListCount != -1) {
        ShowPickedTile(pickedListCount);
    }
}

// Puts an empty entry in the cell without asking the snapshot, in contrast to the castle's version
// above. The -1 has the same meaning in both.
void SimulatorGraphicManager::RemoveCellFromPlayerBoard(CellIndex index, int seat, int pickedListCount) {
    if (auto* model = SeatModel(seat, index)) {
        model->Replace(SeatRow(index), EmptySeatEntry(index));
    }
    if (pickedListCount != -1) {
        ShowPickedTile(pickedListCount);
    }
}

void SimulatorGraphicManager::PlaceTileToPlayerBoard(CellIndex index, int seat) {
    // Strength may lift a face-down tile or a shrine and set it down again as it was.
    if (auto* model = SeatModel(seat, index)) {
        model->Replace(SeatRow(index), SeatEntry(currentSnapshot, seat, index));
    }
    // The hand as it is now, whichever of its tiles went down.
    ApplyPickedTilesGraphic(currentSnapshot);
}

// The label is fixed, so this shows a shrine whatever the snapshot holds at that position;
// PlaceTileToPlayerBoard is the one that looks the cell up.
void SimulatorGraphicManager::PlaceShrineToPlayerBoard(CellIndex index, int seat) {
    if (auto* model = SeatModel(seat, index)) {
        model->Replace(SeatRow(index), SeatButton(index, QStringLiteral("Sh")));
    }
}

// The whole entry is replaced, so the label the tile had before is no longer shown; Replace keeps
// its place in the grid.
void SimulatorGraphicManager::FlipTileDownInPlayerBoard(CellIndex index, int seat) {
    if (auto* model = SeatModel(seat, index)) {
        model->Replace(SeatRow(index), SeatButton(index, QStringLiteral("Co")));
    }
}

}  // namespace Tav::DevTools
