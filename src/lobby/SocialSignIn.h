#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "online/OnlineError.h"

namespace Tav::Lobby {

// A sign-in provider on this device (a social network): the player signs in there, and the
// provider's token signs them in at the backend. None is set up by default; a deployment or a
// test installs one with OnlineLobby::SetSocialSignIn.
class SocialSignIn {
  public:
    struct Answer {
        QString accessToken;  // empty: not signed in there, or cancelled
        QString name;         // the name the provider knows, for a suggested nickname
    };
    using Done = std::function<void(Answer)>;

    virtual ~SocialSignIn() = default;
    // The provider's name at the backend.
    [[nodiscard]] virtual QString Provider() const = 0;
    virtual void SignIn(Done done) = 0;
};

}  // namespace Tav::Lobby
