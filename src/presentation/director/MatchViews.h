#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>
#include <vector>

#include "boardview/boards/TavPlayerBoardManager.h"
#include "boardview/turnorder/SwipeManager.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "presentation/castle/TavCentralBoardAdditionals.h"
#include "presentation/castle/TavCentralBoardManager.h"
#include "rules/MatchState.h"

namespace Tav::Presentation {

// Every view of the match scene for one match, built from the scene's named parts in the layout
// the window has: castle, side slots, seat boards with their panels, turn order and swipes.
class MatchViews : public QObject {
    Q_OBJECT
  public:
    struct Seat {
        QString name;
        QString avatar;  // art path
    };
    using SeatTest = std::function<bool(int seat)>;

    MatchViews(QQuickItem& sceneRoot, QObject* parent);

    // Once per match, before any drawing: sizes the castle from its layout.
    void Init(const Rules::TavMatchState& snapshot, int castleSizeX, int castleSizeY,
              const std::vector<Seat>& seats, SeatTest isHumanSeat,
              TavCentralBoardManager::TapHandler onCastleTap = {});
    // Someone else plays the seat from now on: its name and picture on the panels and the ring.
    void ShowSeat(int seat, const Seat& identity);
    // Draws a state at once: castle, picked slots, boards, scores, turn order.
    void Redraw(const Rules::TavMatchState& snapshot);

    [[nodiscard]] TavCentralBoardManager& Castle() { return *castle; }
    [[nodiscard]] TavCentralBoardAdditionals* Additionals() const { return additionals; }
    [[nodiscard]] BoardView::TavPlayerBoardManager& Boards() { return *boards; }
    [[nodiscard]] BoardView::TavTurnOrderManager& TurnOrder() { return *turnOrder; }
    [[nodiscard]] BoardView::SwipeManager* Swipes() const { return swipes; }
    [[nodiscard]] bool IsLandscape() const { return landscape; }

  private:
    QQuickItem& root;
    bool landscape = false;
    TavCentralBoardManager* castle = nullptr;
    TavCentralBoardAdditionals* additionals = nullptr;
    BoardView::TavPlayerBoardManager* boards = nullptr;
    BoardView::TavTurnOrderManager* turnOrder = nullptr;
    BoardView::SwipeManager* swipes = nullptr;
};

}  // namespace Tav::Presentation
