/*
 * Runs two pick slots beside the castle, each made of a tile view, a named background holding the
 * tap area, a named spline and a handle for a delayed hide. The discard and shrine calls bundle
 * these into a SideSlot and share one path through Activate or ActivateSpline. Switching off plays
 * an exit and hides the tile after a wait; switching on within that time cancels the hide. Tap
 * state lives in the tap areas themselves, and the query methods read it back from there.
 */
#include "presentation/castle/TavCentralBoardAdditionals.h"

#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "presentation/castle/CastleWaits.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {
namespace {

// Takes the ViewRef by value so the routine keeps its own copy across the wait, and asks for the
// tile afterwards because it may be destroyed in the meantime.
Platform::Routine HideAfter(Platform::ViewRef<BoardView::TavTileGraphic> view, double seconds) {
    co_await Platform::Seconds(seconds);
    if (auto* tile = view.Get()) {
        tile->SetActive(false);
    }
}

}  // namespace

// Parenting to the view ties this object's lifetime to it. A holder that is not found leaves its
// ViewRef empty, which later calls test for.
TavCentralBoardAdditionals::TavCentralBoardAdditionals(QQuickItem& view) : QObject(&view), root(&view) {
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    if (auto* holder = Platform::FindItem(&view, "shrinePickSlot")) {
        shrinePick = BoardView::TavTileGraphic::Create(
            templates, Widgets::TavGraphicHelper::GetShrineTemplate(), holder);
    }
    if (auto* holder = Platform::FindItem(&view, "discardPickSlot")) {
        discardPick = BoardView::TavTileGraphic::Create(templates,
                                                        Widgets::TavGraphicHelper::GetCellTemplate(), holder);
    }
    // The slot's own tap area takes the finger; the views' faces would only lie beneath it.
    for (auto* tile : {shrinePick.Get(), discardPick.Get()}) {
        if (auto* face = tile ? tile->Button() : nullptr) {
            face->setEnabled(false);
        }
    }
    if (auto* tile = shrinePick.Get()) {
        tile->Item()->setObjectName("shrinePick");
        tile->SetActive(false);
    }
    if (auto* tile = discardPick.Get()) {
        tile->Item()->setObjectName("discardPick");
        tile->PutBackSprites();
        tile->SetActive(false);
    }
}

// The tap area is looked up afresh on each call; if the background or the button is not found,
// nothing changes.
void TavCentralBoardAdditionals::SetInteractable(const char* background, bool on) {
    auto* item = root.Get();
    auto* bg = item ? Platform::FindItem(item, background) : nullptr;
    if (auto* button = bg ? Platform::FindChild<Platform::TapArea>(bg, "slotButton") : nullptr) {
        button->SetInteractable(on);
    }
}

bool TavCentralBoardAdditionals::IsInteractable(const char* background) const {
    auto* item = root.Get();
    auto* bg = item ? Platform::FindItem(item, background) : nullptr;
    auto* button = bg ? Platform::FindChild<Platform::TapArea>(bg, "slotButton") : nullptr;
    return button && button->IsInteractable();
}

bool TavCentralBoardAdditionals::IsShrineEnabled() const {
    return IsInteractable("shrineBg");
}

bool TavCentralBoardAdditionals::IsDiscardEnabled() const {
    return IsInteractable("discardBg");
}

void TavCentralBoardAdditionals::TutorialDisableAdditionals(bool allowShrinePick, bool allowDiscardPick) {
    SetInteractable("discardBg", allowDiscardPick);
    SetInteractable("shrineBg", allowShrinePick);
}

// The tap area switches at once, before the tile is looked up, so input follows the new state even
// while the tile still plays its exit or has no view.
void TavCentralBoardAdditionals::Activate(const SideSlot& slot, bool active) {
    SetInteractable(slot.background, active);
    auto* tile = slot.view->Get();
    if (!tile) {
        return;
    }
    if (active) {
        // A slot switched on again within its hiding second stays: the pending hide is dropped.
        if (slot.pendingHide->IsRunning()) {
            slot.pendingHide->Stop();
            if (tile->GetAnimator()) {
                tile->GetAnimator()->SetTrigger("place");
            }
        }
        tile->SetActive(true);
        return;
    }
    // A hidden tile needs no exit, and one already leaving must not start a second hide, which
    // would overwrite the handle of the first.
    if (!tile->IsActiveSelf() || slot.pendingHide->IsRunning()) {
        return;
    }
    if (tile->GetAnimator()) {
        tile->GetAnimator()->SetTrigger("out");
    }
    *slot.pendingHide = Platform::Scheduler::Current()->Start(this, HideAfter(*slot.view, kSideSlotHide));
}

void TavCentralBoardAdditionals::ActivateDiscard(bool active) {
    Activate({&discardPick, "discardBg", "discardSplineObject", &discardHide}, active);
}

void TavCentralBoardAdditionals::ActivateShrine(bool active) {
    Activate({&shrinePick, "shrineBg", "shrineSplineObject", &shrineHide}, active);
}

// Hides the tile at once, with no exit animation, and leaves the tap area as it is.
void TavCentralBoardAdditionals::TurnOffDiscard() {
    if (auto* tile = discardPick.Get()) {
        tile->SetActive(false);
    }
}

void TavCentralBoardAdditionals::TurnOffShrine() {
    if (auto* tile = shrinePick.Get()) {
        tile->SetActive(false);
    }
}

void TavCentralBoardAdditionals::ActivateSpline(const SideSlot& slot, bool active) {
    auto* item = root.Get();
    auto* spline = item ? Platform::FindItem(item, slot.spline) : nullptr;
    if (!spline) {
        return;
    }
    if (auto* animator = Platform::FindChild<Platform::Animator>(spline, "animator")) {
        // The reset is triggered and the animator advanced before the visibility changes, so both
        // happen ahead of the spline being shown.
        animator->SetTrigger("reset");
        animator->AdvanceFrame();
    }
    spline->setVisible(active);
}

void TavCentralBoardAdditionals::ActivateDiscardSpline(bool active) {
    ActivateSpline({&discardPick, "discardBg", "discardSplineObject", &discardHide}, active);
}

void TavCentralBoardAdditionals::ActivateShrineSpline(bool active) {
    ActivateSpline({&shrinePick, "shrineBg", "shrineSplineObject", &shrineHide}, active);
}

}  // namespace Tav::Presentation
