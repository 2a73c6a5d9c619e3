/*
 * Runs three dialogs over the menus: changing the password, signing out and deleting the account.
 * Each open method puts up a pop-up whose confirm callback sends a request, and the answer either
 * closes the pop-up or puts an error where the player sees it. Signing out and deletion both end
 * in LeaveForHome, which emits signedOut before it navigates. Callbacks hold QPointers instead of
 * this, because an answer can arrive after the page, the pop-up or the menu is gone. The pop-up's
 * busy state and signingOut keep a second tap from sending a request twice.
 */
#include "lobby/ProfileAccount.h"

#include "lobby/FriendListPopups.h"
#include "lobby/OnlineAccess.h"
#include "menus/MenuLogic.h"
#include "online/OnlineClient.h"
#include "platform/TapArea.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Lobby {

ProfileAccount::ProfileAccount(Menus::MenuLogic* menu_, Requests requests_, QObject* parent)
    : QObject(parent), menu(menu_), requests(std::move(requests_)) {
    setObjectName(QStringLiteral("profileAccount"));
}

// The lambdas keep a reference to access, so it must outlive every ProfileAccount that holds these
// requests.
ProfileAccount::Requests ProfileAccount::RequestsOf(OnlineAccess& access) {
    Requests requests;
    requests.changePassword = [&access](const QString& oldPassword, const QString& newPassword, Done done) {
        access.ChangePassword(oldPassword, newPassword, std::move(done));
    };
    requests.logout = [&access](Done done) { access.Client().Logout(std::move(done)); };
    requests.deleteAccount = [&access](Done done) { access.DeleteAccount(std::move(done)); };
    requests.displayName = [&access] {
        // With nobody signed in there is no session to dereference, so the name comes back empty.
        const auto& session = access.Client().CurrentSession();
        return session ? QString::fromStdString(session->displayName) : QString();
    };
    requests.signedIn = [&access] { return access.Client().HasAuthenticatedPlayer(); };
    return requests;
}

QString ProfileAccount::ConfirmationWord() {
    return Services::LocalizationManager::Instance()->Text(QStringLiteral("DELETEACCOUNT_VALUE"));
}

void ProfileAccount::openChangePassword() {
    // The QPointer clears itself when the pop-up is destroyed, so this blocks a second pop-up only
    // while the first one still exists.
    if (!menu || passwordPopup) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("PROFILE_PASSWORD_TITLE");
    setup.description = QStringLiteral("PROFILE_PASSWORD_DESCR");
    setup.confirm = QStringLiteral("PROFILE_PASSWORD_BTN");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<ProfileAccount> self(this);
    passwordPopup = InputPopup::Open(
        *menu, kPasswordPopup, setup,
        [self] {
            if (self) {
                self->SendPasswordChange();
            }
        },
        [self] {
            // Cancel does nothing while a request is out, so the pop-up is still there to show the
            // answer.
            if (self && self->passwordPopup && !self->passwordPopup->IsBusy()) {
                self->passwordPopup->Close();
            }
        });
    if (passwordPopup) {
        passwordPopup->SetFeedback({});
    }
}

void ProfileAccount::SendPasswordChange() {
    if (!passwordPopup || passwordPopup->IsBusy()) {
        return;
    }
    // Busy is set before the request goes out: a refusal may come back before changePassword
    // returns, and setting it afterwards would lock the pop-up for good.
    passwordPopup->SetBusy(true);
    passwordPopup->SetFeedback({});
    QPointer<ProfileAccount> self(this);
    // The client checks both fields and the new one's length at once, before any request.
    requests.changePassword(passwordPopup->FieldText("oldPassword"), passwordPopup->FieldText("newPassword"),
                            [self](Online::MaybeError error) {
                                if (!self || !self->passwordPopup) {
                                    return;
                                }
                                // Unlocked before the error is looked at, so after a refusal the
                                // player can correct the fields and confirm again in the same
                                // pop-up.
                                self->passwordPopup->SetBusy(false);
                                self->passwordPopup->SetConfirmable(true);
                                if (error) {
                                    self->passwordPopup->SetFeedback(OnlineErrorText(*error));
                                    return;
                                }
                                self->passwordPopup->Close();
                            });
}

void ProfileAccount::openLogout() {
    if (!menu || signingOut) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("LOGOUT_TITLE");
    setup.description = QStringLiteral("LOGOUT_DESCR");
    // Calling an empty std::function throws, so a missing displayName request gives an empty name
    // instead.
    setup.playerName = requests.displayName ? requests.displayName() : QString();
    setup.confirm = QStringLiteral("LOGOUT_BTN_LOGOUT");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<ProfileAccount> self(this);
    QPointer<Menus::MenuLogic> menuRef = menu;
    menu->OpenPopup(
        Menus::MenuLogic::kPopupTemplate, setup,
        [self] {
            if (self) {
                self->Logout();
            }
        },
        [self, menuRef] {
            // Once signing out has begun, cancel no longer closes the question; the answer in
            // Logout does that.
            if (self && !self->signingOut && menuRef) {
                menuRef->ClosePopup();
            }
        },
        true);
}

void ProfileAccount::Logout() {
    if (signingOut) {
        return;
    }
    signingOut = true;
    if (menu) {
        // The question waits for the answer; the client ends the session here whatever it is.
        if (QQuickItem* question = menu->CurrentPopup()) {
            for (auto* button : question->findChildren<Platform::TapArea*>()) {
                button->SetInteractable(false);
            }
        }
    }
    QPointer<ProfileAccount> self(this);
    QPointer<Menus::MenuLogic> menuRef = menu;
    // The menu is captured apart from self, so the question is still closed and an error still
    // shown if this object is destroyed while the request is out.
    requests.logout([self, menuRef](Online::MaybeError error) {
        if (!menuRef) {
            return;
        }
        // The question goes first, so an error is seen rather than dropped behind it.
        menuRef->ClosePopup();
        if (self) {
            // Reset before LeaveForHome, since leaving the page may destroy this object; self is
            // not touched after that call.
            self->signingOut = false;
            self->LeaveForHome();
        }
        // Shown last, after the navigation, so the error appears over the home page. An error does
        // not keep the player on the profile page.
        if (error) {
            ShowOnlineError(*menuRef, *error);
        }
    });
}

void ProfileAccount::LeaveForHome() {
    // A slot on signedOut may destroy this object, so the menu is copied to a local first and no
    // member is read after the signal.
    QPointer<Menus::MenuLogic> menuRef = menu;
    emit signedOut();
    if (menuRef) {
        // Through the lobby, so that it drops what belonged to the signed-in player.
        menuRef->GoTo(QString::fromLatin1(kOnlinePage));
        menuRef->GoTo(QString::fromLatin1(Menus::MenuLogic::kMainScreen));
    }
}

// The delete button starts disabled, and each edit compares the field with the confirmation word
// again. SendDeletion repeats the comparison before anything is sent.
void ProfileAccount::openDeleteAccount() {
    if (!menu || deletePopup) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("DELETEACCOUNT_TITLE");
    setup.description = QStringLiteral("DELETEACCOUNT_DESCR");
    setup.confirm = QStringLiteral("DELETEACCOUNT_BTN");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<ProfileAccount> self(this);
    deletePopup = InputPopup::Open(
        *menu, kDeletePopup, setup,
        [self] {
            if (self) {
                self->SendDeletion();
            }
        },
        [self] {
            if (self && self->deletePopup && !self->deletePopup->IsBusy()) {
                self->deletePopup->Close();
            }
        });
    if (!deletePopup) {
        return;
    }
    if (QQuickItem* view = deletePopup->View()) {
        view->setProperty("confirmationWord", ConfirmationWord());
        if (auto* description = view->findChild<QQuickItem*>(QStringLiteral("description"))) {
            // Replaces the plain description from the setup with one that has the word filled in.
            // The word is escaped for markup, so an "&" in a translation goes in as "&amp;"; the
            // confirmationWord property above gets it unescaped.
            description->setProperty(
                "text", Services::LocalizationManager::Instance()->Format(
                            QStringLiteral("DELETEACCOUNT_DESCR"), {ConfirmationWord().toHtmlEscaped()}));
        }
    }
    deletePopup->SetFeedback({});
    deletePopup->SetConfirmable(false);
    // Passing this as the context drops the connection when this object is destroyed, which is
    // what lets the lambda capture this directly.
    connect(deletePopup, &InputPopup::edited, this, [this] {
        if (deletePopup) {
            const QString typed = deletePopup->FieldText("inputField");
            // The match is exact: case counts and surrounding spaces are not trimmed. The empty
            // check keeps the button disabled for an empty field even if the translation is empty
            // too.
            deletePopup->SetConfirmable(!typed.isEmpty() && typed == ConfirmationWord());
        }
    });
}

void ProfileAccount::SendDeletion() {
    if (!deletePopup || deletePopup->IsBusy() || deletePopup->FieldText("inputField") != ConfirmationWord()) {
        return;
    }
    deletePopup->SetBusy(true);
    deletePopup->SetFeedback({});
    QPointer<ProfileAccount> self(this);
    requests.deleteAccount([self](Online::MaybeError error) {
        if (!self || !self->deletePopup) {
            return;
        }
        if (error) {
            self->deletePopup->SetBusy(false);
            self->deletePopup->SetFeedback(OnlineErrorText(*error));
            self->deletePopup->SetConfirmable(false);  // until the word is typed again
            return;
        }
        // The account is gone; signing out clears what is left of it here, unless the deletion
        // did already. However that ends, the pop-up closes and the player is taken home.
        auto leave = [self](Online::MaybeError signOutError) {
            if (!self) {
                return;
            }
            // Taken before LeaveForHome, after which self may be null, so that a sign-out error
            // can still be shown.
            QPointer<Menus::MenuLogic> menuRef = self->menu;
            if (self->deletePopup) {
                self->deletePopup->SetBusy(false);
                self->deletePopup->Close();
            }
            self->LeaveForHome();
            if (signOutError && menuRef) {
                ShowOnlineError(*menuRef, *signOutError);
            }
        };
        // Sign-out is skipped only when signedIn is set and reports false; without that request,
        // the logout is sent. Both ways run the same leave, with nullopt standing for no error.
        if (self->requests.signedIn && !self->requests.signedIn()) {
            leave(std::nullopt);
        } else {
            self->requests.logout(leave);
        }
    });
}

}  // namespace Tav::Lobby
