#pragma once

#include <QSettings>
#include <QString>

#include <optional>

namespace Tav::Lobby {

// The pass phrase and salt behind the remembered password's key. They are made per install from
// a cryptographic random source and kept in a file only its owner may read; a deployment may set
// both in its settings instead (group "secureStore", keys "passPhrase" and "salt").
struct StoreSecrets {
    QString passPhrase;
    QString salt;
};

class SecureStore {
  public:
    static constexpr int kPassPhraseLetters = 24;
    static constexpr int kSaltLetters = 16;

    // The settings' pair when both are set; else the store file's, making the file (mode 0600)
    // when it is missing or unreadable, and narrowing its mode when others may read it. Nothing
    // when no secrets can be had; then no password may be remembered.
    static std::optional<StoreSecrets> Open(const QString& storeFile, const QSettings* overrides = nullptr);

    // Letters A-Z and a-z from the system's cryptographic random source; empty if it fails.
    static QString RandomLetters(int count);
};

}  // namespace Tav::Lobby
