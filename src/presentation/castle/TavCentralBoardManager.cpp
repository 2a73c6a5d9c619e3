/*
 * Builds and animates the castle from match snapshots. Init comes first: it sets the sizes,
 * geometry and scene items that the rest relies on. ApplyCentralBoardGraphic then fills a flat
 * array of tile views, one entry per place, and TileAt is the bounds-checked way into it for
 * shading, glow, errors and removal. A view reference can turn null when its tile is destroyed, so
 * routines fetch the tile again after a wait. Picked tiles use two separate slot views, which
 * Clear hides for reuse while it destroys the castle's tiles.
 */
#include "presentation/castle/TavCentralBoardManager.h"

#include <QEasingCurve>
#include <algorithm>

#include "boardview/boards/LitSide.h"
#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "presentation/castle/CastleWaits.h"
#include "presentation/castle/ColumnOrder.h"
#include "widgets/GraphicPaths.h"
#include "widgets/NumberSprites.h"

namespace Tav::Presentation {

using BoardView::TavTileGraphic;
using Rules::CellIndex;

namespace {

constexpr int kFloors = Rules::TavCentralBoard::Floors;
// The floors below the one to pick from, while a first tile may be taken.
const QColor kLowerFloorTint(249, 248, 246);
constexpr std::array<const char*, 2> kShrineDigits = {"shrineDigit0", "shrineDigit1"};

// Clamping keeps the cast within the three levels used here: -1 becomes 0 and 4 becomes 2.
TavTileGraphic::ShadingLevels LevelOf(int level) {
    return static_cast<TavTileGraphic::ShadingLevels>(std::clamp(level, 0, 2));
}

}  // namespace

TavCentralBoardManager::TavCentralBoardManager(SceneParts sceneParts, QObject* parent)
    : QObject(parent), parts(sceneParts) {}

// An earlier castle item is destroyed and replaced, while picked-slot views already made are kept.
// If the template yields no castle, the method returns before the slot views are made. The tiles
// themselves are not built here.
void TavCentralBoardManager::Init(int layoutId, int castleSizeX, int castleSizeY, TapHandler tapHandler,
                                  SeatTest humanSeat) {
    auto& runtime = *Platform::Runtime::Instance();
    onTap = std::move(tapHandler);
    isHumanSeat = std::move(humanSeat);
    sizeX = castleSizeX;
    sizeY = castleSizeY;
    geometry = CastleGeometry::Load(runtime.GetAssets(), layoutId);
    if (castle) {
        Platform::Destroy(castle.Get());
    }
    castle =
        runtime.GetTemplates().Instantiate(Widgets::TavGraphicHelper::GetCentralBoard(layoutId), parts.holder,
                                           {{"plinthSource", BoardView::ArtUrl(geometry.plinth)},
                                            {"width", geometry.size.width()},
                                            {"height", geometry.size.height()}});
    if (!castle) {
        return;
    }
    tileLayer = Platform::FindItem(castle.Get(), "tiles");
    backgroundAnimator = Platform::FindChild<Platform::Animator>(castle.Get(), "backgroundColorAnimator");
    spiritModeAnimator = Platform::FindChild<Platform::Animator>(castle.Get(), "spiritModeAnimator");
    // An animator's ints start at 0, which names seat 0: the castle glows for nobody yet.
    if (backgroundAnimator) {
        backgroundAnimator->SetInt("activePlayer", -1);
    }
    if (parts.holder) {
        connect(parts.holder, &QQuickItem::widthChanged, this, &TavCentralBoardManager::FitToHolder);
        connect(parts.holder, &QQuickItem::heightChanged, this, &TavCentralBoardManager::FitToHolder);
    }
    FitToHolder();
    for (std::size_t s = 0; s < smartPickedTilesListTiles.size(); ++s) {
        if (!smartPickedTilesListTiles[s] && parts.pickedSlots[s]) {
            smartPickedTilesListTiles[s] = TavTileGraphic::Create(
                runtime.GetTemplates(), Widgets::TavGraphicHelper::GetCellTemplate(), parts.pickedSlots[s]);
            if (auto* slot = smartPickedTilesListTiles[s].Get()) {
                slot->SetActive(false);
                slot->Item()->setObjectName(QStringLiteral("Picked %1").arg(s));
            }
        }
    }
}

void TavCentralBoardManager::FitToHolder() {
    auto* item = castle.Get();
    if (!item || !parts.holder || geometry.size.isEmpty()) {
        return;
    }
    // The castle fills its part of the screen whatever the layout's shape.
    const double scale = std::min(parts.holder->width() / geometry.size.width(),
                                  parts.holder->height() / geometry.size.height());
    // Scaling from the top-left corner is what makes the centring offsets below hold. A 400 by 400
    // castle in an 800 by 600 holder gets scale 1.5, measures 600 by 600 and sits at (100, 0).
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setScale(scale);
    item->setPosition({(parts.holder->width() - geometry.size.width() * scale) / 2,
                       (parts.holder->height() - geometry.size.height() * scale) / 2});
}

// Floors of one column lie next to each other, then columns by y, then by x. With sizeY 4, place
// (1, 2, 0) maps to 6 * kFloors. The index must be in range: (0, 4, 0) would land on the entry of
// (1, 0, 0).
std::size_t TavCentralBoardManager::Slot(CellIndex index) const {
    return static_cast<std::size_t>((index.x * sizeY + index.y) * kFloors + index.z);
}

bool TavCentralBoardManager::InCastle(CellIndex index) const {
    return index.x >= 0 && index.y >= 0 && index.z >= 0 && index.x < sizeX && index.y < sizeY &&
           index.z < kFloors;
}

// The second test covers the time before the first build and after Clear, when the array is empty
// though the sizes are set.
TavTileGraphic* TavCentralBoardManager::TileAt(CellIndex index) const {
    if (!InCastle(index) || Slot(index) >= smartCentralBoardTiles.size()) {
        return nullptr;
    }
    return smartCentralBoardTiles[Slot(index)].Get();
}

TavTileGraphic* TavCentralBoardManager::PickedSlot(int slot) const {
    return slot >= 0 && slot < 2 ? smartPickedTilesListTiles[static_cast<std::size_t>(slot)].Get() : nullptr;
}

// Dropping the references alone would leave the tile items in the scene, so each item is destroyed
// before the array is emptied. The slot views are only hidden, ready for the next pick.
void TavCentralBoardManager::Clear() {
    for (auto& view : smartCentralBoardTiles) {
        if (auto* tile = view.Get()) {
            Platform::Destroy(tile->Item());
        }
    }
    smartCentralBoardTiles.clear();
    for (auto& slot : smartPickedTilesListTiles) {
        if (auto* tile = slot.Get()) {
            tile->SetActive(false);
        }
    }
}

// Taking the snapshot as a shared pointer by value keeps the board alive while the routine waits
// between columns. Without animation it ends with the views still hidden, to be shown through
// RevealColumn or SkipAnimation.
Platform::Routine TavCentralBoardManager::ApplyCentralBoardGraphic(Snapshot snapshot, bool animated) {
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    const auto& board = snapshot->CentralBoard();
    // Assigning replaces references without destroying the items behind them, which is why Clear
    // belongs before a rebuild.
    smartCentralBoardTiles.assign(static_cast<std::size_t>(sizeX * sizeY * kFloors), {});
    std::vector<CellIndex> columns;
    // Every view is made now, hidden, so that revealing costs only showing them.
    for (int x = 0; x < sizeX; ++x) {
        for (int y = sizeY - 1; y >= 0; --y) {
            bool filled = false;
            for (int z = 0; z < kFloors; ++z) {
                const CellIndex index{x, y, z};
                const auto cell = board.GetCellReadOnly(index);
                if (!cell || !tileLayer) {
                    continue;
                }
                auto view = TavTileGraphic::Create(templates, Widgets::TavGraphicHelper::GetCellTemplate(),
                                                   tileLayer.data());
                auto* tile = view.Get();
                if (!tile) {
                    continue;
                }
                auto* item = tile->Item();
                item->setPosition(geometry.TileTopLeft(index));
                item->setZ(CastleGeometry::DrawOrder(index));
                tile->Init(cell->Value(), false);
                tile->index = index;
                smartCentralBoardTiles[Slot(index)] = view;
                if (auto* button = tile->Button()) {
                    // The tap holds a guarded pointer, so a tap that comes after this manager is
                    // gone does nothing. Reading onTap at tap time means a handler set by a later
                    // Init is the one called.
                    QPointer<TavCentralBoardManager> self(this);
                    button->OnTap([self, index] {
                        if (self && self->onTap) {
                            self->onTap(index);
                        }
                    });
                }
                item->setObjectName(QStringLiteral("Cell [%1, %2, %3]").arg(x).arg(y).arg(z));
                tile->SetActive(false);
                filled = true;
            }
            if (filled) {
                columns.push_back({x, y, 0});
            }
        }
    }
    // Shading runs while the views are still hidden, so SetShadows takes its immediate branch and
    // the castle appears already shaded.
    SetShadows(*snapshot);
    HideSprites(*snapshot);
    if (!animated) {
        co_return;
    }
    SortColumns(columns);
    for (const auto& column : columns) {
        if (!isntSkipped) {
            // Skipped once, skipped for good: a later rebuild shows its castle at once
            // instead of leaving it hidden.
            RevealColumn(column);
            continue;
        }
        RevealColumn(column);
        co_await Platform::Seconds(kColumnRevealStep);
    }
}

void TavCentralBoardManager::RevealColumn(CellIndex column) {
    for (int z = 0; z < kFloors; ++z) {
        if (auto* tile = TileAt({column.x, column.y, z})) {
            tile->SetActive(true);
        }
    }
}

void TavCentralBoardManager::SkipAnimation() {
    isntSkipped = false;
    // Stopping the routines owned by this object can cut a reveal short, so the loop below shows
    // the views it had not reached.
    Platform::Scheduler::Current()->StopAll(this);
    for (auto& view : smartCentralBoardTiles) {
        if (auto* tile = view.Get()) {
            tile->SetActive(true);
        }
    }
}

// Restores the slots from a snapshot and plays their placing animation; AddPickedTilesGraphic
// fills a single slot and leaves animation to its caller. Slots beyond the picked list are not
// touched here, so hiding them is left to Clear.
void TavCentralBoardManager::ApplyPickedTilesGraphic(const Rules::TavMatchState& snapshot) {
    const auto picked = snapshot.PickedList();
    for (std::size_t i = 0; i < picked.size() && i < smartPickedTilesListTiles.size(); ++i) {
        if (auto* slot = smartPickedTilesListTiles[i].Get()) {
            slot->SetActive(true);
            slot->Init(picked[i].Value(), false);
            if (auto* animator = slot->GetAnimator()) {
                animator->SetTrigger("place");
            }
        }
    }
}

void TavCentralBoardManager::AddPickedTilesGraphic(const Rules::TavMatchState& snapshot, int index) {
    const auto picked = snapshot.PickedList();
    auto* slot = PickedSlot(index);
    // PickedSlot has already turned a negative index into null, so the cast to size_t below stays
    // in range.
    if (!slot || index >= static_cast<int>(picked.size())) {
        return;
    }
    slot->SetActive(true);
    slot->Init(picked[static_cast<std::size_t>(index)].Value(), false);
}

// pickedListCount chooses the path. From 1 up, the castle tile is hidden, the slot tile is filled
// and flown from the same spot, and the castle item is destroyed at the end. With -1 a destruction
// plays in place, or nothing happens if removal.destruction is false. The snapshot must already
// list the picked tile, or the slot is not filled.
Platform::Routine TavCentralBoardManager::RemoveCellFromCentralBoard(Snapshot snapshot, CellIndex index,
                                                                     int pickedListCount, Removal removal) {
    Platform::ViewRef<TavTileGraphic> view = TileAt(index);
    if (pickedListCount != -1) {
        const int s = pickedListCount - 1;
        auto* tile = view.Get();
        const QPointF from = tile ? Platform::SceneCentre(tile->Item()) : QPointF();
        if (tile) {
            tile->SetActive(false);
        }
        AddPickedTilesGraphic(*snapshot, s);
        Platform::ViewRef<TavTileGraphic> slot = PickedSlot(s);
        if (auto* picked = slot.Get()) {
            picked->SetCheckMark(removal.local);
            if (auto* animator = picked->GetAnimator()) {
                animator->SetTrigger("confirm");
            }
            // Once the pair is complete, both slot tiles move to the same z: 2 for a local pick, 1
            // for another seat's.
            if (pickedListCount == 2) {
                for (auto& other : smartPickedTilesListTiles) {
                    if (auto* o = other.Get()) {
                        o->Item()->setZ(removal.local ? 2 : 1);
                    }
                }
            }
        }
        // The slot's tile travels from the castle place it left.
        if (auto* picked = slot.Get(); picked && tile) {
            auto* item = picked->Item();
            const QPointF home = Platform::SceneCentre(parts.pickedSlots[static_cast<std::size_t>(s)]);
            // Scene positions are turned into the item's own coordinates by placing it at each end
            // and reading position(); it is back at the start before a frame passes.
            Platform::SetSceneCentre(item, from);
            const QPointF start = item->position();
            Platform::SetSceneCentre(item, home);
            const QPointF end = item->position();
            item->setPosition(start);
            const auto& clock = Platform::Runtime::Instance()->GetClock();
            QEasingCurve ease(QEasingCurve::InOutCubic);
            for (double t = 0; t < kPickedTileFlight; t += clock.DeltaTime()) {
                if (auto* moving = slot.Get()) {
                    // Halfway through the flight k is 0.5 and the arc peaks at 4 * 0.5 * 0.5 = 1
                    // times kPickedTileArc; at both ends it is 0. y grows downward, so subtracting
                    // the arc lifts the tile.
                    const double k = ease.valueForProgress(t / kPickedTileFlight);
                    // A lifted arc: the tile rises off the castle and settles into its slot.
                    const double arc = 4 * k * (1 - k) * kPickedTileArc;
                    moving->Item()->setPosition(start + (end - start) * k - QPointF(0, arc));
                }
                co_await Platform::NextFrame();
            }
            // The loop stops once t reaches the flight time, so it never draws k = 1; the exact
            // end position is set here.
            if (auto* moving = slot.Get()) {
                moving->Item()->setPosition(end);
            }
        } else {
            co_await Platform::Seconds(kPickedTileHandOver);
        }
        if (auto* gone = view.Get()) {
            Platform::Destroy(gone->Item());
        }
        co_return;
    }
    if (removal.destruction) {
        if (auto* tile = view.Get(); tile && tile->GetAnimator()) {
            if (!removal.local) {
                tile->GetAnimator()->SetBool("select_discard", true);
            }
            tile->GetAnimator()->SetTrigger("discard_s7");
            tile->GetAnimator()->SetBool("discarding", false);
        }
        co_await Platform::Seconds(kDestructionFirstWait);
        co_await Platform::Seconds(kDestructionSecondWait);
        // The item goes a further kDestructionRemoval later, but the routine ends without waiting
        // for that.
        if (auto* tile = view.Get()) {
            Platform::DestroyAfter(tile->Item(), kDestructionRemoval);
        }
    }
}

// qty is capped at the two slots. The slots get a reset trigger but are not hidden here. For a
// local seat the routine lasts kPickedResetLocal longer.
Platform::Routine TavCentralBoardManager::RemovePickedCellsFromCentralBoard(int qty, bool liveSeatIsLocal) {
    co_await Platform::Seconds(kPickedResetBeat);
    for (int s = 0; s < qty && s < 2; ++s) {
        if (auto* slot = PickedSlot(s); slot && slot->GetAnimator()) {
            slot->GetAnimator()->SetTrigger("reset");
        }
    }
    if (liveSeatIsLocal) {
        co_await Platform::Seconds(kPickedResetLocal);
    }
    co_await Platform::NextFrame();
}

// Sets the flag on a single tile; SetSpiritMode sets one of the same name on the castle's own
// animator.
void TavCentralBoardManager::CentralNotIncludedInSpirit(CellIndex index, bool enable) {
    if (auto* tile = TileAt(index); tile && tile->GetAnimator()) {
        tile->GetAnimator()->SetBool("spirit", enable);
    }
}

void TavCentralBoardManager::CentralBoardGlow(CellIndex index) {
    // Callers pass places that hold a tile; one that was destroyed meanwhile is skipped.
    if (auto* tile = TileAt(index); tile && tile->GetAnimator()) {
        tile->GetAnimator()->SetTrigger("shake");
    }
}

// A missing tile or animator skips the trigger, but the routine still takes one frame.
Platform::Routine TavCentralBoardManager::CentralBoardError(CellIndex index) {
    if (auto* tile = TileAt(index); tile && tile->GetAnimator()) {
        tile->GetAnimator()->SetTrigger("blocked");
    }
    co_await Platform::NextFrame();
}

Platform::Routine TavCentralBoardManager::CentralBoardErrorBlocking(CellIndex index) {
    if (auto* tile = TileAt(index); tile && tile->GetAnimator()) {
        tile->GetAnimator()->SetTrigger("blocking");
    }
    co_await Platform::NextFrame();
}

Platform::Routine TavCentralBoardManager::PickedError() {
    if (auto* slot = PickedSlot(0); slot && slot->GetAnimator()) {
        slot->GetAnimator()->SetTrigger("shake");
    }
    co_await Platform::NextFrame();
}

// Stores the count without drawing it, so the counter on screen changes later, when
// EventUpdateShrineCounter runs. SetCentralBoardShrineCounter draws directly and leaves the stored
// count alone.
void TavCentralBoardManager::PrepareScores(const Rules::TavMatchState& snapshot) {
    shrineCounter = snapshot.Player(snapshot.ActivePlayer()).ShrinesQuantity();
}

void TavCentralBoardManager::EventUpdateShrineCounter() {
    DrawShrineCounter(shrineCounter);
}

void TavCentralBoardManager::SetCentralBoardShrineCounter(const Rules::TavMatchState& snapshot) {
    DrawShrineCounter(snapshot.Player(snapshot.ActivePlayer()).ShrinesQuantity());
}

void TavCentralBoardManager::DrawShrineCounter(int count) {
    if (!parts.shrineCounter) {
        return;
    }
    const auto digits = Widgets::NumberWithSprites(count, static_cast<int>(kShrineDigits.size()));
    const auto& font = BoardView::Atlas().Tables();
    for (std::size_t i = 0; i < kShrineDigits.size(); ++i) {
        if (auto* image = Platform::FindItem(parts.shrineCounter, kShrineDigits[i])) {
            image->setVisible(digits.shown[i]);
            image->setProperty("source", BoardView::ArtUrl(font.At("shrineSpriteFont", digits.digits[i])));
        }
    }
}

void TavCentralBoardManager::SetCurrentPlayerUI(const Rules::TavMatchState& snapshot) {
    if (!parts.shrineCounter) {
        return;
    }
    if (auto* animator = Platform::FindChild<Platform::Animator>(parts.shrineCounter, "animator")) {
        animator->SetInt("activePlayer", snapshot.ActivePlayer());
    }
}

// Shades by depth below the highest occupied floor, then casts contact shadows. The views must
// already be built; places the board has emptied get no new shading, even if a view is still
// leaving.
void TavCentralBoardManager::SetShadows(const Rules::TavMatchState& snapshot) {
    const auto& board = snapshot.CentralBoard();
    int top = 0;
    for (int f = kFloors - 1; f >= 0; --f) {
        if (board.FloorCounter()[static_cast<std::size_t>(f)] > 0) {
            top = f;
            break;
        }
    }
    const bool isLocal = isHumanSeat && isHumanSeat(snapshot.ActivePlayer());
    // If top is 2, floors 2, 1 and 0 get levels 0, 1 and 2 while a local seat may pick its first
    // tile, and 0, 0 and 1 otherwise, since the top floor's -1 is clamped.
    const bool pickNow = isLocal && snapshot.IsPossible(Rules::CauseId::FirstTilePick);
    for (int z = top; z >= 0; --z) {
        for (int x = 0; x < sizeX; ++x) {
            for (int y = 0; y < sizeY; ++y) {
                auto* tile = TileAt({x, y, z});
                if (!tile || board.IsCellNull({x, y, z})) {
                    continue;
                }
                // Only the floor a player may pick from stands out; a waiting player sees one
                // level lighter so the castle stays readable.
                const auto level = LevelOf(pickNow ? top - z : top - z - 1);
                if (tile->IsActiveSelf()) {
                    tile->SetShading(level, isLocal);
                } else {
                    tile->SetShadingAtOnce(level);
                }
            }
        }
    }
    // The bounds test comes first so that the board is not asked about a place outside the castle.
    const auto holds = [&](CellIndex cell) { return InCastle(cell) && !board.IsCellNull(cell); };
    for (auto& view : smartCentralBoardTiles) {
        if (auto* tile = view.Get()) {
            tile->CastShadows(holds);
        }
    }
}

// The seat is not considered here, unlike in SetShadows. White is set explicitly so that a tint
// from an earlier pick is taken off again.
void TavCentralBoardManager::SetFloorTint(const Rules::TavMatchState& snapshot) {
    const bool picking = snapshot.IsPossible(Rules::CauseId::FirstTilePick);
    const int top = snapshot.CentralBoard().HighestFloor();
    for (auto& view : smartCentralBoardTiles) {
        if (auto* tile = view.Get()) {
            tile->SetFloorTint(picking && tile->index.z < top ? kLowerFloorTint : QColor(Qt::white));
        }
    }
}

// Faces are turned on as well as off, following the snapshot's IsTopSideAvailable, so the call has
// to be repeated when the board changes.
void TavCentralBoardManager::HideSprites(const Rules::TavMatchState& snapshot) {
    const auto& board = snapshot.CentralBoard();
    for (const auto& cell : board.GetAllCellReadOnly()) {
        if (auto* tile = TileAt(cell.Index())) {
            tile->SetFaceShown(board.IsTopSideAvailable(cell.Index()));
        }
    }
}

void TavCentralBoardManager::ChangeBackgroundColor(int activePlayer, Rules::CauseId nextCause,
                                                   bool nextIsMainBoard) {
    auto* animator = castle.Get() ? backgroundAnimator.data() : nullptr;
    if (!animator) {
        return;
    }
    switch (BoardView::LitSidesFor(nextCause, nextIsMainBoard).castle) {
        case BoardView::Mark::Lit:
            animator->SetInt("activePlayer", activePlayer);
            break;
        case BoardView::Mark::Unlit:
            animator->SetInt("activePlayer", -1);
            break;
        // Unchanged keeps the last seat's glow, whereas Unlit overwrites it with -1, the same
        // value Init sets.
        case BoardView::Mark::Unchanged:
            break;
    }
}

void TavCentralBoardManager::SetSpiritMode(bool enabled) {
    if (auto* animator = castle.Get() ? spiritModeAnimator.data() : nullptr) {
        animator->SetBool("spirit", enabled);
    }
}

}  // namespace Tav::Presentation
