#pragma once

#include <QObject>
#include <QQuickItem>

#include "platform/ViewRef.h"
#include "rules/MatchState.h"

namespace Tav::Platform {
class TapArea;
}

namespace Tav::BoardView {

// The information pop-up of the match's spirit (with the offer to call it) or of its dragon
// objective, over a template with a title, a description, pictures and two footers.
class TavSpiritPopup : public QObject {
    Q_OBJECT
  public:
    enum class PopupType { Dragon = 0, Spirit = 1 };

    TavSpiritPopup(QQuickItem& view, PopupType type);

    // Fills texts and pictures from the match's configuration; a match without the power keeps
    // what the template shows.
    void Init(const Rules::TavMatchState& snapshot);
    // Opens it; the spirit pop-up offers the call only when it is possible now.
    void SyncPopup(bool activable);
    void ClosePopup();

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsActivableShown() const;
    [[nodiscard]] QQuickItem* Item() const { return popup.Get(); }
    [[nodiscard]] Platform::TapArea* SummonButton() const;
    [[nodiscard]] std::vector<Platform::TapArea*> CloseButtons() const;

  private:
    Platform::ViewRef<QQuickItem> popup;
    PopupType popupType;
};

}  // namespace Tav::BoardView
