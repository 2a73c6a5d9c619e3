#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <string>

#include "lobby/OnlineAccess.h"
#include "match/online/OnlineMatch.h"
#include "online/OnlineError.h"
#include "online/OnlineSettings.h"
#include "presentation/flow/MatchFlow.h"

namespace Tav::Platform {
class Runtime;
}
namespace Tav::Match {
class DataManager;
}  // namespace Tav::Match
namespace Tav::Lobby {
class LoginPreferences;
class RememberedLogin;
}  // namespace Tav::Lobby
namespace Tav::Online {
class FriendsService;
class LeaderboardService;
class LobbyGamesService;
class OnlineClient;
class PushNotifications;
}  // namespace Tav::Online

namespace Tav::App {

class DesktopNotifications;

// The app's online side: the one client of the backend, the services the lobby screens read,
// the desktop notifications, and the way into an online match. Menus reach it through Instance().
class OnlinePlay : public QObject, public Lobby::OnlineAccess {
    Q_OBJECT
  public:
    // The settings file in the data folder: its group "online" names a backend for runs without
    // --backend and the developer accounts.
    static constexpr char kSettingsFile[] = "online.ini";
    // The per-install secrets of the remembered password, in the data folder, owner-only.
    static constexpr char kSecureStoreFile[] = "secure-store";
    // Shown over a match while leaving waits for its last move to reach the server.
    static constexpr char kSendingNoticeTemplate[] = "Prefabs/OnlineMatch/SendingNotice";

    OnlinePlay(Platform::Runtime& runtime, Match::DataManager& data, QObject* parent = nullptr);
    ~OnlinePlay() override;

    static OnlinePlay* Instance();

    [[nodiscard]] Online::OnlineClient& Client() override { return *client; }
    [[nodiscard]] Online::LobbyGamesService& Lobby() override { return *lobby; }
    [[nodiscard]] Online::LeaderboardService& Leaderboard() override { return *leaderboard; }
    [[nodiscard]] Online::FriendsService& Friends() override { return *friends; }
    [[nodiscard]] const Online::OnlineSettings& Settings() const { return settings; }
    // The last password sign-in's name and password, for the sign-in page's fields.
    [[nodiscard]] Lobby::RememberedLogin& Remembered() override { return *remembered; }

    // The account requests that bear on the remembered login; screens use these rather than the
    // client's own, so that a remembered password never outlives its account or a change of it.
    // A successful password sign-in is remembered; a successful deletion of the remembered
    // account forgets it; a successful change or reset forgets the password.
    void SignIn(const QString& userName, const QString& password,
                std::function<void(Online::MaybeError)> done) override;
    void ChangePassword(const QString& oldPassword, const QString& newPassword,
                        std::function<void(Online::MaybeError)> done) override;
    void ResetPassword(const QString& token, const QString& newPassword,
                       std::function<void(Online::MaybeError)> done) override;
    void DeleteAccount(std::function<void(Online::MaybeError)> done) override;

    // Signs in as the developer account at `index` of the settings; an index past the list
    // answers INVALID at once.
    void SignInTestPlayer(std::size_t index, std::function<void(Online::MaybeError)> done);

    // Fetches the challenge, makes it the current game and opens the match scene on it. `done`
    // hears the fetch's error, or nothing once the scene is being opened.
    void OpenGame(const std::string& challengeId, std::function<void(Online::MaybeError)> done = {}) override;

    // What the match's end needs of the backend: the results acknowledged, a throttled
    // acknowledgement sent again later, its errors shown on the match.
    [[nodiscard]] Presentation::MatchFlow::Hooks FlowHooks();

    // The match scene of an online current game: binds it to the backend once it is dealt.
    void BindScene(QQuickItem& root);
    // The online match on screen, if any.
    [[nodiscard]] Match::OnlineMatch* CurrentMatch() const { return match; }
    // Every way out of a match goes through here: with an online match on screen, `leave`
    // waits until the server has its last move (the screen says so meanwhile).
    void LeaveWhenSent(std::function<void()> leave);
    [[nodiscard]] bool Leaving() const { return match && match->Leaving(); }

  private:
    Platform::Runtime& runtime;
    Match::DataManager& data;
    Online::OnlineSettings settings;
    std::unique_ptr<Online::OnlineClient> client;
    std::unique_ptr<Online::LobbyGamesService> lobby;
    std::unique_ptr<Online::LeaderboardService> leaderboard;
    std::unique_ptr<Online::FriendsService> friends;
    std::unique_ptr<DesktopNotifications> notifier;
    std::unique_ptr<Online::PushNotifications> push;
    std::unique_ptr<Lobby::LoginPreferences> loginPreferences;
    std::unique_ptr<Lobby::RememberedLogin> remembered;
    QPointer<Match::OnlineMatch> match;
};

}  // namespace Tav::App
