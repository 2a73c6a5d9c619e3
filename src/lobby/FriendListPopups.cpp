/*
 * Puts online errors into words and drives a typed-field pop-up while its request runs.
 * ShowOnlineError opens its own notice, whereas OnlineErrorText only returns a string for a
 * screen's label. InputPopup wraps the view of a pop-up opened through MenuLogic: the view is its
 * parent and tells it of edits, and the helpers find the template's children by object name,
 * skipping those that are absent. Busy and confirmable both steer the confirm button, so the order
 * in which they are set matters.
 */
#include "lobby/FriendListPopups.h"

#include <QQmlProperty>

#include "menus/MenuLogic.h"
#include "platform/Lifetime.h"
#include "platform/TapArea.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Lobby {

namespace {
constexpr const char* kFields[] = {"inputField", "oldPassword", "newPassword"};
}

void ShowOnlineError(Menus::MenuLogic& menu, Online::OnlineError error) {
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("POPUP_ERROR_TITLE");
    setup.description = QString::fromLatin1(Online::ErrorName(error.type).data());
    setup.confirm = QStringLiteral("POPUP_BTN_OK");
    QPointer<Menus::MenuLogic> self(&menu);
    // The view exists only once OpenPopup has returned, but the callback is needed before that.
    // Both share this holder, which is filled in afterwards.
    auto holder = std::make_shared<QPointer<QQuickItem>>();
    auto dismiss = [self, holder] {
        // Closing the menu's top pop-up is right only while the notice is that one; otherwise its
        // own view is destroyed and whatever lies above it stays.
        if (self && *holder != nullptr && self->CurrentPopup() == holder->data()) {
            self->ClosePopup();
        } else if (*holder != nullptr) {
            Platform::Destroy(holder->data());
        }
    };
    if (Menus::GenericPopup* popup =
            menu.OpenPopup(Menus::MenuLogic::kPopupTemplate, setup, dismiss, dismiss, true)) {
        *holder = popup->View();
    }
}

QString OnlineErrorText(Online::OnlineError error) {
    const auto* texts = Services::LocalizationManager::Instance();
    const QString key =
        QStringLiteral("ONLINE_ERROR_") + QString::fromLatin1(Online::ErrorName(error.type).data());
    // An error without its own text falls back to the generic one, with the error's name filled
    // in.
    return texts->HasText(key) ? texts->Text(key)
                               : texts->Format(QStringLiteral("ONLINE_ERROR_GENERIC"),
                                               {QString::fromLatin1(Online::ErrorName(error.type).data())});
}

InputPopup::InputPopup(Menus::MenuLogic& menu_, QQuickItem& view_)
    : QObject(&view_), menu(&menu_), view(&view_) {
    setObjectName(QStringLiteral("inputPopup"));
    for (const char* name : kFields) {
        if (auto* field = view_.findChild<QQuickItem*>(QLatin1String(name))) {
            QQmlProperty(field, QStringLiteral("text")).connectNotifySignal(this, SIGNAL(edited()));
        }
    }
}

InputPopup* InputPopup::Open(Menus::MenuLogic& menu, const QString& templatePath,
                             const Menus::PopupSetup& setup, std::function<void()> confirm,
                             std::function<void()> cancel) {
    Menus::GenericPopup* popup =
        menu.OpenPopup(templatePath, setup, std::move(confirm), std::move(cancel), true);
    // Null tells the caller that nothing opened. Otherwise the result belongs to the view, so
    // callers should not delete it.
    if (popup == nullptr || popup->View() == nullptr) {
        return nullptr;
    }
    return new InputPopup(menu, *popup->View());
}

QString InputPopup::FieldText(const char* field) const {
    auto* item = view ? view->findChild<QQuickItem*>(QLatin1String(field)) : nullptr;
    return item != nullptr ? item->property("text").toString() : QString();
}

void InputPopup::SetBusy(bool on) {
    busy = on;
    if (view) {
        view->setProperty("busy", on);
    }
    // While a request runs the pop-up can neither be left nor sent again.
    for (const char* name : {"backgroundButton", "quitButton", "cancelButton", "confirmButton"}) {
        if (auto* button =
                view ? qobject_cast<Platform::TapArea*>(view->findChild<QQuickItem*>(QLatin1String(name)))
                     : nullptr) {
            if (on) {
                // Confirm is left disabled when busy ends: the caller decides through
                // SetConfirmable whether the fields may be sent again.
                button->SetInteractable(false);
            } else if (QLatin1String(name) != QLatin1String("confirmButton")) {
                button->SetInteractable(true);
            }
        }
    }
}

void InputPopup::SetFeedback(const QString& text) {
    if (auto* label = view ? view->findChild<QQuickItem*>(QStringLiteral("feedback")) : nullptr) {
        label->setProperty("text", text);
        label->setVisible(!text.isEmpty());
    }
}

void InputPopup::SetConfirmable(bool on) {
    if (auto* button = view ? qobject_cast<Platform::TapArea*>(
                                  view->findChild<QQuickItem*>(QStringLiteral("confirmButton")))
                            : nullptr) {
        // A request to enable is dropped while busy, not remembered, so call SetBusy(false) before
        // SetConfirmable(true).
        button->SetInteractable(on && !busy);
    }
}

void InputPopup::Close() {
    if (!view) {
        return;
    }
    if (menu && menu->CurrentPopup() == view) {
        menu->ClosePopup();
    } else {
        Platform::Destroy(view);
    }
}

}  // namespace Tav::Lobby
