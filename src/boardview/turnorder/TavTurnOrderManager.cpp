/*
 * Keeps the seats' avatars on a closed ring with the seat to move in front. Init sizes the
 * per-seat lists and builds the slots and movers, so it comes before the other calls. A seat's
 * place follows from its distance in turn order from currentPlayer: RingPosition looks it up,
 * Place sets it at once, and Move glides there over several frames. currentPlayer is the seat to
 * move, while currentlyVisualized is the seat whose board is shown; paging through the boards
 * changes only the second.
 */
#include "boardview/turnorder/TavTurnOrderManager.h"

#include <QEasingCurve>
#include <cmath>

#include "boardview/boards/MatchArt.h"
#include "boardview/turnorder/SpriteDigits.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "widgets/GraphicPaths.h"

namespace Tav::BoardView {
namespace {

// Ring positions by seat count and ring index; the front stands at the path's closing point.
constexpr std::array<std::array<double, 4>, 3> kRing = {{
    {1.0, 0.8, 0.0, 0.0},
    {1.0, 0.8, 0.2, 0.0},
    {1.0, 0.8, 0.6, 0.2},
}};

// The ring's far side, drawn behind the other avatars, and its near side, drawn in front.
constexpr double kFarFrom = 0.59;
// Of the places in kRing, only 0.6 on the four-seat ring lies in this band.
constexpr double kFarTo = 0.69;
// The places 0.0 and 0.2 lie in the near band; 0.8 lies in neither, so an avatar bound for it
// keeps the z it has.
constexpr double kNearTo = 0.4;
// The last place before the front: from here the ring's next step crosses its far side.
constexpr double kLastBeforeFront = 0.2;

// Drawing order of an avatar by its place on the ring; the front above all.
double RingZ(double position, double current) {
    if (position >= 1.0) {
        return 2;
    }
    if (position >= kFarFrom && position <= kFarTo) {
        return -1;
    }
    if (position >= 0 && position <= kNearTo) {
        return 1;
    }
    return current;
}

}  // namespace

TavTurnOrderManager::TavTurnOrderManager(Platform::SplinePath* ring, std::array<QQuickItem*, 4> seatAnchors,
                                         Platform::Animator* central, QObject* parent)
    : QObject(parent), path(ring), anchors(seatAnchors), centralAnimator(central) {}

// ringIndex counts seats after the one in front, which has index 0. With three seats the next to
// move stands at 0.8 and the last at 0.2. Other counts and indexes give 0.
double TavTurnOrderManager::RingPosition(int count, int ringIndex) {
    if (count < 2 || count > 4 || ringIndex < 0 || ringIndex >= count) {
        return 0;
    }
    return kRing[static_cast<std::size_t>(count - 2)][static_cast<std::size_t>(ringIndex)];
}

QQuickItem* TavTurnOrderManager::Slot(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < seatSlots.size()
               ? seatSlots[static_cast<std::size_t>(seat)].Get()
               : nullptr;
}

// A negative seat turns into a huge index and fails the bounds check. The 0 returned for a seat
// without a mover is also what a front avatar reports.
double TavTurnOrderManager::PositionOf(int seat) const {
    const auto index = static_cast<std::size_t>(seat);
    return index < movers.size() && movers[index] ? movers[index]->Position() : 0;
}

// -1 means that no score has been drawn for the seat yet, or that there is no such seat.
int TavTurnOrderManager::ShownScore(int seat) const {
    const auto index = static_cast<std::size_t>(seat);
    return index < shownScore.size() ? shownScore[index] : -1;
}

// The lists are refilled with empty entries first, so a seat whose anchor or template is missing
// keeps a null slot and mover, which the other methods check for.
void TavTurnOrderManager::Init(const Rules::TavMatchState& snapshot, const std::vector<Seat>& seats) {
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    playerCount = snapshot.PlayerCount();
    currentPlayer = snapshot.ActivePlayer();
    currentlyVisualized = currentPlayer;
    seatSlots.assign(static_cast<std::size_t>(playerCount), {});
    movers.assign(static_cast<std::size_t>(playerCount), {});
    myScore.assign(static_cast<std::size_t>(playerCount), 0);
    shownScore.assign(static_cast<std::size_t>(playerCount), -1);
    const int starting = snapshot.MatchStateConfig().startingPlayer;
    const QString spiritBadge = ArtUrl(Atlas().GetAvatarSpiritSprite(
        static_cast<Rules::SpiritType>(snapshot.MatchStateConfig().availableSpirit)));
    for (int i = 0; i < playerCount; ++i) {
        const auto seat = static_cast<std::size_t>(i);
        auto* anchor = anchors[seat];
        if (!anchor) {
            continue;
        }
        auto slot = templates.Instantiate(Widgets::TavGraphicHelper::GetTurnOrderTemplate(i), anchor);
        auto* item = slot.Get();
        if (!item) {
            continue;
        }
        seatSlots[seat] = slot;
        item->setObjectName(QStringLiteral("turnOrder%1").arg(i));
        const Seat identity = seat < seats.size() ? seats[seat] : Seat{};
        item->setProperty("playerName", identity.name);
        item->setProperty("avatarSource", ArtUrl(identity.avatar));
        item->setProperty("isDealer", i == starting);
        item->setProperty("spiritSource", spiritBadge);
        item->setProperty("strip", QVariant::fromValue<QObject*>(anchor->parentItem()));
        if (auto* animator = Platform::FindChild<Platform::Animator>(item, "animator")) {
            animator->SetController(
                Widgets::TavGraphicHelper::GetTurnOrderPlayerAnimatorController(playerCount));
        }
        // Without a ring path no movers exist; Place and Move then return early, and the avatars
        // stay where their anchors are.
        if (path) {
            auto* mover = new Platform::SplineMover(anchor);
            mover->SetTarget(anchor);
            mover->SetPath(path);
            movers[seat] = mover;
        }
    }
    if (auto* strip = anchors[0] ? anchors[0]->parentItem() : nullptr) {
        strip->setProperty("seatCount", playerCount);
        strip->setProperty("shownSeat", currentPlayer);
    }
    if (centralAnimator) {
        centralAnimator->SetController(
            Widgets::TavGraphicHelper::GetTurnOrderCentralAnimatorController(playerCount));
    }
    // Comes after the loop because it sets flags on the slots and places the anchors through the
    // movers created there.
    InstantSwitchPlayerBoard(currentPlayer);
    SetTurnOrderScores(snapshot);
    InitDragon(snapshot);
}

void TavTurnOrderManager::ShowSeat(int seat, const Seat& identity) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= seatSlots.size()) {
        return;
    }
    if (auto* item = seatSlots[static_cast<std::size_t>(seat)].Get()) {
        item->setProperty("playerName", identity.name);
        item->setProperty("avatarSource", ArtUrl(identity.avatar));
    }
}

void TavTurnOrderManager::Place(int seat, double position, double scale) {
    const auto index = static_cast<std::size_t>(seat);
    if (index >= movers.size() || !movers[index] || !anchors[index]) {
        return;
    }
    // The front is the ring's closing point: stored as 0, drawn above its neighbours.
    const bool front = position >= 1.0;
    // RingZ below gets the original position, not the stored 0: 1.0 gives z 2, whereas 0 would
    // give only 1, level with the near side.
    movers[index]->SetPosition(front ? 0.0 : position);
    movers[index]->Apply();
    anchors[index]->setScale(scale);
    anchors[index]->setZ(RingZ(position, anchors[index]->z()));
}

// Puts every avatar on its ring place without animation and leaves board mode. currentlyVisualized
// is left alone: ReturnToRing depends on this to know afterwards which avatar has to slide back.
void TavTurnOrderManager::InstantSwitchPlayerBoard(int activePlayer) {
    // Snapping the ring ends any choice under way, so no avatar is left between two places.
    StopChoice();
    SetActiveSplineControllers(true);
    for (int i = 0; i < playerCount; ++i) {
        SetSlotFlag(i, "boolSelect", false);
        SetSlotFlag(i, "boolInOut", false);
    }
    currentPlayer = activePlayer;
    for (int i = 0; i < playerCount; ++i) {
        // Adding playerCount keeps the index from going negative, as % keeps the sign in C++. With
        // four seats and currentPlayer 2, seat 0 gives -2, then 2, and so the place 0.6.
        const int k = ((i - currentPlayer) % playerCount + playerCount) % playerCount;
        Place(i, RingPosition(playerCount, k), k == 0 ? kActivePlayerScale : kOtherPlayerScale);
        if (auto* anchor = anchors[static_cast<std::size_t>(i)]) {
            anchor->setOpacity(1);
        }
    }
}

// Glides one avatar from wherever its mover is now to a ring place. The item and mover are held in
// QPointers and tested again on each round, because either may be destroyed while the routine
// waits for the next frame.
Platform::Routine TavTurnOrderManager::Move(int seat, double to, double scale, bool fade) {
    const auto index = static_cast<std::size_t>(seat);
    QPointer<Platform::SplineMover> mover = index < movers.size() ? movers[index] : nullptr;
    QPointer<QQuickItem> anchor = anchors[index];
    if (!mover || !anchor) {
        co_return;
    }
    const double from = mover->Position();
    const double fromScale = anchor->scale();
    // Set before the first step, so the avatar already has the drawing order of its destination
    // while it travels.
    anchor->setZ(RingZ(to, anchor->z()));
    // The avatar crossing the ring's far side fades out for the first half of the move and is
    // whole again from its middle on.
    bool faded = fade;
    if (faded) {
        SetSlotFlag(seat, "boolInOut", true);
    }
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    const double half = kRotateSeconds / 2;
    for (double t = 0; t < kRotateSeconds && mover && anchor; t += clock.DeltaTime()) {
        const double k = ease.valueForProgress(t / kRotateSeconds);
        mover->SetPosition(from + (to - from) * k);
        mover->Apply();
        anchor->setScale(fromScale + (scale - fromScale) * k);
        if (faded && t > half) {
            faded = false;
            anchor->setOpacity(1);
            SetSlotFlag(seat, "boolInOut", false);
        } else if (faded) {
            // Reaches 0 at the middle of the move: with 0.6 seconds in all, the opacity is 0.5 at
            // 0.15 seconds and 0 at 0.3, after which the branch above makes the avatar whole
            // again.
            anchor->setOpacity(1 - ease.valueForProgress(t / half));
        }
        co_await Platform::NextFrame();
    }
    if (mover && anchor) {
        anchor->setOpacity(1);
        // Still set when one long frame jumps from the first half past the end, so the flag has to
        // be cleared here.
        if (faded) {
            SetSlotFlag(seat, "boolInOut", false);
        }
        // The loop ends before the easing is sure to have reached 1. Place then stores the exact
        // table value, which the comparisons in RotateAvatar rely on, and turns an arrival at 1.0
        // into 0.
        Place(seat, to, scale);
    }
}

// Turns the ring so that activePlayer comes to the front, and finishes when all the avatars have
// arrived.
Platform::Routine TavTurnOrderManager::RotateAvatar(bool right, int activePlayer) {
    (void)right;
    // In board mode or during a choice the avatars are off their places, so the ring is first
    // snapped to the old currentPlayer; the turn then starts from proper ring positions.
    if (readyToSwipe || IsChoosing() || IsReturning()) {
        InstantSwitchPlayerBoard(currentPlayer);
    }
    currentPlayer = activePlayer;
    currentlyVisualized = activePlayer;
    SetSplinePoint(activePlayer);
    std::vector<Platform::RoutineHandle> moves;
    auto* scheduler = Platform::Scheduler::Current();
    for (int i = 0; i < playerCount; ++i) {
        const int k = ((i - currentPlayer) % playerCount + playerCount) % playerCount;
        const double to = RingPosition(playerCount, k);
        const double scale = k == 0 ? kActivePlayerScale : kOtherPlayerScale;
        // Round the far side: from the near right to the near left (the front itself with two).
        const double from = PositionOf(i);
        // On a four-seat step the places run 0.8 to 1.0, 0.6 to 0.8, 0.2 to 0.6 and, for the old
        // front stored as 0, 0 to 0.2; only the third crosses the far side. With two seats the old
        // front itself crosses it, from 0 to 0.8.
        const bool fade = from == kLastBeforeFront || (playerCount == 2 && from == 0);
        moves.push_back(scheduler->Start(this, Move(i, to, scale, fade)));
    }
    // All moves are started before the first is awaited, so they run side by side; awaiting them
    // in the loop above would turn the avatars one after another.
    for (const auto& move : moves) {
        co_await move;
    }
}

// Passing -1 matches no seat and clears all the flags, as the way back to the ring does. HasBool
// skips the flags that the current controller doesn't have.
void TavTurnOrderManager::SetDirect(int seat) {
    if (!centralAnimator) {
        return;
    }
    // One board is shown at a time: the other seats' flags are cleared, not left standing.
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("direct%1").arg(i);
        if (centralAnimator->HasBool(name)) {
            centralAnimator->SetBool(name, i == seat);
        }
    }
}

void TavTurnOrderManager::InstantSwitchPlayer(int index) {
    currentlyVisualized = index;
    SetDirect(index);
}

// Walks the slots that exist now, so it has to be called after Init. Each button keeps its own
// copy of the callback and its seat number.
void TavTurnOrderManager::SetSeatChoice(std::function<void(int seat)> choose) {
    for (int i = 0; i < playerCount; ++i) {
        auto* slot = Slot(i);
        auto* button = slot ? Platform::FindChild<Platform::TapArea>(slot, "switchBoardButton") : nullptr;
        if (!button) {
            continue;
        }
        button->OnTap([choose, i] {
            if (choose) {
                choose(i);
            }
        });
    }
}

void TavTurnOrderManager::SwitchPlayerBoard(bool right) {
    // A finger moving right brings in the board on the left, the seat before: the board strip's
    // pages run that way, and the shown seat must stay the one on screen.
    currentlyVisualized =
        ((currentlyVisualized + (right ? -1 : 1)) % playerCount + playerCount) % playerCount;
    // The index wraps at both ends: with four seats, a swipe right from seat 0 gives seat 3, and a
    // swipe left from seat 3 gives seat 0.
    if (centralAnimator) {
        centralAnimator->SetTrigger(right ? "swipeRight" : "swipeLeft");
    }
    SetDirect(currentlyVisualized);
}

void TavTurnOrderManager::SetSpiritModeNotification(int activePlayer, bool active) {
    auto* slot = Slot(activePlayer);
    if (auto* animator = slot ? Platform::FindChild<Platform::Animator>(slot, "animator") : nullptr) {
        animator->SetBool("notification_spirit", active);
    }
}

// A seat without a slot returns before the score is recorded, so ShownScore tells only of scores
// passed on to be drawn.
void TavTurnOrderManager::DrawScore(int seat, int score) {
    auto* slot = Slot(seat);
    if (!slot) {
        return;
    }
    shownScore[static_cast<std::size_t>(seat)] = score;
    DrawDigits(slot, QStringLiteral("scoreDigit"), score, 3);
}

// Only stores the scores; the avatars keep the old ones until EventUpdateScores draws these.
// SetTurnOrderScores draws straight from the snapshot and leaves the stored values as they are.
void TavTurnOrderManager::PrepareScores(const Rules::TavMatchState& snapshot) {
    for (int i = 0; i < playerCount && i < snapshot.PlayerCount(); ++i) {
        myScore[static_cast<std::size_t>(i)] = snapshot.Player(i).PlayerScore();
    }
}

void TavTurnOrderManager::SetTurnOrderScores(const Rules::TavMatchState& snapshot) {
    for (int i = 0; i < playerCount && i < snapshot.PlayerCount(); ++i) {
        DrawScore(i, snapshot.Player(i).PlayerScore());
    }
}

void TavTurnOrderManager::EventUpdateScores() {
    for (int i = 0; i < playerCount; ++i) {
        DrawScore(i, myScore[static_cast<std::size_t>(i)]);
    }
}

}  // namespace Tav::BoardView
