#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <functional>
#include <vector>

#include "boardview/spirits/DragonHeadRef.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/SplineMover.h"
#include "platform/SplinePath.h"
#include "platform/ViewRef.h"
#include "rules/Causes.h"
#include "rules/MatchState.h"

namespace Tav::Platform {
class Animator;
class TapArea;
}  // namespace Tav::Platform

namespace Tav::BoardView {

// The seats as avatars in turn order, riding a ring with the seat to move in front. When a turn
// passes the ring turns one step; the front avatar fades round to the back. It also tells of
// other seats' sets, shrines and tokens on their avatars, and carries the match's dragon: its
// head and body on their track and the badge that flies its points to a seat.
class TavTurnOrderManager : public QObject {
    Q_OBJECT
  public:
    // Seconds of one ring step and of the fade round to the back.
    static constexpr double kRotateSeconds = 0.6;
    static constexpr double kActivePlayerScale = 1.0;
    static constexpr double kOtherPlayerScale = 0.7;
    // Seconds of the move of a chosen avatar to the front and of its way back to the ring.
    static constexpr double kSelectSeconds = 0.5;
    // After the way back the avatars wait this long before they take taps again.
    static constexpr double kBackRest = 0.4;
    // Seconds after a switch between the castle and the boards before the strip follows the
    // boards (and swipes page them) and before the way back is offered or withdrawn.
    static constexpr double kSwitchDelay = 1.1;

    struct Seat {
        QString name;
        QString avatar;  // art path
    };

    // path: the ring; seatSlots: per seat the anchor its avatar slot stands under; centralAnimator:
    // the strip's animator while a board is shown (absent in landscape).
    TavTurnOrderManager(Platform::SplinePath* path, std::array<QQuickItem*, 4> seatSlots,
                        Platform::Animator* centralAnimator, QObject* parent);
    ~TavTurnOrderManager() override;

    // Where the dragon's track is laid (the castle's screen in portrait, the table in landscape);
    // before Init.
    void SetDragonParent(QQuickItem* parent) { dragonParent = parent; }
    void Init(const Rules::TavMatchState& snapshot, const std::vector<Seat>& seats);
    // Someone else plays the seat from now on: its avatar's name and picture on the ring.
    void ShowSeat(int seat, const Seat& identity);
    // Puts the ring at once as it stands with activePlayer to move.
    void InstantSwitchPlayerBoard(int activePlayer);
    Platform::Routine RotateAvatar(bool right, int activePlayer);
    void SwitchPlayerBoard(bool right);
    // The board of seat index is shown (portrait); its flag alone stands.
    void InstantSwitchPlayer(int index);
    // Portrait, a tap on seat's avatar: the avatar slides to the front, then the strip shows the
    // boards one seat at a time (board mode). Kept so that the way back can stop it.
    void ChooseAvatar(int seat);
    Platform::Routine SetRelativePositionAndScaleChoosedAvatar(int seat, double scale);
    // End of the choose move: every avatar at the front, the strip follows the shown board.
    void SetAvatarOnSelect(int index, double scale);
    // Back to the castle from board mode: a running choose move is stopped, the ring is put back
    // and the shown seat's avatar slides from the front to its place in the ring.
    void ReturnToRing();
    Platform::Routine SetRelativePositionAndScaleChoosedReversedAvatar();
    // The strip's side of a switch between the castle and a seat's board (playerSelected, -1
    // keeps the shown seat): the strip enters board mode kSwitchDelay after the boards show, and
    // the way back is offered as long after; a return withdraws it at once. At the match's end
    // the way back is left as it is.
    void GoToPlayerCastle(bool playerBoard, int playerSelected, bool gameOver);
    // The button that leads from the boards back to the castle, and the item whose
    // "backToCastleOffered" says whether it shows (portrait).
    void SetBackToCentral(Platform::TapArea* button, QObject* holder);
    Platform::Routine EnableSwipeAnimator(bool enable);
    Platform::Routine EnableBackToCentral(bool enable);
    // Ring mode (movers on) or board mode (movers off, swipes honoured).
    void SetActiveSplineControllers(bool enabled);
    [[nodiscard]] bool ReadyToSwipe() const { return readyToSwipe; }
    [[nodiscard]] bool IsChoosing() const { return chooseMove.IsRunning(); }
    [[nodiscard]] bool IsReturning() const { return returnMove.IsRunning(); }
    // Portrait: a tap on a seat's avatar asks for its board.
    void SetSeatChoice(std::function<void(int seat)> choose);
    void SetAvatarsInteractable(bool on);
    void SetSpiritModeNotification(int activePlayer, bool active);
    void PrepareScores(const Rules::TavMatchState& snapshot);
    void SetTurnOrderScores(const Rules::TavMatchState& snapshot);
    // The slots' score event: every slot draws its prepared score.
    void EventUpdateScores();

    // Notices on another seat's avatar (portrait; nothing where the seat has no slot).
    void NotifySet(int seat, int points);
    void NotifyShrine(int seat, int level);
    void NotifyToken(int seat);
    // Another seat's end of consolidation: told by how many shrines crowned its sets (none, one,
    // two), as long as its notice lasts.
    Platform::Routine TriggerNotification(Rules::GeneralConsequence consequence);
    // The seat that passed in the last round.
    void TriggerGameOver(int seat);
    // A trigger on a seat's slot animator, when the slot has one.
    void TriggerSlot(int seat, const QString& trigger);

    // The dragon: shown only when the match has one.
    [[nodiscard]] QQuickItem* DragonObject() const { return dragonObject.Get(); }
    [[nodiscard]] const DragonHeadRef& DragonHead() const { return dragonHeadRef; }
    [[nodiscard]] const DragonHeadRef& DragonBody() const { return dragonBodyRef; }
    [[nodiscard]] QQuickItem* DragonBadge() const { return dragonVPObject.Get(); }
    [[nodiscard]] Platform::Animator* DragonSplineAnimator() const;
    [[nodiscard]] Platform::SplineMover* DragonBadgeMover() const;
    // The victory-point marker: onto a seat's slot (portrait) or onto anchor (landscape's panel).
    void SetSplinePoint(int seat);
    void SetSplinePointOn(QQuickItem* anchor);
    // The dragon gives points: head and body rear, the badge waits on the head with the points.
    void DragonGive(int points);
    // The badge flies to the marker.
    void LaunchDragonBadge();
    // The badge is back on the head, hidden, for the next time.
    void RestDragonBadge();
    // The dragon takes points from a seat: the head and the seat's pearl show how many.
    void DragonTakeShown(int seat, int points);
    void DragonTakeStrike();
    // What a tap on the dragon's head or body does.
    void OnDragonTap(const std::function<void()>& tapped);
    // A person's spirit, from its payment to its effect: the dragon slips aside; in portrait the
    // ring stops turning, and on the boards' side every avatar leaves the strip until it ends.
    void SetSpiritMode(bool playerBoard, bool active);
    [[nodiscard]] bool IsSpiritMode() const { return spiritMode; }

    [[nodiscard]] static double RingPosition(int playerCount, int ringIndex);
    [[nodiscard]] int CurrentPlayer() const { return currentPlayer; }
    [[nodiscard]] int CurrentlyVisualized() const { return currentlyVisualized; }
    [[nodiscard]] QQuickItem* Slot(int seat) const;
    [[nodiscard]] double PositionOf(int seat) const;
    [[nodiscard]] int ShownScore(int seat) const;

  private:
    Platform::Routine Move(int seat, double to, double scale, bool fade);
    void Place(int seat, double position, double scale);
    void DrawScore(int seat, int score);
    void SetDirect(int seat);
    void SetSlotFlag(int seat, const char* name, bool on);
    void ApplyAvatarButtons();
    void StopChoice();
    void InitDragon(const Rules::TavMatchState& snapshot);
    void ApplySpiritSide(bool playerBoard);
    void SetBackToCentralOffered(bool on);
    void OfferBackToCentral();
    [[nodiscard]] bool IsPortrait() const { return path != nullptr; }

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
    bool readyToSwipe = false;
    bool avatarsAllowed = true;
    bool avatarsResting = false;
    Platform::RoutineHandle chooseMove;
    Platform::RoutineHandle returnMove;
    Platform::RoutineHandle swipeEntry;
    Platform::RoutineHandle backToCentral;
    bool boardShown = false;
    bool spiritMode = false;
    QPointer<Platform::TapArea> backButton;
    QPointer<QObject> backHolder;
    bool backOffered = false;
    bool backWanted = false;

    QPointer<QQuickItem> dragonParent;
    Platform::ViewRef<QQuickItem> dragonObject;
    Platform::ViewRef<QQuickItem> dragonVPObject;
    DragonHeadRef dragonHeadRef;
    DragonHeadRef dragonBodyRef;
};

}  // namespace Tav::BoardView
