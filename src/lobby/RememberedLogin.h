#pragma once

#include "lobby/SecureStore.h"

#include <QString>

#include <optional>

namespace Tav::Lobby {

// The part of the preference store the remembered login uses; the app hands its own store in.
class LoginPreferences {
  public:
    virtual ~LoginPreferences() = default;
    virtual QString GetString(const QString& key) const = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
    virtual void DeleteKey(const QString& key) = 0;
};

// The user name and password of the last successful password sign-in, so that the sign-in page
// can fill its fields. Kept in preferences "x" (the name) and "y" (the encrypted password).
class RememberedLogin {
  public:
    static constexpr char kUserNameKey[] = "x";
    static constexpr char kPasswordKey[] = "y";

    struct Credentials {
        QString userName;
        QString password;  // empty when none is stored or it cannot be read back
    };

    // Without secrets a name may still be remembered, a password never.
    RememberedLogin(LoginPreferences& preferences, std::optional<StoreSecrets> secrets);

    // After a successful password sign-in (or the one that follows a sign-up). An empty user name
    // stores nothing.
    void Remember(const QString& userName, const QString& password);
    Credentials Read() const;

    // Signing out keeps the login, so that the next sign-in is one tap.
    void SignedOut() {}
    // A deleted account's login is no use to anyone; that of another account stays.
    void AccountDeleted(const QString& userName);
    // A password changed here, or reset by a recovery token whose account this device does not
    // know: the stored one is stale either way; the name stays, it is still right.
    void PasswordChanged();
    void Forget();

  private:
    LoginPreferences& preferences;
    QByteArray key;  // empty without secrets
};

}  // namespace Tav::Lobby
