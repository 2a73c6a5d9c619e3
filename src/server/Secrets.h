#pragma once

#include <string>

namespace Tav::Server {

// Password hashes and bearer tokens. Only hashes are ever stored: a copy of the database
// gives no password and no usable token.
namespace Secrets {

struct PasswordHash {
    std::string salt;  // hex
    std::string hash;  // hex
    int iterations = 0;
};

// Salted PBKDF2-HMAC-SHA256; slow on purpose, so callers run it off the event loop.
PasswordHash HashPassword(const std::string& password, int iterations);
bool VerifyPassword(const std::string& password, const PasswordHash& stored);

// A fresh random token for the client, hex.
std::string NewToken();
// What the database keeps of a token: its SHA-256, hex.
std::string TokenDigest(const std::string& token);
// A random id for players and challenges.
std::string NewId();

}  // namespace Secrets
}  // namespace Tav::Server
