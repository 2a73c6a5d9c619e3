// The changes a consequence makes to one seat's board: tiles and shrines placed, taken off and
// turned face down, each with its own clip.
#include <algorithm>

#include "boardview/boards/Flight.h"
#include "boardview/boards/TavPlayerBoardManager.h"
#include "platform/Animator.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "widgets/GraphicPaths.h"

namespace Tav::BoardView {

using Rules::CellIndex;

namespace {

// Seconds a tile placed by another seat is given before the sequence goes on.
constexpr double kNotifiedPlacement = 1.0;
// Seconds a tile given up from a board takes to go: longer for the player who gave it.
constexpr double kLocalDiscard = 1.7;
// Used for each removal that is not the local player's, whether a discard or not.
constexpr double kOtherDiscard = 1.0;
// Seconds given to a local removal that is not a discard.
constexpr double kOut = 1.0;

// Caps a cell's height at shrine level 3: z = 5 gives 3. Ground level stays 0, so callers raise it
// to 1 where they need a drape or clip number.
int ShrineLevel(int z) {
    return std::min(z, 3);
}

}  // namespace

// Returns the place that holds the view for this seat and cell, or null when any index is out of
// range. Seats are added on demand: asking for seat 2 on an empty list creates grids for 0, 1 and
// 2.
Platform::ViewRef<TavTileGraphic>* TavPlayerBoardManager::GridEntry(int seat, CellIndex cell) {
    if (seat < 0 || cell.x < 0 || cell.y < 0 || cell.z < 0 || cell.x >= kGrid || cell.y >= kGrid ||
        cell.z >= kFloors) {
        return nullptr;
    }
    while (smartPlayerBoardListTiles.size() <= static_cast<std::size_t>(seat)) {
        smartPlayerBoardListTiles.emplace_back(static_cast<std::size_t>(kGrid * kGrid * kFloors));
    }
    return &smartPlayerBoardListTiles[static_cast<std::size_t>(seat)][Slot(cell)];
}

bool TavPlayerBoardManager::IsBoardShown() const {
    // In landscape the board counts as shown at all times. Otherwise the switch animator decides,
    // and without one the board counts as hidden.
    return isLandscape || (parts.switchAnimator && parts.switchAnimator->GetBool("playerBoard"));
}

void TavPlayerBoardManager::SettleOnBoard(TavTileGraphic& view, int seat, CellIndex cell, Settling settling) {
    auto* item = view.Item();
    view.index = cell;
    item->setPosition(settling.shrine ? geometry.ShrineTopLeft(cell) : geometry.TileTopLeft(cell));
    item->setZ(PlayerBoardGeometry::DrawOrder(cell));
    item->setObjectName(QStringLiteral("Seat %1 [%2, %3, %4]").arg(seat).arg(cell.x).arg(cell.y).arg(cell.z));
    if (auto* button = view.Button()) {
        // Old listeners go first, since the view may be a former ghost; leaving them would let one
        // tap be reported more than once.
        button->ClearTapListeners();
        if (settling.tappable) {
            QPointer<TavPlayerBoardManager> self(this);
            button->OnTap([self, cell] {
                if (self && self->onTap) {
                    // A tap reports the cell above the piece, where the next one would stand:
                    // tapping [2, 3, 0] reports [2, 3, 1].
                    self->onTap({cell.x, cell.y, cell.z + 1});
                }
            });
        }
    }
}

// Builds a fresh view for a cell and records it in the grid. Callers must handle null, which comes
// back for a bad cell, a missing layer or a template that gives no view; the grid entry is written
// only on success.
TavTileGraphic* TavPlayerBoardManager::MakeBoardView(int seat, CellIndex cell, Rules::TileId tileId) {
    auto* entry = GridEntry(seat, cell);
    auto* layer = TileLayer(seat);
    if (!entry || !layer) {
        return nullptr;
    }
    if (auto* stale = entry->Get()) {
        // A place holds one view: whatever stood there before is replaced, not orphaned.
        Platform::Destroy(stale->Item());
    }
    const bool shrine = tileId == Rules::TileId::Shrine;
    auto view = TavTileGraphic::Create(Platform::Runtime::Instance()->GetTemplates(),
                                       shrine ? Widgets::TavGraphicHelper::GetShrineTemplate()
                                              : Widgets::TavGraphicHelper::GetCellTemplate(),
                                       layer);
    auto* tile = view.Get();
    if (!tile) {
        return nullptr;
    }
    tile->SetPlaceTargetGrahic();
    tile->Init(tileId, false);
    tile->SetNormalTargetGraphic();
    if (shrine) {
        tile->Item()->setProperty("seat", seat);
        tile->SetShrineScore(ShrineLevel(cell.z));
        // The score shows the level as it is, but drapes start at 1: z = 0 gives score 0 with
        // drapes 1, and z = 2 gives 2 for both.
        tile->SetDrapes(seat, std::max(ShrineLevel(cell.z), 1));
        tile->Item()->setPosition(geometry.ShrineTopLeft(cell));
    } else {
        tile->Item()->setPosition(geometry.TileTopLeft(cell));
    }
    *entry = view;
    return tile;
}

Platform::ViewRef<TavTileGraphic> TavPlayerBoardManager::TakeGhost(CellIndex cell) {
    for (auto it = ghosts.begin(); it != ghosts.end(); ++it) {
        if (auto* ghost = it->Get(); ghost && ghost->index == cell) {
            // The reference is copied before the erase, which invalidates the iterator. Leaving
            // the list matters: what is later done to the remaining ghosts no longer touches this
            // view.
            Platform::ViewRef<TavTileGraphic> found = *it;
            ghosts.erase(it);
            return found;
        }
    }
    return {};
}

void TavPlayerBoardManager::FlyIn(TavTileGraphic& view, QQuickItem* from, int seat, bool shrine) {
    // The flight is decoration only. Without a layer or a starting item, the view simply stands in
    // its place.
    if (!flightLayer || !from || !view.Item()) {
        return;
    }
    auto standIn = TavTileGraphic::Create(Platform::Runtime::Instance()->GetTemplates(),
                                          shrine ? Widgets::TavGraphicHelper::GetShrineTemplate()
                                                 : Widgets::TavGraphicHelper::GetCellTemplate(),
                                          flightLayer);
    auto* flying = standIn.Get();
    if (!flying) {
        return;
    }
    if (shrine) {
        flying->Item()->setProperty("seat", seat);
        // Level and drapes are read from the real view, so its score must be set before FlyIn is
        // called; MakeBoardView does that.
        flying->SetDrapes(seat, std::max(view.ShrineScoreDigit(), 1));
        flying->SetShrineScore(view.ShrineScoreDigit());
        // In the air it stands on nothing.
        flying->SetShadow("groundShadow", false);
    } else {
        flying->Item()->setProperty("faceSource", view.Item()->property("faceSource"));
    }
    if (auto* button = flying->Button()) {
        button->SetInteractable(false);
    }
    // The view waits unseen where it will stand; the stand-in carries it there.
    Platform::Scheduler::Current()->Start(
        this, FlyStandInToHidden(flying->Item(), FlightEndOf(from), view.Item(), kBoardFlight));
}

// Turns the ghost at this cell into the board's own view, so the piece the player saw while
// choosing is the one that stays. Whatever view the grid held there is destroyed first.
TavTileGraphic* TavPlayerBoardManager::GhostToBoardView(int seat, CellIndex cell, Rules::TileId tileId) {
    auto ghost = TakeGhost(cell);
    auto* entry = GridEntry(seat, cell);
    TavTileGraphic* view = ghost.Get();
    if (!view || !entry) {
        // No ghost stood there (a tap raced a rebuild): the tile is drawn all the same.
        return MakeBoardView(seat, cell, tileId);
    }
    if (auto* stale = entry->Get()) {
        Platform::Destroy(stale->Item());
    }
    *entry = ghost;
    view->SetNormalTargetGraphic();
    if (tileId != Rules::TileId::Shrine) {
        // The ghost showed the tile first picked; the board shows the tile placed.
        view->Init(tileId, false);
    }
    return view;
}

void TavPlayerBoardManager::PressDown(TavTileGraphic& view, const QString& trigger) {
    if (auto* animator = view.GetAnimator()) {
        // `select` is up for just the one frame advanced here, together with the trigger. Cleared
        // any earlier, it would be gone before the animator had a frame that saw both.
        view.SetAnimatorBool("select", true);
        animator->SetTrigger(trigger);
        animator->AdvanceFrame();
        view.SetAnimatorBool("select", false);
        view.SetAnimatorBool("place", false);
    }
    // Outside the branch, so a view without an animator also becomes fully opaque.
    view.Item()->setOpacity(1);
}

Platform::Routine TavPlayerBoardManager::PlaceTileToPlayerBoard(CellIndex cell, int playerId,
                                                                Rules::TileId tileId) {
    // This comes before the loop because it takes the chosen ghost out of the list; otherwise the
    // loop would hide the tile just placed.
    auto* view = GhostToBoardView(playerId, cell, tileId);
    for (auto& preview : ghosts) {
        if (auto* shown = preview.Get()) {
            shown->SetActive(false);
        }
    }
    if (!view) {
        co_return;
    }
    PressDown(*view, QStringLiteral("place_tile"));
    SettleOnBoard(*view, playerId, cell, {.tappable = true, .shrine = false});
    co_await Platform::NextFrame();
}

Platform::Routine TavPlayerBoardManager::PlaceTileToPlayerBoardNotification(CellIndex cell, int playerId,
                                                                            Rules::TileId tileId,
                                                                            QQuickItem* from) {
    if (auto* view = MakeBoardView(playerId, cell, tileId)) {
        SettleOnBoard(*view, playerId, cell, {.tappable = false, .shrine = false});
        FlyIn(*view, from, playerId, false);
        // The view can be destroyed during the flight, so it is held by a ViewRef and asked for
        // again after the wait.
        Platform::ViewRef<TavTileGraphic> placed = view;
        co_await Platform::Seconds(kBoardFlight);
        if (auto* landed = placed.Get(); landed && landed->GetAnimator()) {
            landed->GetAnimator()->SetTrigger("place_tile");
        }
        // The flight time is taken off, so this path lasts kNotifiedPlacement in all, the same as
        // when no tile could be drawn.
        co_await Platform::Seconds(kNotifiedPlacement - kBoardFlight);
    } else {
        co_await Platform::Seconds(kNotifiedPlacement);
    }
}

void TavPlayerBoardManager::PlaceShrineToPlayerBoard(CellIndex cell, int playerId) {
    // The shrine id keeps GhostToBoardView from initialising the ghost again; level, seat and
    // drapes are set here instead.
    auto* view = GhostToBoardView(playerId, cell, Rules::TileId::Shrine);
    if (!view) {
        return;
    }
    const int h = ShrineLevel(cell.z);
    view->Item()->setProperty("seat", playerId);
    view->SetDrapes(playerId, std::max(h, 1));
    view->SetShrineScore(h);
    // Clip numbers run from 1 to 3: heights 0 and 1 both play place_shrine_1, and heights of 3 or
    // more play place_shrine_3.
    PressDown(*view, QStringLiteral("place_shrine_%1").arg(std::max(h, 1)));
    SettleOnBoard(*view, playerId, cell, {.tappable = true, .shrine = true});
    Platform::Scheduler::Current()->Start(view, view->ActivateAlternateDrapes(true));
}

void TavPlayerBoardManager::PlaceShrineToPlayerBoardNotification(CellIndex cell, int playerId,
                                                                 Rules::TileId tileId) {
    (void)tileId;  // a shrine is a shrine; the cell tells its level
    auto* view = MakeBoardView(playerId, cell, Rules::TileId::Shrine);
    if (!view) {
        return;
    }
    SettleOnBoard(*view, playerId, cell, {.tappable = false, .shrine = true});
    // It leaves the seat's reserve on its panel for its place.
    auto* panel = Panel(playerId);
    // The starting slot comes from the panel's count before EventUpdateShrines is called below;
    // asked afterwards, the count could already include this move. Without a panel there is no
    // start, so the shrine appears without a flight.
    FlyIn(*view, panel ? panel->ConnectionShrineSlot(panel->ShownShrines()) : nullptr, playerId, true);
    if (auto* animator = view->GetAnimator()) {
        animator->SetTrigger(QStringLiteral("place_shrine_%1").arg(std::max(ShrineLevel(cell.z), 1)));
    }
    Platform::Scheduler::Current()->Start(view, view->ActivateAlternateDrapes(true));
    if (panel) {
        panel->EventUpdateShrines();
    }
}

Platform::Routine TavPlayerBoardManager::RemoveCellFromPlayerBoard(
    CellIndex cell, int playerId, std::shared_ptr<const Rules::TavMatchState> snapshot, int pickedListCount,
    Removal removal) {
    // The two public removals differ only in this last flag, which selects the waiting time, the
    // discard selection and whether ghosts are offered.
    return RemoveCell(cell, playerId, std::move(snapshot), pickedListCount, removal, true);
}

Platform::Routine TavPlayerBoardManager::RemoveCellFromPlayerBoardNotification(
    CellIndex cell, int playerId, std::shared_ptr<const Rules::TavMatchState> snapshot, int pickedListCount,
    Removal removal) {
    return RemoveCell(cell, playerId, std::move(snapshot), pickedListCount, removal, false);
}

// Plays the leaving clip, waits, destroys the view, then prepares what may be placed next. The
// snapshot is shared by value, so the match state it describes stays alive through the wait.
Platform::Routine TavPlayerBoardManager::RemoveCell(CellIndex cell, int playerId,
                                                    std::shared_ptr<const Rules::TavMatchState> snapshot,
                                                    int pickedListCount, Removal removal, bool local) {
    Platform::ViewRef<TavTileGraphic> view = TileAt(playerId, cell);
    if (auto* leaving = view.Get(); leaving && leaving->GetAnimator()) {
        if (removal.discard && !local) {
            leaving->SetAnimatorBool("select_discard", true);
        }
        leaving->GetAnimator()->SetTrigger(removal.discard ? "discard" : "out");
    }
    QPointer<TavPlayerBoardManager> self(this);
    // The choice gives 1.0 s for another seat, 1.7 s for a local discard and 1.0 s for any other
    // local removal.
    co_await Platform::Seconds(!local ? kOtherDiscard : removal.discard ? kLocalDiscard : kOut);
    if (auto* gone = view.Get()) {
        Platform::Destroy(gone->Item());
    }
    // The boards may have been rebuilt for a new match meanwhile.
    if (!snapshot || !self || Platform::IsDestroyed(this)) {
        // `self` is tested before `this` is used, as the manager may be gone after the wait.
        // Without a snapshot the tile is still removed, but nothing is prepared.
        co_return;
    }
    // A strength removal leads on to tiles, any other to one shrine, unless the picked count is
    // -1, which prepares nothing.
    if (removal.strength) {
        SetTilesToPlace(*snapshot);
    } else if (pickedListCount != -1) {
        SetShrinesToPlace(*snapshot, 1);
        // Only a person's own removal offers ghosts; others' moves show none.
        if (local) {
            SetPlacingMode(*snapshot, {.shown = true, .forceShrines = true, .windShrines = removal.wind});
        }
    }
}

void TavPlayerBoardManager::FlipTileDownInPlayerBoard(CellIndex cell, int playerId) {
    auto* view = TileAt(playerId, cell);
    if (!view) {
        return;
    }
    // The face it had shows until the tile is edge-on, then its back.
    view->Item()->setProperty("turningFace", view->Item()->property("faceSource"));
    view->Item()->setProperty("turn", 1.0);
    // This must follow the saving of turningFace, since it replaces the face that was read there.
    view->PutBackSprites();
    if (auto* animator = view->GetAnimator()) {
        animator->SetTrigger("consolidate");
        // The frame between the triggers lets the animator act on the first before the second is
        // set.
        animator->AdvanceFrame();
        animator->SetTrigger("flatten");
    }
    if (auto* button = view->Button()) {
        // A tile lying face down no longer answers taps.
        button->SetInteractable(false);
    }
}

// Puts a tile face down without the turn: unlike FlipTileDownInPlayerBoard, it sets neither
// turningFace nor turn.
void TavPlayerBoardManager::InstaFlip(TavTileGraphic& view) {
    // A view no one has animated rests where the trigger would lead it back to: its clips need
    // not be made for that (a board rebuilt at a match's end turns most of its tiles down).
    if (auto* animator = view.IsAnimatorUsed() ? view.GetAnimator() : nullptr) {
        animator->SetTrigger("instaConsolidate");
    }
    view.PutBackSprites();
    if (auto* button = view.Button()) {
        button->SetInteractable(false);
    }
}

}  // namespace Tav::BoardView
