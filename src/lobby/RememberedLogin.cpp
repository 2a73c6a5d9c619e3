/*
 * Keeps the last sign-in's name and encrypted password in the preference store, using one key
 * derived at construction. Remember and Read mirror each other: without a key, the first stores no
 * password and the second returns an empty one.
 */
#include "lobby/RememberedLogin.h"

#include "lobby/RememberedPassword.h"

namespace Tav::Lobby {

RememberedLogin::RememberedLogin(LoginPreferences& store, std::optional<StoreSecrets> secrets)
    : preferences(store) {
    // The key also stays empty if the derivation fails, which is then handled just like having no
    // secrets.
    if (secrets)
        key = RememberedPassword::GetHashKey(secrets->passPhrase, secrets->salt);
}

void RememberedLogin::Remember(const QString& userName, const QString& password) {
    if (userName.isEmpty())
        return;
    preferences.SetString(kUserNameKey, userName);
    // An empty result can only mean failure: even an empty password is padded to 16 bytes, which
    // makes 24 Base64 characters.
    const QString encrypted = key.isEmpty() ? QString() : RememberedPassword::Encrypt(key, password);
    // An older password under this name must not outlive a sign-in whose password cannot be kept.
    if (encrypted.isEmpty()) {
        preferences.DeleteKey(kPasswordKey);
    } else {
        preferences.SetString(kPasswordKey, encrypted);
    }
}

RememberedLogin::Credentials RememberedLogin::Read() const {
    Credentials credentials{preferences.GetString(kUserNameKey), {}};
    const QString stored = preferences.GetString(kPasswordKey);
    if (!stored.isEmpty() && !key.isEmpty()) {
        // A password that cannot be decrypted is returned as empty, and the name is still filled
        // in.
        credentials.password = RememberedPassword::Decrypt(key, stored).value_or(QString());
    }
    return credentials;
}

void RememberedLogin::AccountDeleted(const QString& userName) {
    // An empty name means the caller cannot say which account was deleted, so whatever login is
    // stored goes.
    if (userName.isEmpty() || userName == preferences.GetString(kUserNameKey))
        Forget();
}

void RememberedLogin::PasswordChanged() {
    preferences.DeleteKey(kPasswordKey);
}

void RememberedLogin::Forget() {
    preferences.DeleteKey(kUserNameKey);
    preferences.DeleteKey(kPasswordKey);
}

}  // namespace Tav::Lobby
