#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <functional>
#include <vector>

#include "platform/Routine.h"
#include "platform/SplineMover.h"
#include "platform/SplinePath.h"
#include "platform/ViewRef.h"
#include "rules/MatchState.h"

namespace Tav::Platform {
class Animator;
}

namespace Tav::BoardView {

// The seats as avatars in turn order, riding a ring with the seat to move in front. When a turn
// passes the ring turns one step; the front avatar fades round to the back.
class TavTurnOrderManager : public QObject {
    Q_OBJECT
  public:
    // Seconds of one ring step and of the fade round to the back.
    static constexpr double kRotateSeconds = 0.6;
    static constexpr double kActivePlayerScale = 1.0;
    static constexpr double kOtherPlayerScale = 0.7;

    struct Seat {
        QString name;
        QString avatar;  // art path
    };

    // path: the ring; seatSlots: per seat the anchor its avatar slot stands under; centralAnimator:
    // the strip's animator while a board is shown (absent in landscape).
    TavTurnOrderManager(Platform::SplinePath* path, std::array<QQuickItem*, 4> seatSlots,
                        Platform::Animator* centralAnimator, QObject* parent);

    void Init(const Rules::TavMatchState& snapshot, const std::vector<Seat>& seats);
    void InstantSwitchPlayerBoard();
    Platform::Routine RotateAvatar(bool right, int activePlayer);
    void SwitchPlayerBoard(bool right);
    // The board of seat index is shown (portrait); its flag alone stands.
    void InstantSwitchPlayer(int index);
    // Back to the castle: no seat's board flag stands.
    void ShowCastle();
    // Portrait: a tap on a seat's avatar asks for its board.
    void SetSeatChoice(std::function<void(int seat)> choose);
    void SetAvatarsInteractable(bool on);
    void SetSpiritModeNotification(int activePlayer, bool active);
    void PrepareScores(const Rules::TavMatchState& snapshot);
    void SetTurnOrderScores(const Rules::TavMatchState& snapshot);
    // The slots' score event: every slot draws its prepared score.
    void EventUpdateScores();

    [[nodiscard]] static double RingPosition(int playerCount, int ringIndex);
    [[nodiscard]] int CurrentPlayer() const { return currentPlayer; }
    [[nodiscard]] int CurrentlyVisualized() const { return currentlyVisualized; }
    [[nodiscard]] QQuickItem* Slot(int seat) const;
    [[nodiscard]] double PositionOf(int seat) const;
    [[nodiscard]] int ShownScore(int seat) const;

  private:
    Platform::Routine Move(int seat, double to, double scale);
    Platform::Routine FadeRound(int seat, double to, double scale);
    void Place(int seat, double position, double scale);
    void DrawScore(int seat, int score);
    void SetDirect(int seat);

    QPointer<Platform::SplinePath> path;
    std::array<QQuickItem*, 4> anchors{};
    QPointer<Platform::Animator> centralAnimator;
    std::vector<Platform::ViewRef<QQuickItem>> seatSlots;
    std::vector<QPointer<Platform::SplineMover>> movers;
    std::vector<int> myScore;
    std::vector<int> shownScore;
    int playerCount = 0;
    int currentPlayer = 0;
    int currentlyVisualized = 0;
};

}  // namespace Tav::BoardView
