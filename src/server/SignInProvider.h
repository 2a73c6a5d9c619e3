#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Tav::Server {

// A third party that vouches for a player (a social network, a desktop store): it turns an
// access token into the party's own id and name for that player, or refuses it.
class SignInProvider {
  public:
    struct Identity {
        std::string externalId;
        std::string displayName;
    };
    virtual ~SignInProvider() = default;
    [[nodiscard]] virtual std::optional<Identity> Verify(const std::string& accessToken) const = 0;
};

// For tests and local play only, and off unless given a secret: a token is
// "<name>.<hex HMAC-SHA256 of the name under the secret>".
class LocalTestProvider final : public SignInProvider {
  public:
    explicit LocalTestProvider(std::string providerSecret) : secret(std::move(providerSecret)) {}
    [[nodiscard]] std::optional<Identity> Verify(const std::string& accessToken) const override;
    // What a test's side of the provider hands its player.
    [[nodiscard]] static std::string MakeToken(const std::string& secret, const std::string& name);

  private:
    std::string secret;
};

}  // namespace Tav::Server
