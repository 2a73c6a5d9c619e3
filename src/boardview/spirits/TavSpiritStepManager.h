#pragma once

#include <QObject>
#include <QQuickItem>

#include "platform/Routine.h"
#include "platform/ViewRef.h"

namespace Tav::Platform {
class Animator;
class TapArea;
}  // namespace Tav::Platform

namespace Tav::BoardView {

// A spirit's step panel: its name and where the player is in its steps, with the shrine payment
// while the call is still to be paid. One stands beside the castle, one beside the boards.
class TavSpiritStepManager : public QObject {
    Q_OBJECT
  public:
    explicit TavSpiritStepManager(QQuickItem& view);

    // On the board side the panel draws above the boards; beside the castle, under the pop-ups.
    void Init(bool personalBoard, const QString& spiritNameKey);
    void Activate(bool active);
    // The call is paid: the panel moves on from payment to the steps.
    void ConfirmDiscard();
    void SetNextStep(int nStep);
    // Plays "out" and hides the panel one frame later.
    Platform::Routine DelayedTurnOff();
    void TriggerOut();

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] int Step() const;
    [[nodiscard]] Platform::Animator* StepAnimator() const;
    [[nodiscard]] Platform::TapArea* ShrinePaymentButton() const;
    [[nodiscard]] QQuickItem* Item() const { return panel.Get(); }

  private:
    Platform::ViewRef<QQuickItem> panel;
};

}  // namespace Tav::BoardView
