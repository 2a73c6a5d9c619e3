// Placement mode of the seat boards: the tiles waiting to be placed and the ghosts on every cell
// where the rules would take them.
#include <algorithm>

#include "ai/AIHelper.h"
#include "boardview/boards/Flight.h"
#include "boardview/boards/TavPlayerBoardManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "rules/spirits/SpiritPower.h"
#include "widgets/GraphicPaths.h"

namespace Tav::BoardView {

using Rules::CellIndex;

namespace {

// A ghost that is no longer offered fades before it goes.
constexpr double kGhostFadeOut = 0.5;
// A placed tile's waiting view plays its way out before it is removed.
constexpr double kToPlaceOut = 1.0;
// A chosen ghost draws the waiting tile over to it.
constexpr double kPreviewFlight = 0.3;

}  // namespace

// The first pair of slots holds what a human seat has to place, the second the tiles of other
// seats. Waiting shrines go to the first pair whoever plays.
void TavPlayerBoardManager::SetPlacementParts(std::array<QQuickItem*, 2> toPlace,
                                              std::array<QQuickItem*, 2> besideCastle) {
    toPlaceSlots = toPlace;
    centralCastleSlots = besideCastle;
}

// A missing parent gives null instead of a view without a place in the scene, so callers may pass
// a slot or layer that was not found and test just the result.
TavTileGraphic* TavPlayerBoardManager::MakeView(const QString& path, QQuickItem* parent) const {
    if (!parent) {
        return nullptr;
    }
    auto view = TavTileGraphic::Create(Platform::Runtime::Instance()->GetTemplates(), path, parent);
    return view.Get();
}

QQuickItem* TavPlayerBoardManager::TileLayer(int seat) const {
    auto* board = Board(seat);
    return board ? Platform::FindItem(board, "tiles") : nullptr;
}

// Any slot other than 0 or 1 gives null, which lets PreviewPlacement pass -1 for no preview. A
// slot whose view is gone gives null too, so callers need no range check.
TavTileGraphic* TavPlayerBoardManager::ToPlace(int slot) const {
    return slot == 0 || slot == 1 ? toPlaceTiles[static_cast<std::size_t>(slot)].Get() : nullptr;
}

void TavPlayerBoardManager::RetireGhost(TavTileGraphic& ghost) const {
    ghost.SetAnimatorBool("place", false);
    // Taps are cut off at once, since the ghost stays on screen for the half second of its fade.
    if (auto* button = ghost.Button()) {
        button->SetInteractable(false);
    }
    Platform::DestroyAfter(ghost.Item(), kGhostFadeOut);
}

void TavPlayerBoardManager::SetPlacingMode(const Rules::TavMatchState& snapshot, PlacingMode mode) {
    // The old ghosts are moved aside first, so the member list holds just the new ones while the
    // old fade. The clear is needed because a moved-from vector has no promised content.
    auto old = std::move(ghosts);
    ghosts.clear();
    if (!mode.shown) {
        for (auto& ghost : old) {
            if (auto* view = ghost.Get()) {
                RetireGhost(*view);
            }
        }
        return;
    }
    const int seat = snapshot.ActivePlayer();
    auto* layer = TileLayer(seat);
    const bool tiles = mode.forceTiles || snapshot.IsPossible(Rules::CauseId::TilePlaced);
    // Tiles win when both could be placed, so the two kinds of ghost are not mixed in one call.
    const bool shrines = !tiles && (mode.forceShrines || snapshot.IsPossible(Rules::CauseId::ShrinePlaced));
    std::vector<CellIndex> candidates;
    if (tiles) {
        candidates = AI::AIHelper::GetPossibleTilePlacements(snapshot, seat);
    } else if (shrines) {
        candidates = mode.windShrines ? AI::AIHelper::GetWindShrinePlacements(snapshot, seat)
                                      : AI::AIHelper::GetPossibleShrinePlacements(snapshot, seat);
    }
    // Old ghosts go unless a new one stands on their cell: none may stay once out of the list.
    for (auto& ghost : old) {
        if (auto* view = ghost.Get()) {
            RetireGhost(*view);
        }
    }
    // Tested after the old ghosts were retired, so a seat with no place left still loses its
    // earlier ghosts.
    if (!layer || candidates.empty()) {
        return;
    }
    const auto picked = snapshot.PickedList();
    // Null unless this spirit is the active one, which switches off the special case in the loop
    // below.
    const auto* strength = std::get_if<Rules::SpiritOfStrength>(&snapshot.ActiveSpirit());
    for (const auto& cell : candidates) {
        if (tiles && mode.forceTiles && strength && !strength->graphicHelper.empty() &&
            strength->graphicHelper.front() == cell) {
            // The place the first taken tile came from cannot take it back.
            if (auto* marker = MakeView(Widgets::TavGraphicHelper::GetStrengthUnavailableTemplate(), layer)) {
                marker->Item()->setPosition(geometry.TileTopLeft({cell.x, cell.y, 0}));
                marker->Item()->setZ(PlayerBoardGeometry::DrawOrder(cell));
                // The marker joins the ghosts without a tap handler, so it cannot be chosen but is
                // retired with them by the next call.
                ghosts.emplace_back(marker);
            }
            continue;
        }
        auto* ghost = MakeView(tiles ? Widgets::TavGraphicHelper::GetCellTemplate()
                                     : Widgets::TavGraphicHelper::GetShrineTemplate(),
                               layer);
        if (!ghost) {
            continue;
        }
        ghosts.emplace_back(ghost);
        ghost->SetAnimatorBool("place", true);
        ghost->SetPlaceTargetGrahic();
        ghost->index = cell;
        if (tiles) {
            // The ghosts show the first picked tile, even when two are waiting. With nothing
            // picked they keep the template's own look.
            if (!picked.empty()) {
                ghost->Init(picked[0].Value(), false);
                if (!picked[0].IsUpside()) {
                    ghost->PutBackSprites();
                }
            }
            ghost->Item()->setPosition(geometry.TileTopLeft(cell));
        } else {
            ghost->Item()->setProperty("seat", seat);
            // The floor is the score shown: a ghost on floor 2 is marked 2.
            ghost->SetShrineScore(cell.z);
            ghost->Item()->setPosition(geometry.ShrineTopLeft(cell));
        }
        ghost->Item()->setZ(PlayerBoardGeometry::DrawOrder(cell));
        ghost->Item()->setObjectName(
            QStringLiteral("Ghost [%1, %2, %3]").arg(cell.x).arg(cell.y).arg(cell.z));
        if (auto* button = ghost->Button()) {
            // The input gating switches ghosts on; a ghost names its own cell.
            button->SetInteractable(false);
            // The handler lives in the button and may be called after this manager is gone, so it
            // holds a guarded pointer and its own copy of the cell.
            QPointer<TavPlayerBoardManager> self(this);
            button->OnTap([self, cell] {
                if (self && self->onGhostTap) {
                    self->onGhostTap(cell);
                }
            });
        }
    }
}

void TavPlayerBoardManager::SetTilesToPlace(const Rules::TavMatchState& snapshot) {
    const auto picked = snapshot.PickedList();
    // Slots count from the tiles already placed. With none placed and two picked, slots 0 and 1
    // are filled; with one placed and one picked, just slot 1 is, and slot 0 is left alone.
    const int p = static_cast<int>(snapshot.PlacedList().size());
    const int k = static_cast<int>(picked.size());
    const bool human = isHumanSeat && isHumanSeat(snapshot.ActivePlayer());
    for (int s = p; s < p + k && s < 2; ++s) {
        auto& entry = toPlaceTiles[static_cast<std::size_t>(s)];
        // A slot that still has its view keeps it and has its picture refreshed below, so repeated
        // calls do not stack views in one slot.
        if (!entry) {
            auto* parent = human ? toPlaceSlots[static_cast<std::size_t>(s)]
                                 : centralCastleSlots[static_cast<std::size_t>(s)];
            if (auto* view = MakeView(Widgets::TavGraphicHelper::GetCellTemplate(), parent)) {
                entry = view;
                view->SetAnimatorBool("noSound", true);
                if (auto* button = view->Button()) {
                    button->SetInteractable(false);
                    button->ClearTapListeners();
                    if (human) {
                        QPointer<TavPlayerBoardManager> self(this);
                        button->OnTap([self, s] {
                            // The tile may have left the slot since the handler was made, so the
                            // slot is looked up again at the tap.
                            if (self && self->ToPlace(s)) {
                                self->SelectedTileToPlace(s);
                            }
                        });
                    }
                }
            }
        } else if (auto* first = ToPlace(0)) {
            first->SetAnimatorBool("select", false);
        }
        if (auto* view = entry.Get()) {
            // A single picked tile is entry 0 even when it belongs in slot 1, so the slot number
            // indexes the list just when more than one is picked.
            const auto& tile = picked[static_cast<std::size_t>(k == 1 ? 0 : s)];
            view->Init(tile.Value(), true);
            if (!tile.IsUpside()) {
                view->PutBackSprites();
            }
        }
    }
    selectedSlot = 0;
    // Slot 0 may be empty here, when its tile is already placed; then no view is selected by this
    // step.
    if (auto* first = ToPlace(0)) {
        first->SetAnimatorBool("select", true);
    }
}

void TavPlayerBoardManager::SetShrinesToPlace(const Rules::TavMatchState& snapshot, int overrideQty) {
    const auto& player = snapshot.Player(snapshot.ActivePlayer());
    // Without an override the smaller number decides: 3 shrines in hand with room for 1 give one
    // view. Any override other than -1 gives one view as well.
    const int n =
        overrideQty == -1 ? std::min(player.ShrinesQuantity(), player.AvailableToPlaceShrines()) : 1;
    for (int i = 0; i < n && i < 2; ++i) {
        auto& entry = toPlaceTiles[static_cast<std::size_t>(i)];
        // The slot's earlier view goes with it, rather than staying on screen unowned.
        if (auto* previous = entry.Get()) {
            Platform::Destroy(previous->Item());
        }
        auto* view = MakeView(Widgets::TavGraphicHelper::GetShrineTemplate(),
                              toPlaceSlots[static_cast<std::size_t>(i)]);
        // Stored before the null test, so a failed creation leaves the slot empty rather than
        // pointing at the view just destroyed.
        entry = view;
        if (!view) {
            continue;
        }
        view->Item()->setProperty("seat", snapshot.ActivePlayer());
        view->SetAnimatorBool("noSound", true);
        if (auto* button = view->Button()) {
            // The new view starts closed to taps; its handler is attached now and takes effect
            // once the button is made interactable.
            button->SetInteractable(false);
            QPointer<TavPlayerBoardManager> self(this);
            button->OnTap([self, i] {
                if (self) {
                    self->SelectedTileToPlace(i);
                }
            });
        }
    }
    selectedSlot = 0;
    if (auto* first = ToPlace(0)) {
        first->SetAnimatorBool("select", true);
    }
}

void TavPlayerBoardManager::SelectedTileToPlace(int index) {
    // A preview may have hidden the waiting view, so it is shown again before the selection
    // changes.
    if (auto* selected = ToPlace(selectedSlot)) {
        selected->SetActive(true);
    }
    if (onDeselect) {
        onDeselect();
    }
    selectedSlot = 0;
    for (int s = 0; s < 2; ++s) {
        if (auto* view = ToPlace(s)) {
            // Both slots are written on each call, so choosing one also deselects the other: index
            // 1 sets false on slot 0 and true on slot 1.
            view->SetAnimatorBool("select", s == index);
        }
    }
}

void TavPlayerBoardManager::UpdateTileToPlaceInteractions(const Rules::TavMatchState& snapshot) {
    if (!isHumanSeat || !isHumanSeat(snapshot.ActivePlayer())) {
        return;
    }
    for (int s = 0; s < 2; ++s) {
        auto* view = ToPlace(s);
        auto* button = view ? view->Button() : nullptr;
        if (!button) {
            continue;
        }
        // Old handlers go first, as this runs on views that already have one; without it a tap
        // would select the tile once for each earlier call.
        button->ClearTapListeners();
        QPointer<TavPlayerBoardManager> self(this);
        button->OnTap([self, s] {
            if (self) {
                self->SelectedTileToPlace(s);
            }
        });
    }
}

Platform::Routine TavPlayerBoardManager::RemoveTileToPlace(int index) {
    selectedSlot = 0;
    if (!ToPlace(index)) {
        // The request falls back to the other slot when the named one is empty: asking for 0 after
        // its tile has left removes the one in slot 1.
        index = index == 0 ? 1 : 0;
    }
    if (auto* view = ToPlace(index)) {
        // The slot is emptied now, not after the view's way out: a second placement right
        // after this one must find the other slot, not this leaving view again.
        Platform::ViewRef<TavTileGraphic> leaving = view;
        toPlaceTiles[static_cast<std::size_t>(index)].Reset();
        view->SetAnimatorBool("select", false);
        if (auto* animator = view->GetAnimator()) {
            animator->SetTrigger("out");
        }
        co_await Platform::Seconds(kToPlaceOut);
        // The view can be destroyed by someone else during the wait, so it is fetched again
        // through the reference instead of using the pointer from before.
        if (auto* gone = leaving.Get()) {
            Platform::Destroy(gone->Item());
        }
    }
    // The view still waiting becomes the selected one. This comes after the wait, so the slots are
    // read as they are by then.
    for (int s = 0; s < 2; ++s) {
        if (auto* view = ToPlace(s)) {
            view->SetAnimatorBool("select", true);
        }
    }
}

void TavPlayerBoardManager::PreviewPlacement(int slot, TavTileGraphic* target) {
    if (auto* flying = previewFlight.Get()) {
        Platform::Destroy(flying->Item());
    }
    previewFlight.Reset();
    // The tile hidden by the last preview is shown again before anything else is decided, so a
    // call with a null target simply cancels the preview.
    if (auto* waiting = ToPlace(previewSlot)) {
        waiting->SetActive(true);
    }
    previewSlot = -1;
    auto* waiting = ToPlace(slot);
    if (!target || !waiting) {
        return;
    }
    previewSlot = slot;
    waiting->SetActive(false);
    // Without a flight layer the preview is just the hidden tile and the ghost standing in its
    // cell.
    if (!flightLayer || !target->Item()) {
        return;
    }
    auto standIn = TavTileGraphic::Create(Platform::Runtime::Instance()->GetTemplates(),
                                          Widgets::TavGraphicHelper::GetCellTemplate(), flightLayer);
    auto* flying = standIn.Get();
    if (!flying) {
        return;
    }
    flying->Item()->setProperty("faceSource", waiting->Item()->property("faceSource"));
    if (auto* button = flying->Button()) {
        button->SetInteractable(false);
    }
    flying->SetAnimatorBool("selected", true);
    // Kept so that the next call can cut this flight short.
    previewFlight = standIn;
    // The ghost waits unseen until the tile reaches it, then stands whole where it would go.
    Platform::Scheduler::Current()->Start(
        this,
        FlyStandInToHidden(flying->Item(), FlightEndOf(waiting->Item()), target->Item(), kPreviewFlight));
}

}  // namespace Tav::BoardView
