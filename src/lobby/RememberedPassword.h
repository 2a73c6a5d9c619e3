#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Tav::Lobby {

// The remembered password's stored form. Values already stored on players' devices must stay
// readable, so every parameter here is fixed: PBKDF2-HMAC-SHA1 with 1000 iterations gives a
// 16-byte key, which is both the AES-128-CBC key and its initialisation vector; the cipher
// bytes (PKCS#7 padded) are kept in standard Base64.
namespace RememberedPassword {

constexpr int kKeyBytes = 16;

// The key from the pass phrase and salt (their UTF-8 bytes). Empty if the derivation fails.
QByteArray GetHashKey(const QString& passPhrase, const QString& salt);
// Empty if the key is not 16 bytes or the cipher fails.
QString Encrypt(const QByteArray& key, const QString& plainText);
// Nothing when the text is not Base64, not whole cipher blocks, badly padded (a wrong key,
// most of the time) or not UTF-8.
std::optional<QString> Decrypt(const QByteArray& key, const QString& encrypted);

}  // namespace RememberedPassword
}  // namespace Tav::Lobby
