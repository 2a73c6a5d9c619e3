/*
 * Drives a step panel through its item's visibility and properties and through the triggers of its
 * "stepAnimator". Both are looked up on each call, so calls without a panel or animator skip that
 * part. The panel starts hidden and is the QObject parent of this object.
 */
#include "boardview/spirits/TavSpiritStepManager.h"

#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"

namespace Tav::BoardView {

TavSpiritStepManager::TavSpiritStepManager(QQuickItem& view) : QObject(&view), panel(&view) {
    view.setVisible(false);
}

void TavSpiritStepManager::Init(bool personalBoard, const QString& spiritNameKey) {
    if (auto* item = panel.Get()) {
        item->setZ(personalBoard ? 3 : 1);
        item->setProperty("spiritNameKey", spiritNameKey);
    }
}

void TavSpiritStepManager::Activate(bool active) {
    if (auto* item = panel.Get()) {
        item->setVisible(active);
    }
}

void TavSpiritStepManager::ConfirmDiscard() {
    if (auto* animator = StepAnimator()) {
        animator->SetTrigger("hello");
    }
}

// The step is kept twice, as an item property and as an animator value, and both must change
// together; Step() reads back only the animator's.
void TavSpiritStepManager::SetNextStep(int nStep) {
    if (auto* item = panel.Get()) {
        item->setProperty("step", nStep);
    }
    if (auto* animator = StepAnimator()) {
        animator->SetInt("step", nStep);
    }
}

void TavSpiritStepManager::TriggerOut() {
    if (auto* animator = StepAnimator()) {
        animator->SetTrigger("out");
    }
}

// The frame in between lets the animator receive "out" while the panel is still visible. This
// object must still exist after the wait, and the panel is then hidden even if it was activated
// meanwhile.
Platform::Routine TavSpiritStepManager::DelayedTurnOff() {
    TriggerOut();
    co_await Platform::NextFrame();
    Activate(false);
}

bool TavSpiritStepManager::IsShown() const {
    auto* item = panel.Get();
    return item && item->isVisible();
}

// A result of 0 means either the first step or no animator.
int TavSpiritStepManager::Step() const {
    auto* animator = StepAnimator();
    return animator ? animator->GetInt("step") : 0;
}

Platform::Animator* TavSpiritStepManager::StepAnimator() const {
    auto* item = panel.Get();
    return item ? Platform::FindChild<Platform::Animator>(item, "stepAnimator") : nullptr;
}

Platform::TapArea* TavSpiritStepManager::ShrinePaymentButton() const {
    auto* item = panel.Get();
    return item ? Platform::FindChild<Platform::TapArea>(item, "shrinePaymentButton") : nullptr;
}

}  // namespace Tav::BoardView
