// The menus' pop-ups, back-key actions and the ways out of the menus.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

#include "menus/BackCallback.h"
#include "menus/MenuLogic.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"

// The category is defined in MenuLogic.cpp; a second definition here would clash at link time.
Q_DECLARE_LOGGING_CATEGORY(menuLog)

namespace Tav::Menus {

QQuickItem* MenuLogic::PopupCanvas() const {
    // Pop-ups follow the home page's layout whatever page is current.
    const PageConfiguration* home = menuConfig.Page(kMainScreen);
    // Uses the same test as InstantiatePage does for the home page: the "@" canvas is taken only
    // in landscape and only if the home page's parent has an "@" twin.
    if (isSteam && home != nullptr && registry.Has(QLatin1Char('@') + home->parentIdentifier)) {
        return registry.Find(QStringLiteral("@DefaultCanvas"));
    }
    return registry.Find(QStringLiteral("DefaultCanvas"));
}

// Returns null when the canvas or the template is missing; the two events are then dropped and
// popupOpened isn't emitted.
GenericPopup* MenuLogic::OpenPopup(const QString& popupTemplate, const PopupSetup& setup,
                                   PopupEvent confirmEvent, PopupEvent cancelEvent, bool velinaEqualsCancel) {
    QQuickItem* canvas = PopupCanvas();
    if (canvas == nullptr) {
        return nullptr;
    }
    QQuickItem* view = runtime.GetTemplates().Instantiate(popupTemplate, canvas).Get();
    if (view == nullptr) {
        return nullptr;
    }
    // A template may bring its own GenericPopup; one is created on the view only if it doesn't.
    GenericPopup* popup = GenericPopup::Of(view);
    if (popup == nullptr) {
        popup = new GenericPopup(*view);
    }
    // Tracked before Init and the signal, so code reacting to either already finds it through
    // CurrentPopup.
    popups.emplace_back(view);
    popup->Init(std::move(confirmEvent), std::move(cancelEvent), setup, velinaEqualsCancel);
    emit popupOpened();
    return popup;
}

QQuickItem* MenuLogic::CurrentPopup() const {
    // Searches from the newest back, passing over views already deleted or marked as destroyed.
    // With A, B and a destroyed C, the answer is B.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (QQuickItem* view = it->data(); view != nullptr && !Platform::IsDestroyed(view)) {
            return view;
        }
    }
    return nullptr;
}

bool MenuLogic::HasPopup() const {
    return CurrentPopup() != nullptr;
}

// Returns the pop-up's result, but false also when none was open, so callers that care must ask
// HasPopup first.
bool MenuLogic::ClosePopup() {
    QQuickItem* view = CurrentPopup();
    if (view == nullptr) {
        popups.clear();
        return false;
    }
    const GenericPopup* popup = GenericPopup::Of(view);
    // Read before the view is destroyed, as the GenericPopup is looked up through that view.
    const bool result = popup != nullptr && popup->GetResult();
    // CurrentPopup has just found the view in this list, so the loop stops at it. With A, B and a
    // dead C, C is dropped here, B just below, and A becomes current again.
    while (!popups.empty() && popups.back().data() != view) {
        popups.pop_back();  // pop-ups already gone
    }
    popups.pop_back();
    Platform::Destroy(view);
    qCInfo(menuLog) << "Popup result =" << (result ? "True" : "False");
    return result;
}

// The same handler serves confirm and cancel, so either way out has one effect. When a pop-up is
// already open the result is null and the handler is not called.
GenericPopup* MenuLogic::ShowDismissablePopup(const QString& title, const QString& description,
                                              PopupEvent dismiss) {
    if (HasPopup()) {
        return nullptr;  // one question at a time; this one is dropped
    }
    PopupSetup setup;
    setup.title = title;
    setup.description = description;
    setup.confirm = QStringLiteral("POPUP_BTN_OK");
    return OpenPopup(kPopupTemplate, setup, dismiss, dismiss, true);
}

void MenuLogic::OpenInfoStringPopup(const QString& info) {
    QPointer<MenuLogic> self(this);
    ShowDismissablePopup(QStringLiteral("DEBUG"), info, [self] {
        if (self) {
            self->ClosePopup();
        }
    });
}

// Doesn't check for an open pop-up itself; on the back key's path closeOr has already done so.
void MenuLogic::OpenQuitPopup() {
    PopupSetup setup;
    setup.title = QStringLiteral("MENU_BTN_QUIT");
    setup.description = QStringLiteral("POPUP_CLOSE_DESCR");
    setup.confirm = QStringLiteral("MENU_BTN_QUIT");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<MenuLogic> self(this);
    OpenPopup(
        kPopupTemplate, setup,
        [self] {
            if (self) {
                self->quit();
            }
        },
        [self] {
            if (self) {
                self->ClosePopup();
            }
        },
        true);
}

// Unlike ClickAction this returns a callable for None too, so OpenPopup gets a handler that does
// nothing rather than an empty function.
std::function<void()> MenuLogic::PopupAction(CallbackType type, const QString& parameter) {
    QPointer<MenuLogic> self(this);
    return [self, type, parameter] {
        if (!self) {
            return;
        }
        switch (type) {
            case CallbackType::Navigation:
                self->GoTo(parameter);
                break;
            case CallbackType::Http:
                GoToHttp(parameter);
                break;
            case CallbackType::ClosePopup:
                self->ClosePopup();
                break;
            case CallbackType::StartTutorial:
                self->StartTutorial();
                break;
            case CallbackType::Quit:
                self->quit();
                break;
            case CallbackType::Achievements:
                self->GoToAchievements();
                break;
            case CallbackType::OpenScene:
                self->OpenScene(parameter);
                break;
            case CallbackType::None:
            case CallbackType::OpenPopup:
                break;
        }
    };
}

// Installs the page's back-key action, or nothing when there is no BackCallback. The action is
// copied into the handlers, so they don't depend on the page record.
void MenuLogic::SetBackAction(const PageConfiguration& page) {
    BackCallback* back = BackCallback::Instance();
    if (back == nullptr) {
        return;
    }
    const StringCallback action = page.androidCancelCallback;
    QPointer<MenuLogic> self(this);
    // Wraps an action so that one press does one thing: dismiss the top pop-up, else close a list
    // on the page, else run the action.
    auto closeOr = [self](std::function<void(MenuLogic&)> otherwise) {
        return [self, otherwise = std::move(otherwise)] {
            if (!self) {
                return;
            }
            if (self->HasPopup()) {
                // The pop-up's own way out, so whoever opened it hears of it (a toggle turns back,
                // a page shows again); one that stays open regardless is closed.
                QQuickItem* view = self->CurrentPopup();
                if (GenericPopup* popup = GenericPopup::Of(view)) {
                    popup->Dismiss();
                }
                // Dismiss runs the opener's handler, which may delete this menu or close the
                // pop-up, so both are checked again. With B over A, a handler that closed B leaves
                // A current; A differs from view and stays open.
                if (self && self->CurrentPopup() == view) {
                    self->ClosePopup();
                }
            } else if (!self->CloseListOverPage()) {
                otherwise(*self);
            }
        };
    };
    switch (action.callbackType) {
        case CallbackType::Navigation:
            back->Set(this, closeOr([parameter = action.callbackParameter](MenuLogic& logic) {
                          logic.GoTo(parameter);
                      }));
            break;
        case CallbackType::Http:
            back->Set(this,
                      closeOr([parameter = action.callbackParameter](MenuLogic&) { GoToHttp(parameter); }));
            break;
        case CallbackType::OpenPopup:
            // As a back action OpenPopup means the quit question, and the configured parameter
            // isn't used.
            back->Set(this, closeOr([](MenuLogic& logic) { logic.OpenQuitPopup(); }));
            break;
        case CallbackType::ClosePopup:
            // Not wrapped in closeOr: the pop-up is closed directly, without Dismiss, and open
            // lists aren't looked at.
            back->Set(this, [self] {
                if (self) {
                    self->ClosePopup();
                }
            });
            break;
        case CallbackType::None:
        case CallbackType::StartTutorial:
        case CallbackType::Quit:
        case CallbackType::Achievements:
        case CallbackType::OpenScene:
            // The key still closes a pop-up: one left open with no way out is worse than a rule.
            back->Set(this, closeOr([](MenuLogic&) {}));
            break;
    }
}

// Looks through the current page's descendants in the QObject tree and closes the first match
// only, so two open lists take two presses. An item that sets closesOnBack must offer an invokable
// close without arguments.
bool MenuLogic::CloseListOverPage() {
    QQuickItem* page = Element(LastPageIdentifier());
    if (page == nullptr) {
        return false;
    }
    for (QQuickItem* item : page->findChildren<QQuickItem*>()) {
        if (item->isVisible() && item->property("closesOnBack").toBool()) {
            QMetaObject::invokeMethod(item, "close");
            return true;
        }
    }
    return false;
}

void MenuLogic::GoToAchievements() {
    // Without a "#" this replaces the open pages instead of covering them.
    GoTo(kAchievementsPage);
}

// Static, so handlers can call it without a live menu. A "file:" address fails on its scheme, and
// "https:" with nothing after it fails on the empty host.
bool MenuLogic::GoToHttp(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        qCInfo(menuLog) << "Not a web address, not opened:" << address;
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void MenuLogic::quit() {
    // Asks the event loop to end and returns, so the handler that called it still runs to its end.
    QCoreApplication::quit();
}

}  // namespace Tav::Menus
