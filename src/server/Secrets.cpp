/*
 * Makes and checks password hashes and produces random tokens and ids with OpenSSL. Binary results
 * leave as lowercase hex, two characters a byte. HashPassword and VerifyPassword share Derive and
 * agree only if they feed it the same salt text and iterations. A failed random source or
 * derivation throws, so no caller gets a half-made value.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Tav::Server::Secrets {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kIdBytes = 12;

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High half first: byte 0xAF becomes a, then f.
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return bytes;
}

std::string Derive(const std::string& password, const std::string& salt, int iterations) {
    std::array<unsigned char, kHashBytes> out{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1) {
        throw std::runtime_error("key derivation failed");
    }
    return Hex(out.data(), out.size());
}

}  // namespace

PasswordHash HashPassword(const std::string& password, int iterations) {
    const auto salt = RandomBytes(kSaltBytes);
    PasswordHash result;
    // This hex text of 32 characters is the salt given to Derive, not the 16 raw bytes; switching
    // would invalidate existing hashes.
    result.salt = Hex(salt.data(), salt.size());
    result.iterations = iterations;
    result.hash = Derive(password, result.salt, iterations);
    return result;
}

bool VerifyPassword(const std::string& password, const PasswordHash& stored) {
    if (stored.iterations <= 0 || stored.hash.empty()) {
        return false;
    }
    // The count kept with the hash is used, so changing it for new hashes leaves old ones valid.
    const std::string candidate = Derive(password, stored.salt, stored.iterations);
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
    return candidate.size() == stored.hash.size() &&
           CRYPTO_memcmp(candidate.data(), stored.hash.data(), candidate.size()) == 0;
}

std::string NewToken() {
    const auto bytes = RandomBytes(kTokenBytes);
    return Hex(bytes.data(), bytes.size());
}

std::string TokenDigest(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int length = 0;
    // The input is the hex text the client holds, not the bytes behind it. No salt goes in, so one
    // token gives the same digest each time.
    EVP_Digest(token.data(), token.size(), out.data(), &length, EVP_sha256(), nullptr);
    return Hex(out.data(), length);
}

std::string NewId() {
    const auto bytes = RandomBytes(kIdBytes);
    return Hex(bytes.data(), bytes.size());
}

}  // namespace Tav::Server::Secrets
