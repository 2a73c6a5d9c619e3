// The strip's side of the switch between the castle and the boards: when it follows the boards,
// when the way back is offered, and how a person's spirit sets it aside.
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"

namespace Tav::BoardView {

void TavTurnOrderManager::SetBackToCentral(Platform::TapArea* button, QObject* holder) {
    backButton = button;
    backHolder = holder;
    SetBackToCentralOffered(backOffered);
}

void TavTurnOrderManager::SetBackToCentralOffered(bool on) {
    backOffered = on;
    if (backHolder) {
        backHolder->setProperty("backToCastleOffered", on);
    }
}

void TavTurnOrderManager::GoToPlayerCastle(bool playerBoard, int playerSelected, bool gameOver) {
    if (playerSelected >= 0 && playerSelected < playerCount) {
        currentlyVisualized = playerSelected;
    }
    boardShown = playerBoard;
    if (!IsPortrait()) {
        return;
    }
    if (spiritMode) {
        ApplySpiritSide(playerBoard);
    } else if (playerBoard) {
        if (readyToSwipe && !IsChoosing()) {
            // Already following the boards: only the shown seat changes.
            SetDirect(currentlyVisualized);
        } else {
            for (int i = 0; i < playerCount; ++i) {
                if (i == currentlyVisualized) {
                    SetSlotFlag(i, "boolSelect", true);
                } else {
                    SetSlotFlag(i, "boolInOut", true);
                }
            }
            if (!swipeEntry.IsRunning()) {
                swipeEntry = Platform::Scheduler::Current()->Start(this, EnableSwipeAnimator(true));
            }
        }
    } else {
        // A board left before the strip followed it must not pull the strip after it later.
        swipeEntry.Stop();
        if (readyToSwipe || IsChoosing()) {
            InstantSwitchPlayerBoard(currentPlayer);
        } else {
            for (int i = 0; i < playerCount; ++i) {
                SetSlotFlag(i, i == currentlyVisualized ? "boolSelect" : "boolInOut", false);
            }
        }
        SetDirect(-1);
    }
    if (!gameOver) {
        OfferBackToCentral();
    }
}

void TavTurnOrderManager::OfferBackToCentral() {
    // A person's spirit on the boards has its own way back (leaving the payment).
    const bool offer = boardShown && !spiritMode;
    if (offer == backWanted) {
        return;
    }
    backWanted = offer;
    backToCentral.Stop();
    if (!offer && spiritMode) {
        if (backButton) {
            backButton->SetInteractable(false);
        }
        SetBackToCentralOffered(false);
        return;
    }
    backToCentral = Platform::Scheduler::Current()->Start(this, EnableBackToCentral(offer));
}

Platform::Routine TavTurnOrderManager::EnableSwipeAnimator(bool enable) {
    if (!IsPortrait()) {
        co_return;
    }
    co_await Platform::Seconds(kSwitchDelay);
    if (spiritMode || (enable && !boardShown)) {
        co_return;
    }
    for (int i = 0; i < playerCount; ++i) {
        SetSlotFlag(i, "boolInOut", !enable);
    }
    SetAvatarOnSelect(currentPlayer, 1);
}

Platform::Routine TavTurnOrderManager::EnableBackToCentral(bool enable) {
    if (!IsPortrait()) {
        co_return;
    }
    if (backButton) {
        backButton->SetInteractable(enable);
    }
    if (enable) {
        // Shown again soon after a return: it is offered only once the boards have stood a while.
        SetBackToCentralOffered(false);
    }
    co_await Platform::Seconds(kSwitchDelay);
    SetBackToCentralOffered(enable);
}

void TavTurnOrderManager::SetSpiritMode(bool playerBoard, bool active) {
    auto* track = dragonObject.Get();
    if (auto* animator = track ? Platform::FindChild<Platform::Animator>(track, "dragonAnimator") : nullptr) {
        // Set, not toggled: a spirit paid by a tile enters the mode twice before it ends once.
        animator->SetBool("out", active);
    }
    if (!IsPortrait() || active == spiritMode) {
        spiritMode = active;
        if (active && IsPortrait()) {
            ApplySpiritSide(playerBoard);
        }
        return;
    }
    spiritMode = active;
    swipeEntry.Stop();
    if (active) {
        ApplySpiritSide(playerBoard);
    } else {
        InstantSwitchPlayerBoard(currentPlayer);
        if (boardShown) {
            // Still on the boards: the strip follows them again after the usual wait.
            swipeEntry = Platform::Scheduler::Current()->Start(this, EnableSwipeAnimator(true));
        }
    }
    OfferBackToCentral();
}

void TavTurnOrderManager::ApplySpiritSide(bool playerBoard) {
    // The ring stands still while the spirit is used; on the boards' side every avatar steps
    // aside for the spirit's panel.
    InstantSwitchPlayerBoard(currentPlayer);
    if (!playerBoard) {
        SetDirect(-1);
        return;
    }
    SetAvatarOnSelect(currentlyVisualized, 1);
    for (int i = 0; i < playerCount; ++i) {
        SetSlotFlag(i, "boolSelect", false);
        SetSlotFlag(i, "boolInOut", true);
    }
}

}  // namespace Tav::BoardView
