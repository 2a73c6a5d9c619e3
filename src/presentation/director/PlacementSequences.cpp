// The director's storyboards for a tile or a shrine placed on a seat's board.
#include <algorithm>

#include "platform/Scheduler.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/Sounds.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Presentation {

using Rules::CauseId;

namespace {

// An empty cell is reported as a shrine, so the result does not prove that anything was placed
// there.
Rules::TileId TileAtCell(const Rules::TavMatchState& snapshot, int seat, Rules::CellIndex cell) {
    const auto placed = snapshot.Player(seat).GetCellReadOnly(cell);
    return placed ? placed->Value() : Rules::TileId::Shrine;
}

}  // namespace

// Another seat's tile is flown in and awaited, so the sequence holds until it has landed. The
// local player's tile is only started, and the controls are refreshed at once for the next
// placement.
Platform::Routine TavGraphicManager::ApplyPlayerBoardTilePlaceConsequence(
    Rules::GeneralConsequence consequence, Snapshot snapshot, bool overrideToPlace, int strengthIndex) {
    if (consequence.cellIndexes.empty()) {
        co_return;
    }
    auto& boards = views->Boards();
    const auto cell = consequence.cellIndexes[0];
    const int seat = consequence.playerId;
    // One of the two waiting places, 0 or 1, which lets 1 - slot name the other when this one
    // holds no tile.
    const int slot = consequence.FirstParameter();
    const auto tile = TileAtCell(*snapshot, seat, cell);
    if (!IsLocal(*snapshot)) {
        PlayRandom("TilePopIn");
        // The tile flies from where it waited beside the castle.
        QQuickItem* waiting = boards.ToPlace(slot)       ? boards.ToPlace(slot)->Item()
                              : boards.ToPlace(1 - slot) ? boards.ToPlace(1 - slot)->Item()
                                                         : nullptr;
        // The flight's starting item was looked up above, before this removal can clear the place.
        Platform::Scheduler::Current()->Start(this, boards.RemoveTileToPlace(slot));
        co_await boards.PlaceTileToPlayerBoardNotification(cell, seat, tile, waiting);
        co_return;
    }
    // Not awaited: the player may go on while the tile settles.
    Platform::Scheduler::Current()->Start(this, boards.PlaceTileToPlayerBoard(cell, seat, tile));
    boards.SetPlacingMode(*snapshot, {.shown = false});
    // Placing mode comes back only while picked tiles remain and no shrine can be placed. After
    // the first tile of a pair one is left, so it returns; after the second the list is empty and
    // it stays off.
    if (!snapshot->IsPossible(CauseId::ShrinePlaced) && !snapshot->PickedList().empty()) {
        boards.UpdateTileToPlaceInteractions(*snapshot);
        boards.SetPlacingMode(*snapshot, {.shown = true, .forceTiles = overrideToPlace});
    }
    // A strengthIndex other than -1 replaces the slot from the consequence: with slot 0 and index
    // 1, place 1 is emptied.
    Platform::Scheduler::Current()->Start(
        this, boards.RemoveTileToPlace(strengthIndex == -1 ? slot : strengthIndex));
    PlayRandom("TilePopIn");
}

// Nothing here is awaited, so this is a plain function and can take its arguments by reference;
// the animations it starts run on by themselves.
void TavGraphicManager::ApplyPlayerBoardShrinePlacedConsequence(const Rules::GeneralConsequence& consequence,
                                                                const Snapshot& snapshot) {
    if (consequence.cellIndexes.empty()) {
        return;
    }
    auto& boards = views->Boards();
    const auto cell = consequence.cellIndexes[0];
    const int seat = consequence.playerId;
    // The points follow the cell's z up to a limit of 3: z of 2 gives 2, and z of 5 gives 3.
    const int points = std::min(cell.z, 3);
    Play("ShrinePlace");
    Platform::Scheduler::Current()->Start(this, boards.RemoveTileToPlace(boards.SelectedSlot()));
    if (!IsLocal(*snapshot)) {
        if (!views->IsLandscape()) {
            views->TurnOrder().NotifyShrine(seat, points);
        }
        boards.PlaceShrineToPlayerBoardNotification(cell, seat, TileAtCell(*snapshot, seat, cell));
        // Looked up after the placement, because the points fly from the tile that now stands on
        // the board. If there is none, the flight gets a null start.
        auto* placed = boards.TileAt(seat, cell);
        StartArrival(kShrinePointFlight, seat, Arrival::Score, placed ? placed->Item() : nullptr, points);
        return;
    }
    boards.PlaceShrineToPlayerBoard(cell, seat);
    auto* placed = boards.TileAt(seat, cell);
    StartArrival(kShrinePointFlight, seat, Arrival::Score, placed ? placed->Item() : nullptr, points);
    // The reserve drops at once: the shrine is already on the board.
    StartArrival(0, seat, Arrival::ShrineGiven);
    boards.SetPlacingMode(*snapshot, {.shown = false});
    const auto& player = snapshot->Player(seat);
    // Placing mode was just switched off; it returns for shrines alone, and only if the seat has
    // both a shrine left and somewhere to put it.
    if (player.ShrinesQuantity() > 0 && player.AvailableToPlaceShrines() > 0) {
        boards.SetPlacingMode(*snapshot, {.shown = true, .forceShrines = true});
    }
}

}  // namespace Tav::Presentation
