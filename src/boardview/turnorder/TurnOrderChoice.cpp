// A chosen avatar's way to the front and back, and the strip's board mode in between.
#include <QEasingCurve>

#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"

namespace Tav::BoardView {
namespace {

// A ring place at or before this on the path is nearer the front through the path's start.
constexpr double kShortWayToStart = 0.2;
constexpr double kShortWayBack = 0.3;

double Lerp(double from, double to, double k) {
    return from + (to - from) * k;
}

}  // namespace

// The one name serves both as the animator's bool and as the slot item's property, so the two must
// be spelled alike.
void TavTurnOrderManager::SetSlotFlag(int seat, const char* name, bool on) {
    auto* slot = Slot(seat);
    if (!slot) {
        return;
    }
    if (auto* animator = Platform::FindChild<Platform::Animator>(slot, "animator")) {
        animator->SetBool(QString::fromLatin1(name), on);
    }
    // The slot's looks follow the same flag.
    slot->setProperty(name, on);
}

void TavTurnOrderManager::ApplyAvatarButtons() {
    // Two separate conditions: the end of the rest must not wake buttons that
    // SetAvatarsInteractable has turned off, nor the other way round.
    const bool on = avatarsAllowed && !avatarsResting;
    for (int i = 0; i < playerCount; ++i) {
        auto* slot = Slot(i);
        if (auto* button =
                slot ? Platform::FindChild<Platform::TapArea>(slot, "switchBoardButton") : nullptr) {
            button->SetInteractable(on);
        }
    }
}

void TavTurnOrderManager::SetAvatarsInteractable(bool on) {
    avatarsAllowed = on;
    ApplyAvatarButtons();
}

// readyToSwipe, the movers and the strip's boardMode change together here, so that they agree on
// the mode. Full opacity is restored because a stopped move may have left an avatar half faded.
void TavTurnOrderManager::SetActiveSplineControllers(bool enabled) {
    readyToSwipe = !enabled;
    for (const auto& mover : movers) {
        if (mover) {
            mover->SetEnabled(enabled);
        }
    }
    for (int i = 0; i < playerCount; ++i) {
        if (auto* anchor = anchors[static_cast<std::size_t>(i)]) {
            anchor->setOpacity(1);
            if (auto* strip = anchor->parentItem()) {
                strip->setProperty("boardMode", !enabled);
            }
        }
    }
}

// A stopped return never reaches its own last lines, so the rest is ended here; otherwise the
// avatars would go on refusing taps.
void TavTurnOrderManager::StopChoice() {
    chooseMove.Stop();
    returnMove.Stop();
    if (avatarsResting) {
        avatarsResting = false;
        ApplyAvatarButtons();
    }
}

void TavTurnOrderManager::ChooseAvatar(int seat) {
    // A choice or return still under way would go on driving the avatars against the new move.
    StopChoice();
    chooseMove =
        Platform::Scheduler::Current()->Start(this, SetRelativePositionAndScaleChoosedAvatar(seat, 1));
}

Platform::Routine TavTurnOrderManager::SetRelativePositionAndScaleChoosedAvatar(int seat, double scale) {
    const auto index = static_cast<std::size_t>(seat);
    QPointer<Platform::SplineMover> mover = index < movers.size() ? movers[index] : nullptr;
    QPointer<QQuickItem> anchor = index < anchors.size() ? anchors[index] : nullptr;
    // Set ahead of the check below, so the shown seat changes even where there is no mover to
    // slide.
    currentlyVisualized = seat;
    if (!mover || !anchor) {
        co_return;
    }
    for (int i = 0; i < playerCount; ++i) {
        SetSlotFlag(i, "boolSelect", i == seat);
        SetSlotFlag(i, "boolInOut", i != seat);
    }
    // A place of 0.2 goes down to 0.0, while 0.6 or 0.8 goes up to 1.0. The avatar already in
    // front is stored as 0 and stays there.
    const double from = mover->Position();
    const double fromScale = anchor->scale();
    // The short way round the closed path to its front point.
    const double to = from <= kShortWayToStart ? 0.0 : 1.0;
    // Above the 2 that RingZ gives the front, so the chosen avatar passes over the others.
    anchor->setZ(3);
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    for (double t = 0; t < kSelectSeconds && mover && anchor; t += clock.DeltaTime()) {
        const double k = ease.valueForProgress(t / kSelectSeconds);
        mover->SetPosition(Lerp(from, to, k));
        anchor->setScale(Lerp(fromScale, scale, k));
        co_await Platform::NextFrame();
    }
    if (mover && anchor) {
        SetAvatarOnSelect(seat, scale);
    }
}

void TavTurnOrderManager::SetAvatarOnSelect(int index, double scale) {
    // Every avatar stands at the front; the strip lays them side by side around the shown one.
    for (int i = 0; i < playerCount; ++i) {
        SetSlotFlag(i, "boolInOut", false);
        SetSlotFlag(i, "boolSelect", true);
        Place(i, 0, 1);
    }
    // The loop has given every avatar scale 1, so the chosen one's own scale must be set after it.
    Place(index, 0, scale);
    SetActiveSplineControllers(false);
    SetDirect(currentlyVisualized);
}

void TavTurnOrderManager::ReturnToRing() {
    // Stops a running choice and rebuilds the ring first; the new routine then takes the shown
    // avatar from the front to its place.
    InstantSwitchPlayerBoard(currentPlayer);
    returnMove =
        Platform::Scheduler::Current()->Start(this, SetRelativePositionAndScaleChoosedReversedAvatar());
}

Platform::Routine TavTurnOrderManager::SetRelativePositionAndScaleChoosedReversedAvatar() {
    const int seat = currentlyVisualized;
    const auto index = static_cast<std::size_t>(seat);
    QPointer<Platform::SplineMover> mover = index < movers.size() ? movers[index] : nullptr;
    QPointer<QQuickItem> anchor = index < anchors.size() ? anchors[index] : nullptr;
    SetDirect(-1);
    for (int i = 0; i < playerCount; ++i) {
        SetSlotFlag(i, "boolSelect", false);
        SetSlotFlag(i, "boolInOut", false);
    }
    // The flags are already cleared by now, even if nothing can slide. Fewer than two seats have
    // no ring place to return to.
    if (!mover || !anchor || playerCount < 2) {
        co_return;
    }
    const int k = ((seat - currentPlayer) % playerCount + playerCount) % playerCount;
    const double to = RingPosition(playerCount, k);
    const double toScale = k == 0 ? kActivePlayerScale : kOtherPlayerScale;
    // With four seats and currentPlayer 1, seat 0 has k 3 and place 0.2, so it starts from 0.0;
    // seat 3 has k 2 and place 0.6, so it starts from 1.0.
    const double from = to <= kShortWayBack ? 0.0 : 1.0;
    avatarsResting = true;
    ApplyAvatarButtons();
    anchor->setZ(3);
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    for (double t = 0; t < kSelectSeconds && mover && anchor; t += clock.DeltaTime()) {
        const double e = ease.valueForProgress(t / kSelectSeconds);
        mover->SetPosition(Lerp(from, to, e));
        anchor->setScale(Lerp(1.0, toScale, e));
        co_await Platform::NextFrame();
    }
    if (mover && anchor) {
        Place(seat, to, toScale);
    }
    // Runs even if the avatar has gone meanwhile, so the buttons are freed in either case. The
    // routine is still running during this wait, so IsReturning stays true until the rest is over.
    co_await Platform::Seconds(kBackRest);
    avatarsResting = false;
    ApplyAvatarButtons();
}

}  // namespace Tav::BoardView
