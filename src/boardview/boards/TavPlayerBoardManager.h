#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "boardview/boards/PlayerBoardGeometry.h"
#include "boardview/boards/TavPlayerBoardSeason.h"
#include "boardview/boards/TavTileGraphic.h"
#include "platform/Routine.h"
#include "platform/ViewRef.h"
#include "rules/Causes.h"
#include "rules/MatchState.h"
#include "rules/TavConstants.h"

namespace Tav::Platform {
class Animator;
}

namespace Tav::BoardView {

class SwipeManager;

// Every seat's own board of stacks and its side panel. In portrait one board shows at a time and
// the player pages between them; in landscape they stand side by side. It reads snapshots only
// and passes taps on its tiles, as the place above the tapped tile, to the tap handler.
class TavPlayerBoardManager : public QObject {
    Q_OBJECT
  public:
    static constexpr int kGrid = TavConstants::PlayerBoardSizeX;  // the board is square
    static_assert(TavConstants::PlayerBoardSizeX == TavConstants::PlayerBoardSizeY);
    static constexpr int kFloors = 7;  // six are used; the seventh stays empty

    using TapHandler = std::function<void(Rules::CellIndex)>;

    struct Seat {
        QString name;
        QString avatar;  // art path
    };

    // Scene items: per seat position the board's and the panel's parents; in portrait the
    // strip and dot animators (absent in landscape).
    struct SceneParts {
        std::array<QQuickItem*, 4> boardParents{};
        std::array<QQuickItem*, 4> panelParents{};
        Platform::Animator* boardStripAnimator = nullptr;
        Platform::Animator* dotAnimator = nullptr;
        Platform::Animator* switchAnimator = nullptr;
        std::array<QQuickItem*, 4> dots{};
    };

    TavPlayerBoardManager(SceneParts parts, bool isLandscape, QObject* parent);

    void Init(const Rules::TavMatchState& snapshot, std::vector<Seat> seats, TapHandler onTap,
              std::function<void()> updateCentralBoardShrineCounter);
    void ApplyPlayerBoardGraphic(const Rules::TavMatchState& snapshot);
    // Someone else plays the seat from now on: its panel's name and picture.
    void ShowSeat(int seat, const Seat& identity);
    // Destroys every board view, before a rebuild from a snapshot.
    void Clear();
    void SetShadows(const Rules::TavMatchState& snapshot);
    void HideSprites(const Rules::TavMatchState& snapshot);

    void GoToPlayerCastle(bool playerBoard, int switchPlayer);
    // Portrait: the swipes, on only while the boards show; and who hears of every switch between
    // the castle and the boards (the seat shown, or -1 when it stays) and of every change of the
    // spirit mode, so that the turn order follows.
    void SetSwipeManager(SwipeManager* swipes);
    void OnSwitch(std::function<void(bool playerBoard, int seat)> listener) {
        onSwitch = std::move(listener);
    }
    void OnSpiritMode(std::function<void(bool enabled)> listener) { onSpiritMode = std::move(listener); }
    void InstantSwitchPlayerBoard(int index);
    void SwitchPlayerBoard(bool right);
    void ChangeActivePlayerInDots(const Rules::TavMatchState& snapshot);
    // The active seat's panel raises its edge while the seat's next move is on its board; every
    // other panel is plain (see LitSidesFor).
    void ChangeBackgroundColor(int activePlayer, Rules::CauseId nextCause, bool nextIsMainBoard);

    void PersonalBoardError(Rules::CellIndex cell, int playerIndex);
    void PersonalBoardGlow(Rules::CellIndex cell, int playerIndex);
    void PersonalNotIncludedInSpirit(Rules::CellIndex cell, int playerIndex, bool enable);
    void SetSpiritMode(bool enabled);

    void SetPlayerBoardScores(const Rules::TavMatchState& snapshot);
    void PrepareScores(const Rules::TavMatchState& snapshot);

    // Placement mode: the tiles waiting to be placed and a ghost on every legal cell.
    using SeatTest = std::function<bool(int seat)>;
    void SetSeatTest(SeatTest humanSeat) { isHumanSeat = std::move(humanSeat); }
    void SetPlacementParts(std::array<QQuickItem*, 2> toPlace, std::array<QQuickItem*, 2> besideCastle);
    // Which ghosts the active seat's board offers. Shown, the snapshot's possible causes choose
    // between tile and shrine places; a spirit's step that they do not name forces one of them.
    struct PlacingMode {
        bool shown = false;         // hidden, every ghost goes
        bool forceTiles = false;    // tile places (the Spirit of Strength's), whatever the causes say
        bool forceShrines = false;  // shrine places when no tile place is offered
        bool windShrines = false;   // the shrine places are those the Spirit of Wind allows
    };
    void SetPlacingMode(const Rules::TavMatchState& snapshot, PlacingMode mode);
    void SetTilesToPlace(const Rules::TavMatchState& snapshot);
    void SetShrinesToPlace(const Rules::TavMatchState& snapshot, int overrideQty);
    void SelectedTileToPlace(int index);
    void UpdateTileToPlaceInteractions(const Rules::TavMatchState& snapshot);
    Platform::Routine RemoveTileToPlace(int index);
    void SetTapHandler(TapHandler handler) { onTap = std::move(handler); }
    void SetGhostTapHandler(TapHandler handler) { onGhostTap = std::move(handler); }
    void SetDeselectHandler(std::function<void()> handler) { onDeselect = std::move(handler); }
    // A chosen ghost: the tile waiting in `slot` leaves it for the ghost, so the board shows where
    // it would go. Ended (the tile back in its slot) by another choice, or with no target.
    void PreviewPlacement(int slot, TavTileGraphic* target);

    // Tile movements on the boards. The local forms turn the tapped ghost into the board view,
    // which stays tappable; the notification forms make the view from the rules' tile and fly it
    // in from where it waited. A cell whose ghost or view is missing is drawn or skipped, never
    // left half-done.
    Platform::Routine PlaceTileToPlayerBoard(Rules::CellIndex cell, int playerId, Rules::TileId tileId);
    Platform::Routine PlaceTileToPlayerBoardNotification(Rules::CellIndex cell, int playerId,
                                                         Rules::TileId tileId, QQuickItem* from = nullptr);
    void PlaceShrineToPlayerBoard(Rules::CellIndex cell, int playerId);
    void PlaceShrineToPlayerBoardNotification(Rules::CellIndex cell, int playerId, Rules::TileId tileId);
    // How a tile leaves a board: given up to pay for a spirit (`discard`), or in a spirit's step,
    // after which Wind offers its shrine places and Strength has the tile wait to be placed again.
    struct Removal {
        bool wind = false;
        bool strength = false;
        bool discard = false;
    };
    Platform::Routine RemoveCellFromPlayerBoard(Rules::CellIndex cell, int playerId,
                                                std::shared_ptr<const Rules::TavMatchState> snapshot,
                                                int pickedListCount, Removal removal);
    Platform::Routine RemoveCellFromPlayerBoardNotification(
        Rules::CellIndex cell, int playerId, std::shared_ptr<const Rules::TavMatchState> snapshot,
        int pickedListCount, Removal removal);
    void FlipTileDownInPlayerBoard(Rules::CellIndex cell, int playerId);
    static void InstaFlip(TavTileGraphic& view);
    // The layer above every board and the castle that flying views cross.
    void SetFlightLayer(QQuickItem* layer) { flightLayer = layer; }
    [[nodiscard]] QQuickItem* FlightLayer() const { return flightLayer; }
    // Whether the portrait screen shows the boards rather than the castle (always in landscape).
    [[nodiscard]] bool IsBoardShown() const;
    void SetTurnOrderScoresUpdate(std::function<void()> update) { updateTurnOrderScores = std::move(update); }

    [[nodiscard]] const std::vector<Platform::ViewRef<TavTileGraphic>>& Ghosts() const { return ghosts; }
    [[nodiscard]] TavTileGraphic* ToPlace(int slot) const;
    [[nodiscard]] int SelectedSlot() const { return selectedSlot; }

    [[nodiscard]] TavTileGraphic* TileAt(int seat, Rules::CellIndex cell) const;
    [[nodiscard]] TavPlayerBoardSeason* Panel(int seat) const;
    [[nodiscard]] QQuickItem* Board(int seat) const;
    [[nodiscard]] int SeatCount() const { return static_cast<int>(boards.size()); }
    [[nodiscard]] bool IsLandscape() const { return isLandscape; }

  private:
    // A tile leaving a board: a person's own removal (`local`) or another seat's notification.
    Platform::Routine RemoveCell(Rules::CellIndex cell, int playerId,
                                 std::shared_ptr<const Rules::TavMatchState> snapshot, int pickedListCount,
                                 Removal removal, bool local);
    [[nodiscard]] static std::size_t Slot(Rules::CellIndex cell);
    void FireOnStrips(const QString& strip, const QString& dots);

    [[nodiscard]] TavTileGraphic* MakeView(const QString& path, QQuickItem* parent) const;
    void RetireGhost(TavTileGraphic& ghost) const;
    [[nodiscard]] QQuickItem* TileLayer(int seat) const;
    // A board view at its place: position, drawing order, name and, when tappable, its tap (the
    // place above).
    struct Settling {
        bool tappable = false;
        bool shrine = false;
    };
    void SettleOnBoard(TavTileGraphic& view, int seat, Rules::CellIndex cell, Settling settling);
    [[nodiscard]] TavTileGraphic* MakeBoardView(int seat, Rules::CellIndex cell, Rules::TileId tileId);
    [[nodiscard]] Platform::ViewRef<TavTileGraphic>* GridEntry(int seat, Rules::CellIndex cell);
    Platform::ViewRef<TavTileGraphic> TakeGhost(Rules::CellIndex cell);
    // A person's placement: the ghost at the cell becomes the seat's board view there (or, with
    // no ghost, a view is made from the tile), then is pressed down with `trigger`.
    TavTileGraphic* GhostToBoardView(int seat, Rules::CellIndex cell, Rules::TileId tileId);
    static void PressDown(TavTileGraphic& view, const QString& trigger);
    void FlyIn(TavTileGraphic& view, QQuickItem* from, int seat, bool shrine);

    SceneParts parts;
    std::array<QQuickItem*, 2> toPlaceSlots{};
    std::array<QQuickItem*, 2> centralCastleSlots{};
    std::array<Platform::ViewRef<TavTileGraphic>, 2> toPlaceTiles;
    std::vector<Platform::ViewRef<TavTileGraphic>> ghosts;
    int selectedSlot = 0;
    SeatTest isHumanSeat;
    TapHandler onGhostTap;
    std::function<void()> onDeselect;
    int previewSlot = -1;
    Platform::ViewRef<TavTileGraphic> previewFlight;
    bool isLandscape;
    PlayerBoardGeometry geometry;
    std::vector<Platform::ViewRef<QQuickItem>> boards;
    std::vector<Platform::ViewRef<TavPlayerBoardSeason>> panels;
    std::vector<std::vector<Platform::ViewRef<TavTileGraphic>>> smartPlayerBoardListTiles;
    TapHandler onTap;
    QPointer<QQuickItem> flightLayer;
    std::function<void()> updateTurnOrderScores;
    QPointer<SwipeManager> swipeManager;
    std::function<void(bool, int)> onSwitch;
    std::function<void(bool)> onSpiritMode;
};

}  // namespace Tav::BoardView
