#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "server/Referee.h"
#include "server/ServerClock.h"
#include "server/ServerOptions.h"
#include "server/SignInGuard.h"
#include "server/Store.h"
#include "server/Throttle.h"

namespace Tav::Server {

// The game's backend: JSON requests over WebSocket, answered from one SQLite database, with
// every turn refereed through the rules library. Split by job: this file holds the sockets
// and the envelope; accounts, challenges and turns have files of their own.
class Server : public QObject {
    Q_OBJECT

  public:
    Server(ServerOptions options, const ServerClock& clock, QObject* parent = nullptr);
    ~Server() override;

    // Starts listening; false with a reason when the options cannot serve.
    bool Listen(QString* reason = nullptr);
    [[nodiscard]] quint16 Port() const;
    [[nodiscard]] Store& Database() { return *store; }
    // Expires the seats whose time ran out and the games nobody filled; runs on a timer, and
    // tests call it after stepping the clock.
    void Sweep();

  private:
    struct Connection {
        QPointer<QWebSocket> socket;
        std::string playerId;
        std::string tokenDigest;
        Throttle throttle;
        QString address;  // as the sign-in guard counts it
        std::int64_t sessionCreatedMs = 0;
        int recoveryRequests = 0;
        bool closing = false;
    };
    using Reply = QJsonObject;

    void OnNewConnection();
    void OnMessage(QWebSocket* socket, const QString& text);
    void OnDisconnected(QWebSocket* socket);
    void Dispatch(Connection& connection, const QJsonObject& request, int requestId);
    // A request name's entry in the dispatch table: whether it needs a running session, and
    // the handler that answers it.
    struct Route {
        bool needsSession;
        void (*handle)(Server& server, Connection& connection, const QString& op, const QJsonObject& request,
                       int requestId);
    };
    // Null for a name no client may ask for.
    static const Route* RouteOf(const QString& op);

    // Envelope.
    void Answer(QWebSocket* socket, int requestId, const QJsonObject& data);
    void Refuse(QWebSocket* socket, int requestId, const QJsonObject& error);
    void Push(const std::string& playerId, const QString& code, const QJsonObject& data);
    // Every frame goes out here; a connection whose reader fell too far behind is closed.
    void Send(QWebSocket* socket, const QString& text);
    static QJsonObject ErrorOf(const char* key, const QString& value, const QString& reason);

    // Accounts (AccountOps.cpp).
    void Register(Connection& connection, const QJsonObject& request, int requestId);
    void Login(Connection& connection, const QJsonObject& request, int requestId);
    void Resume(Connection& connection, const QJsonObject& request, int requestId);
    void Logout(Connection& connection, int requestId);
    void GetPlayerElo(Connection& connection, int requestId);
    // Friends (FriendOps.cpp).
    void FriendAction(Connection& connection, const QString& op, const QJsonObject& request, int requestId);
    void GetFriends(Connection& connection, int requestId);
    void FindPlayer(Connection& connection, const QJsonObject& request, int requestId);
    void DeleteAccount(Connection& connection, int requestId);
    void ChangePassword(Connection& connection, const QJsonObject& request, int requestId);
    void ChangeDetails(Connection& connection, const QJsonObject& request, int requestId);
    void UpdatePlayerInfo(Connection& connection, const QJsonObject& request, int requestId);
    void RecoverPassword(Connection& connection, const QJsonObject& request, int requestId);
    void ResetPassword(Connection& connection, const QJsonObject& request, int requestId);
    void DeliverRecovery(const PlayerRow& player, const std::string& token);
    void Leaderboard(Connection& connection, const QJsonObject& request, int requestId, bool aroundMe);
    void LeaderboardSize(Connection& connection, int requestId);
    void FinishLogin(QWebSocket* socket, int requestId, const PlayerRow& player);
    void SignIn(Connection& connection, const std::string& playerId, const std::string& digest,
                std::int64_t createdMs);
    // Signs out the player's open sockets but the one with digest `keep`; the stored sessions
    // are dropped by the caller, in the same transaction as the change that ends them.
    void SignOutSockets(const std::string& playerId, const std::string& keep);
    // A password check that runs only once the sign-in guard has charged it; `done` hears
    // whether it was right, on the event loop. Unknown accounts cost the same time.
    void CheckPassword(Connection& connection, int requestId, const QString& accountKey,
                       const QString& password, const std::optional<Secrets::PasswordHash>& stored,
                       std::function<void(QPointer<QWebSocket>, bool)> done);
    // A user name for a new provider account, until its player chooses one.
    std::string ProviderUserName(const std::string& externalId);
    // Whether another recovery mail may go to `email` now; counted for unknown addresses too.
    bool MailAllowed(const QString& email);
    void SendNextMail();
    void ProviderLogin(Connection& connection, const QJsonObject& request, int requestId);

    // Challenges (ChallengeOps.cpp).
    void CreateChallenge(Connection& connection, const QJsonObject& request, int requestId);
    void ListChallenges(Connection& connection, const QJsonObject& request, int requestId);
    void FindChallenges(Connection& connection, int requestId);
    void JoinChallenge(Connection& connection, const QJsonObject& request, int requestId);
    void GetChallenge(Connection& connection, const QJsonObject& request, int requestId);
    void LeaveChallenge(Connection& connection, const QJsonObject& request, int requestId);
    void DeclineChallenge(Connection& connection, const QJsonObject& request, int requestId);
    void AckResults(Connection& connection, const QJsonObject& request, int requestId);
    QJsonObject ChallengeView(const ChallengeRow& challenge);
    QJsonObject GameData(const ChallengeRow& challenge);
    // The challenge when this connection's player holds a seat in it; otherwise the request is
    // refused here and nothing comes back.
    std::optional<ChallengeRow> SeatedChallenge(Connection& connection, const QJsonValue& id, int requestId);

    // Turns (TurnOps.cpp).
    void TurnEvent(Connection& connection, const QJsonObject& request, int requestId, bool endTurn);
    void AnnounceTurn(const ChallengeRow& challenge);
    // A running game that no live seat is left to move ends without a result; every player hears.
    void AnnounceExpired(const ChallengeRow& challenge);
    // Applies a ranked game's ratings; false when they could not be kept.
    [[nodiscard]] bool FinishMatch(ChallengeRow& challenge);
    [[nodiscard]] int NextLiveSeat(const ChallengeRow& challenge, int seat) const;
    [[nodiscard]] bool PlayedByComputer(const ChallengeRow& challenge, int seat) const;
    [[nodiscard]] std::string SeatPlayer(const ChallengeRow& challenge, int seat) const;
    void ChargeClock(ChallengeRow& challenge, int seat) const;
    static std::optional<Rules::TavRulesConfig> RulesConfigOf(const ChallengeRow& challenge);

    ServerOptions options;
    const ServerClock& clock;
    std::unique_ptr<Store> store;
    std::unique_ptr<QWebSocketServer> listener;
    QTimer sweepTimer;
    Referee referee;
    std::map<QWebSocket*, Connection> connections;
    std::map<std::string, std::set<QWebSocket*>> socketsOfPlayer;
    // Password hashes run here, off the event loop; emptied before the server goes.
    QThreadPool hashPool;
    SignInGuard signInGuard;
    // Password checks that wait for running ones to settle (SignInGuard::Verdict::Wait).
    std::deque<std::function<void()>> waitingChecks;
    int mailSerial = 0;
    // Mails wait here for the one mail program at a time, which runs beside the event loop.
    std::deque<std::pair<QString, QByteArray>> mailQueue;
    QPointer<QProcess> mailProcess;
    std::map<QString, std::deque<std::int64_t>> mailsByAddress;
    std::int64_t lastMailPruneMs = 0;
};

}  // namespace Tav::Server
