#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "menus/MenuConfiguration.h"
#include "online/OnlineError.h"

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

// An online error in words, over whatever is open; its OK closes only this notice, so the
// page and any question beneath it stay usable.
void ShowOnlineError(Menus::MenuLogic& menu, Online::OnlineError error);

// The text a screen shows for an online error in its own label.
QString OnlineErrorText(Online::OnlineError error);

// A menu pop-up with typed fields (children named by the template), a feedback line and a
// busy state in which it cannot be left or sent twice. It goes with its view.
class InputPopup : public QObject {
    Q_OBJECT
  public:
    static InputPopup* Open(Menus::MenuLogic& menu, const QString& templatePath,
                            const Menus::PopupSetup& setup, std::function<void()> confirm,
                            std::function<void()> cancel);

    [[nodiscard]] QString FieldText(const char* field) const;
    void SetBusy(bool busy);
    [[nodiscard]] bool IsBusy() const { return busy; }
    void SetFeedback(const QString& text);
    void SetConfirmable(bool on);
    // Closes it through the menus when it is the pop-up on top, else destroys it.
    void Close();
    [[nodiscard]] QQuickItem* View() const { return view; }

  signals:
    // A field was typed in.
    void edited();

  private:
    InputPopup(Menus::MenuLogic& menu, QQuickItem& view);

    QPointer<Menus::MenuLogic> menu;
    QPointer<QQuickItem> view;
    bool busy = false;
};

}  // namespace Tav::Lobby
