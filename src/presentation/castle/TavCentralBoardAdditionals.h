#pragma once

#include <QObject>
#include <QQuickItem>

#include "boardview/boards/TavTileGraphic.h"
#include "platform/Scheduler.h"
#include "platform/ViewRef.h"

namespace Tav::Presentation {

// The controls beside the castle that are not castle places: the shrine-pick slot and the
// discard-pick slot.
class TavCentralBoardAdditionals : public QObject {
    Q_OBJECT
  public:
    // root is the side-slot template; its slot views are made here from the tile templates.
    explicit TavCentralBoardAdditionals(QQuickItem& root);

    void TutorialDisableAdditionals(bool allowShrinePick, bool allowDiscardPick);
    void ActivateDiscard(bool active);
    void ActivateShrine(bool active);
    void TurnOffDiscard();
    void TurnOffShrine();
    void ActivateDiscardSpline(bool active);
    void ActivateShrineSpline(bool active);

    [[nodiscard]] BoardView::TavTileGraphic* ShrinePick() const { return shrinePick.Get(); }
    [[nodiscard]] BoardView::TavTileGraphic* DiscardPick() const { return discardPick.Get(); }
    [[nodiscard]] QQuickItem* Item() const { return root.Get(); }
    [[nodiscard]] bool IsShrineEnabled() const;
    [[nodiscard]] bool IsDiscardEnabled() const;

  private:
    struct SideSlot {
        Platform::ViewRef<BoardView::TavTileGraphic>* view;
        const char* background;
        const char* spline;
        Platform::RoutineHandle* pendingHide;
    };
    void Activate(const SideSlot& slot, bool active);
    void ActivateSpline(const SideSlot& slot, bool active);
    void SetInteractable(const char* background, bool on);
    [[nodiscard]] bool IsInteractable(const char* background) const;

    Platform::ViewRef<QQuickItem> root;
    Platform::ViewRef<BoardView::TavTileGraphic> shrinePick;
    Platform::ViewRef<BoardView::TavTileGraphic> discardPick;
    Platform::RoutineHandle shrineHide;
    Platform::RoutineHandle discardHide;
};

}  // namespace Tav::Presentation
