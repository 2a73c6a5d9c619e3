/*
 * Issues and checks local test tokens, made of a name, a dot and a keyed hash of that name in hex.
 * MakeToken and Verify share Mac, so both sides must hold the same secret.
 */
#include "server/SignInProvider.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace Tav::Server {

namespace {

std::string Mac(const std::string& secret, const std::string& name) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(name.data()), name.size(), out.data(), &length);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(digits[out[i] >> 4]);
        text.push_back(digits[out[i] & 0x0f]);
    }
    return text;
}

}  // namespace

std::string LocalTestProvider::MakeToken(const std::string& secret, const std::string& name) {
    return name + "." + Mac(secret, name);
}

std::optional<SignInProvider::Identity> LocalTestProvider::Verify(const std::string& accessToken) const {
    // Splitting at the last dot lets names hold dots: "a.b.<hex>" yields "a.b", as hex has none.
    const auto dot = accessToken.rfind('.');
    if (secret.empty() || dot == std::string::npos || dot == 0) {
        return std::nullopt;
    }
    const std::string name = accessToken.substr(0, dot);
    const std::string given = accessToken.substr(dot + 1);
    const std::string expected = Mac(secret, name);
    // Sizes are compared first because CRYPTO_memcmp reads that many bytes from both; its running
    // time does not tell where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        return std::nullopt;
    }
    return Identity{"test:" + name, name};
}

}  // namespace Tav::Server
