#pragma once

#include <QObject>
#include <QQuickItem>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "boardview/boards/TavTileGraphic.h"
#include "platform/Animator.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/ViewRef.h"
#include "presentation/castle/CastleGeometry.h"
#include "rules/MatchState.h"

namespace Tav::Platform {
class Animator;
}

namespace Tav::Presentation {

class TavCentralBoardAdditionals;

// The castle on screen: one tile view per castle place, built from a snapshot and revealed
// column by column, shaded by floor, with contact shadows, the picked-tile slots and the shrine
// counter. It only reads snapshots; taps on its tiles go to the tap handler it is given.
class TavCentralBoardManager : public QObject {
    Q_OBJECT
  public:
    using Snapshot = std::shared_ptr<const Rules::TavMatchState>;
    using TapHandler = std::function<void(Rules::CellIndex)>;
    using SeatTest = std::function<bool(int seat)>;

    // The scene items it draws into: the castle holder, the two picked-slot anchors and the
    // shrine counter (digit images "shrineDigit0".."shrineDigit1").
    struct SceneParts {
        QQuickItem* holder = nullptr;
        std::array<QQuickItem*, 2> pickedSlots{};
        QQuickItem* shrineCounter = nullptr;
    };

    TavCentralBoardManager(SceneParts parts, QObject* parent);

    // Wires the view for one match: the castle template of its layout, sized from the layout.
    void Init(int layoutId, int sizeX, int sizeY, TapHandler onTap, SeatTest isHumanSeat);

    Platform::Routine ApplyCentralBoardGraphic(Snapshot snapshot, bool animated);
    void SkipAnimation();
    void RevealColumn(Rules::CellIndex column);
    // Destroys every castle view and hides the picked slots, before a rebuild from a snapshot.
    void Clear();

    void ApplyPickedTilesGraphic(const Rules::TavMatchState& snapshot);
    void AddPickedTilesGraphic(const Rules::TavMatchState& snapshot, int index);
    // A castle tile leaving: picked into the side slot numbered `pickedListCount` (from 1), or, with
    // -1, destroyed by a spirit when `destruction`; `local` when this device's seat takes it.
    struct Removal {
        bool local = false;
        bool destruction = false;
    };
    Platform::Routine RemoveCellFromCentralBoard(Snapshot snapshot, Rules::CellIndex index,
                                                 int pickedListCount, Removal removal);
    Platform::Routine RemovePickedCellsFromCentralBoard(int qty, bool liveSeatIsLocal);

    void CentralNotIncludedInSpirit(Rules::CellIndex index, bool enable);
    void CentralBoardGlow(Rules::CellIndex index);
    Platform::Routine CentralBoardError(Rules::CellIndex index);
    Platform::Routine CentralBoardErrorBlocking(Rules::CellIndex index);
    Platform::Routine PickedError();

    void PrepareScores(const Rules::TavMatchState& snapshot);
    void EventUpdateShrineCounter();
    void SetCentralBoardShrineCounter(const Rules::TavMatchState& snapshot);
    void SetCurrentPlayerUI(const Rules::TavMatchState& snapshot);

    void SetShadows(const Rules::TavMatchState& snapshot);
    // While a first tile may be taken, the floors below the highest one left are drawn a
    // shade warmer, so the floor to pick from stands out; otherwise every floor is plain.
    void SetFloorTint(const Rules::TavMatchState& snapshot);
    void HideSprites(const Rules::TavMatchState& snapshot);
    void SetSpiritMode(bool enabled);
    // The castle glows in the colour of the seat whose next tap belongs on it (see LitSidesFor).
    void ChangeBackgroundColor(int activePlayer, Rules::CauseId nextCause, bool nextIsMainBoard);

    // The view at a castle place, or null where none is or it has been destroyed.
    [[nodiscard]] BoardView::TavTileGraphic* TileAt(Rules::CellIndex index) const;
    [[nodiscard]] BoardView::TavTileGraphic* PickedSlot(int slot) const;
    [[nodiscard]] QQuickItem* Castle() const { return castle.Get(); }
    [[nodiscard]] int SizeX() const { return sizeX; }
    [[nodiscard]] int SizeY() const { return sizeY; }

  private:
    [[nodiscard]] std::size_t Slot(Rules::CellIndex index) const;
    [[nodiscard]] bool InCastle(Rules::CellIndex index) const;
    void FitToHolder();
    void DrawShrineCounter(int count);

    SceneParts parts;
    CastleGeometry geometry;
    Platform::ViewRef<QQuickItem> castle;
    QPointer<QQuickItem> tileLayer;
    // Found once: searching the castle finds them only after every tile's animations.
    QPointer<Platform::Animator> backgroundAnimator;
    QPointer<Platform::Animator> spiritModeAnimator;
    std::vector<Platform::ViewRef<BoardView::TavTileGraphic>> smartCentralBoardTiles;
    std::array<Platform::ViewRef<BoardView::TavTileGraphic>, 2> smartPickedTilesListTiles;
    TapHandler onTap;
    SeatTest isHumanSeat;
    int sizeX = 0;
    int sizeY = 0;
    bool isntSkipped = true;
    int shrineCounter = 0;
};

}  // namespace Tav::Presentation
