#pragma once

#include <QString>

#include <functional>
#include <string>

#include "online/OnlineError.h"

namespace Tav::Online {
class FriendsService;
class LeaderboardService;
class LobbyGamesService;
class OnlineClient;
}  // namespace Tav::Online

namespace Tav::Lobby {

class RememberedLogin;

// What the lobby's pages need of the app's online side: the one client, the services its pages
// read, and the account requests that keep the remembered login true. The app hands one to
// RegisterLobbyPages; the pages never make clients or services of their own.
class OnlineAccess {
  public:
    using Done = std::function<void(Online::MaybeError)>;

    virtual ~OnlineAccess() = default;

    [[nodiscard]] virtual Online::OnlineClient& Client() = 0;
    [[nodiscard]] virtual Online::LobbyGamesService& Lobby() = 0;
    [[nodiscard]] virtual Online::LeaderboardService& Leaderboard() = 0;
    [[nodiscard]] virtual Online::FriendsService& Friends() = 0;
    [[nodiscard]] virtual RememberedLogin& Remembered() = 0;

    virtual void SignIn(const QString& userName, const QString& password, Done done) = 0;
    virtual void ChangePassword(const QString& oldPassword, const QString& newPassword, Done done) = 0;
    virtual void ResetPassword(const QString& token, const QString& newPassword, Done done) = 0;
    virtual void DeleteAccount(Done done) = 0;
    // Fetches the challenge and opens the match scene on it; `done` hears a failed fetch.
    virtual void OpenGame(const std::string& challengeId, Done done) = 0;
};

}  // namespace Tav::Lobby
