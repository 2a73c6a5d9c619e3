/*
 * Turns a password into Base64 text and back with OpenSSL. GetHashKey derives the key that Encrypt
 * and Decrypt take, and both go through Run, which reports failure as an empty optional.
 */
#include "lobby/RememberedPassword.h"

#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>

namespace Tav::Lobby::RememberedPassword {

namespace {

constexpr int kIterations = 1000;

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

// Runs AES-128-CBC over the whole input one way or the other; nothing if OpenSSL refuses it
// (for decryption that includes bad padding).
std::optional<QByteArray> Run(const QByteArray& key, const QByteArray& input, bool encrypt) {
    // OpenSSL takes a bare pointer and reads 16 bytes from it, so a shorter key would be read past
    // its end.
    if (key.size() != kKeyBytes)
        return std::nullopt;
    Cipher context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, keyBytes, encrypt ? 1 : 0) !=
        1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 10 bytes become 16 in a buffer of
    // 26, and 16 become 32 in one of 32.
    QByteArray output(input.size() + kKeyBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    // The last block goes in after what Update wrote. For 10 input bytes, Update writes 0 and this
    // writes 16, and the resize then cuts the buffer to 16.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    output.resize(written + last);
    return output;
}

}  // namespace

QByteArray GetHashKey(const QString& passPhrase, const QString& salt) {
    const QByteArray phrase = passPhrase.toUtf8();
    const QByteArray saltBytes = salt.toUtf8();
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(phrase.constData(), static_cast<int>(phrase.size()),
                          reinterpret_cast<const unsigned char*>(saltBytes.constData()),
                          static_cast<int>(saltBytes.size()), kIterations, EVP_sha1(), kKeyBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        return {};
    }
    return key;
}

QString Encrypt(const QByteArray& key, const QString& plainText) {
    const auto cipher = Run(key, plainText.toUtf8(), true);
    return cipher ? QString::fromLatin1(cipher->toBase64()) : QString();
}

std::optional<QString> Decrypt(const QByteArray& key, const QString& encrypted) {
    const auto decoded =
        QByteArray::fromBase64Encoding(encrypted.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Padded CBC output is never empty and comes in whole blocks, so any other length is turned
    // away before the cipher runs.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % kKeyBytes != 0)
        return std::nullopt;
    const auto plain = Run(key, decoded.decoded, false);
    if (!plain)
        return std::nullopt;
    // Stateless makes a character cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on conversion to QString, so the type must be spelled out: with auto,
    // hasError would be asked before anything was decoded.
    QString text = utf8.decode(*plain);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

}  // namespace Tav::Lobby::RememberedPassword
