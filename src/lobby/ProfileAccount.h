#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "online/OnlineError.h"

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class InputPopup;
class OnlineAccess;

// The signed-in player's account on the profile page: a new password, signing out after a
// question, and deleting the account once its confirmation word is typed. Whatever the server
// answers, the player is told in words and never left waiting.
class ProfileAccount : public QObject {
    Q_OBJECT
  public:
    using Done = std::function<void(Online::MaybeError)>;

    // The requests, given by the app so that a change or a deletion also forgets the
    // remembered password.
    struct Requests {
        std::function<void(const QString& oldPassword, const QString& newPassword, Done)> changePassword;
        std::function<void(Done)> logout;
        std::function<void(Done)> deleteAccount;
        std::function<QString()> displayName;
        std::function<bool()> signedIn;
    };

    static constexpr char kPasswordPopup[] = "Menus/Pages/ProfilePasswordPopup";
    static constexpr char kDeletePopup[] = "Menus/Pages/ProfileDeletePopup";
    static constexpr char kOnlinePage[] = "Online";

    ProfileAccount(Menus::MenuLogic* menu, Requests requests, QObject* parent = nullptr);

    // The app's requests: the password change and the deletion through the wrappers that keep
    // the remembered login true.
    static Requests RequestsOf(OnlineAccess& access);

    Q_INVOKABLE void openChangePassword();
    Q_INVOKABLE void openLogout();
    Q_INVOKABLE void openDeleteAccount();

    // The confirmation word in the current language: the delete button waits for exactly this.
    static QString ConfirmationWord();

  signals:
    // Signed out (or the account gone): the menus are back on the home page.
    void signedOut();

  private:
    void SendPasswordChange();
    void Logout();
    void SendDeletion();
    void LeaveForHome();

    QPointer<Menus::MenuLogic> menu;
    Requests requests;
    QPointer<InputPopup> passwordPopup;
    QPointer<InputPopup> deletePopup;
    bool signingOut = false;
};

}  // namespace Tav::Lobby
