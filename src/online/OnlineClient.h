#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/AsyncGame.h"
#include "online/BackendConnection.h"
#include "online/OnlineError.h"
#include "online/OnlineSettings.h"

namespace Tav::Online {

// The signed-in player.
struct Session {
    static constexpr int kDefaultElo = 1500;
    std::string playerId;
    std::string displayName;
    std::string userName;
    int elo = kDefaultElo;
    std::string avatarCode;
};

// One leaderboard row; −1 marks a missing number.
struct PlayerEntry {
    std::string id;
    std::string displayName;
    int rank = -1;
    int elo = -1;
};

// The signed-in player's rating: rank −1 until enough ranked games are played.
struct EloInfo {
    int rank = -1;
    int elo = -1;
    int remainingGames = -1;
};

// One player of the friends lists or of a search; −1 marks a missing rating.
struct Friend {
    std::string id;
    std::string displayName;
    int elo = -1;
    std::string avatarCode;
};

// The friends lists as the server keeps them for the signed-in player.
struct FriendLists {
    std::vector<Friend> friends;
    std::vector<Friend> received;  // requests others sent to this player
    std::vector<Friend> sent;      // this player's requests still open
};

// A challenge to create.
struct NewGameConfig {
    int randomSeed = 0;
    int botCount = 0;
    int playerCount = 2;
    int startingPlayer = 0;
    int maxWaitingTimeInMinutes = 2880;
    int maxPlayerGameTimeInMinutes = 60;
    bool linearTurnOrder = true;
    bool isRanked = false;
};

// The app's one client of the backend: account operations, challenge requests, turn events
// and the pushed messages, all answered on the main thread. Split by job: accounts here,
// challenges and turns in ChallengeRequests.cpp.
class OnlineClient : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(MaybeError)>;
    using GameDone = std::function<void(std::optional<AsynchGame>, MaybeError)>;
    using ListDone = std::function<void(std::vector<AsynchGame>, MaybeError)>;

    static constexpr int kMinUserName = 4;
    static constexpr int kMaxUserName = 15;
    static constexpr int kMinPassword = 4;
    static constexpr int kMinNewPassword = 8;

    explicit OnlineClient(QUrl backend, QObject* parent = nullptr);

    [[nodiscard]] BackendConnection& Connection() { return connection; }
    // The tag every sign-in carries; the settings may name another than the default.
    void SetGameTag(QString tag) { gameTag = std::move(tag); }
    // How long a turn event may wait for its answer; tests shorten it.
    void SetTurnDeadline(std::chrono::milliseconds deadline) { turnDeadline = deadline; }
    [[nodiscard]] bool HasAuthenticatedPlayer() const { return session.has_value(); }
    [[nodiscard]] const std::optional<Session>& CurrentSession() const { return session; }
    [[nodiscard]] std::string PlayerId() const { return session ? session->playerId : std::string(); }

    // Accounts.
    void Login(const QString& userName, const QString& password, Done done);
    // Through a sign-in provider (a social network, a store), with the token it gave the player.
    void LoginWithProvider(const QString& provider, const QString& accessToken, Done done);
    // Returns the client check's error too, for screens that mark the field at once.
    MaybeError RegisterPlayer(const QString& userName, const QString& password, const QString& email,
                              Done done);
    // Always answers once and always ends the session here, whatever the server says.
    void Logout(Done done);
    void ChangePassword(const QString& oldPassword, const QString& newPassword, Done done);
    // A new user name or shown name; an empty one keeps its value. The session follows on success.
    void ChangeDetails(const QString& userName, const QString& displayName, Done done);
    // The chosen avatar; the session follows on success.
    void UpdateAvatarCode(const QString& avatarCode, Done done);
    // The code goes to the account's address; the answer is the same for unknown addresses.
    void RecoverPassword(const QString& email, Done done);
    void ResetPassword(const QString& token, const QString& newPassword, Done done);
    // Erases the account; its games go on without it.
    void DeleteAccount(Done done);

    // Challenges.
    void CreateGame(const NewGameConfig& config, const std::vector<std::string>& invites,
                    const DedicatedMetadata* customMeta, GameDone done);
    void GetRunningGamesList(ListDone done);
    void GetInvitesList(ListDone done);
    void GetMyWaitingGamesList(
        std::function<void(std::vector<AsynchGame>, std::vector<AsynchGame>, MaybeError)> done);
    void GetOpenGamesList(ListDone done);
    void JoinChallenge(const std::string& challengeId, GameDone done);
    // Taking an invitation is joining the game one was invited to.
    void AcceptInvite(const std::string& challengeId, GameDone done) {
        JoinChallenge(challengeId, std::move(done));
    }
    void DeclineInvite(const std::string& challengeId, Done done);
    void GetChallenge(const std::string& challengeId, GameDone done);
    void WithdrawChallenge(const std::string& challengeId, Done done);
    // Finished games whose results this player has not acknowledged yet.
    void GetHangingResultsList(ListDone done);
    void ACKResult(const std::string& challengeId, Done done);

    // Turn events: the whole cause list each time, its length as serial number.
    void SendGameEvent(const std::string& challengeId, std::size_t serial, const std::string& gameState,
                       const std::vector<int>& scores, Done done);
    void SendGameTurnEnd(const std::string& challengeId, std::size_t serial, const std::string& gameState,
                         const std::vector<int>& scores, bool isGameOver, Done done);

    // Leaderboard (LeaderboardRequests.cpp).
    using EntriesDone = std::function<void(std::vector<PlayerEntry>, MaybeError)>;
    void GetLeaderboardPage(int offset, int entryCount, EntriesDone done);
    void GetLeaderboardSize(std::function<void(int, MaybeError)> done);
    void GetPlayerEloInfo(std::function<void(EloInfo, MaybeError)> done);

    // Friends (FriendRequests.cpp).
    void SendFriendshipRequest(const std::string& playerId, Done done);
    void SendFriendshipRequestWithUserName(const QString& userName, Done done);
    void AcceptFriendshipRequest(const std::string& playerId, Done done);
    void DeclineFriendshipRequest(const std::string& playerId, Done done);
    void CancelFriendshipRequest(const std::string& playerId, Done done);
    void RemoveFriend(const std::string& playerId, Done done);
    void GetFriendsList(std::function<void(FriendLists, MaybeError)> done);
    void FindPlayer(const QString& userNamePrefix, std::function<void(std::vector<Friend>, MaybeError)> done);

  signals:
    void SessionChanged();
    // A turn was taken in a game of this player (the sender's own included).
    void GameEventOccurred(const Tav::Online::AsynchGame& game);
    void ItsYourTurn(const Tav::Online::AsynchGame& game);
    // The next live device plays a computer, expired or withdrawn seat.
    void PlayAsComputerTurn(const Tav::Online::AsynchGame& game, int seat);
    void GameOver(int condition, const Tav::Online::AsynchGame& game);
    // The socket is back after a drop: everything open must catch up.
    void Reconnected();
    // Someone joined one of this player's games, a game filled and started, or an invitation came.
    void LobbyMessage(const QString& code);
    void Invited(const Tav::Online::AsynchGame& game);

  private:
    void OnMessage(const QString& code, const QJsonObject& data);
    void List(const QStringList& states, std::function<void(std::vector<AsynchGame>, MaybeError)> done);
    void DropSession();
    void SignedIn(const QJsonObject& data, MaybeError error, const Done& done);

    BackendConnection connection;
    std::optional<Session> session;
    std::chrono::milliseconds turnDeadline = BackendConnection::kTurnDeadline;
    QString gameTag = QString::fromLatin1(OnlineSettings::kGameTag);
};

// GameOver conditions, as the match reads them.
enum class GameOverCondition { EXPIRED, WON, LOST, DRAW, TIME_OVER };

}  // namespace Tav::Online
