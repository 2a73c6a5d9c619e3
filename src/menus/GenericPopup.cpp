/*
 * Fills a pop-up's labels and wires its buttons to the caller's confirm and cancel actions,
 * recording the outcome for GetResult. Init does all of this and also stores the dismiss action
 * that Dismiss runs later, so Dismiss does nothing before Init. Widgets are looked up by name at
 * each use, and a missing one is skipped.
 */
#include "menus/GenericPopup.h"

#include "platform/TapArea.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {

using Platform::TapArea;
using Services::LocalizationManager;

namespace {
constexpr char kErrorPrefix[] = "ONLINE_ERROR_";
constexpr char kGenericError[] = "ONLINE_ERROR_GENERIC";

// Runs both actions on a tap, in the order given. Earlier listeners are cleared first, so a second
// Init replaces the actions instead of adding to them.
void Wire(TapArea* button, std::function<void()> first, std::function<void()> second) {
    if (button == nullptr) {
        return;
    }
    button->ClearTapListeners();
    button->OnTap([first = std::move(first), second = std::move(second)] {
        first();
        second();
    });
}
}  // namespace

GenericPopup::GenericPopup(QQuickItem& view_) : QObject(&view_), view(&view_) {
    setObjectName(QStringLiteral("genericPopup"));
}

GenericPopup* GenericPopup::Of(QQuickItem* view) {
    // Direct children only: the logic object is parented to its view, so one belonging to a nested
    // item is not taken for this view's.
    return view == nullptr ? nullptr : view->findChild<GenericPopup*>(QString(), Qt::FindDirectChildrenOnly);
}

QQuickItem* GenericPopup::Child(const char* name) const {
    return view ? view->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

void GenericPopup::SetLabel(const char* name, const QString& richText) const {
    if (QQuickItem* label = Child(name)) {
        label->setProperty("text", richText);
    }
}

QString GenericPopup::DescriptionText(const QString& description) const {
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Three tries: the description as a text key, then as an error code, so that TIMEOUT is looked
    // up as ONLINE_ERROR_TIMEOUT, and last as raw text placed inside the generic error.
    if (texts->HasText(description)) {
        return texts->Text(description);
    }
    if (texts->HasText(kErrorPrefix + description)) {
        return texts->Text(kErrorPrefix + description);
    }
    // A server message or a name is not ours: it must not be read as markup.
    return texts->Format(kGenericError, {description.toHtmlEscaped()});
}

void GenericPopup::Init(PopupEvent confirmAction, PopupEvent cancelAction, const PopupSetup& setup,
                        bool velinaEqualsCancel) {
    // Callers may pass an empty action; calling an empty std::function would throw, so it is
    // wrapped in a check.
    auto confirm = [action = std::move(confirmAction)] {
        if (action) {
            action();
        }
    };
    auto cancel = [action = std::move(cancelAction)] {
        if (action) {
            action();
        }
    };
    // The actions can destroy this object while a tap is being handled, so the stored callbacks
    // reach it only through this guarded pointer.
    QPointer<GenericPopup> self(this);
    dismissAction = [self, cancel] {
        if (self) {
            self->result = false;
        }
        cancel();
    };
    auto setResult = [self](bool value) {
        return [self, value] {
            if (self) {
                self->result = value;
            }
        };
    };
    // Confirm and cancel set the result first, so a callback that closes the pop-up reads it.
    Wire(qobject_cast<TapArea*>(Child("confirmButton")), setResult(true), confirm);
    Wire(qobject_cast<TapArea*>(Child("cancelButton")), setResult(false), cancel);
    // Here the action runs first; if it destroys the pop-up, the guard skips the write that
    // follows.
    Wire(qobject_cast<TapArea*>(Child("quitButton")), cancel, setResult(false));
    if (velinaEqualsCancel) {
        Wire(qobject_cast<TapArea*>(Child("backgroundButton")), cancel, setResult(false));
    }

    const LocalizationManager* texts = LocalizationManager::Instance();
    SetLabel("title", texts->Text(setup.title));
    SetLabel("description", DescriptionText(setup.description));
    if (QQuickItem* name = Child("playerName")) {
        // The name line is plain text: a name from outside shows as typed, "&" and "<" included.
        name->setProperty("textFormat", 0);  // Text.PlainText
        name->setProperty("text", setup.playerName.value_or(QString()));
        name->setVisible(setup.playerName.has_value());
        // Hides the box around the name along with it, but never the view itself, which would hide
        // the whole pop-up.
        if (name->parentItem() != nullptr && name->parentItem() != view) {
            name->parentItem()->setVisible(setup.playerName.has_value());
        }
    }
    SetLabel("confirm", texts->Text(setup.confirm));
    SetLabel("cancel", texts->Text(setup.cancel));
    // An empty cancel key makes a pop-up with one choice: the whole cancel group is hidden, or
    // just the button when its grandparent is missing or is the view.
    if (QQuickItem* cancelButton = Child("cancelButton"); cancelButton != nullptr && setup.cancel.isEmpty()) {
        QQuickItem* group = cancelButton->parentItem() ? cancelButton->parentItem()->parentItem() : nullptr;
        (group != nullptr && group != view ? group : cancelButton)->setVisible(false);
    }
}

void GenericPopup::Dismiss() {
    if (dismissAction) {
        // A copy: the action may close the pop-up and destroy this object.
        PopupEvent action = dismissAction;
        action();
    }
}

}  // namespace Tav::Menus
