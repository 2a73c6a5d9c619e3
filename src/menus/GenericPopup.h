#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "menus/MenuConfiguration.h"

namespace Tav::Menus {

using PopupEvent = std::function<void()>;

// The logic of every pop-up template: fills its texts and reports which way it was left. It never
// closes itself; whoever opened it does. Widgets are found by objectName and each may be missing:
// confirmButton, cancelButton (its grandparent is the whole cancel group), quitButton,
// backgroundButton; labels title, description, playerName, confirm, cancel.
class GenericPopup : public QObject {
    Q_OBJECT
  public:
    explicit GenericPopup(QQuickItem& view);

    // The pop-up of a view, if it has one.
    static GenericPopup* Of(QQuickItem* view);

    virtual void Init(PopupEvent confirmAction, PopupEvent cancelAction, const PopupSetup& setup,
                      bool velinaEqualsCancel);
    bool GetResult() const { return result; }
    // Leaves the pop-up as its close button would: the back key's way out.
    void Dismiss();
    QQuickItem* View() const { return view; }

  protected:
    QQuickItem* Child(const char* name) const;

  private:
    void SetLabel(const char* name, const QString& richText) const;
    QString DescriptionText(const QString& description) const;

    QPointer<QQuickItem> view;
    PopupEvent dismissAction;
    bool result = false;
};

}  // namespace Tav::Menus
