#include "server/Server.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include "online/WireNames.h"
#include "server/TlsFiles.h"

Q_LOGGING_CATEGORY(LogServer, "tav.server")

namespace Tav::Server {

namespace {

// The first setting that cannot serve, named as the options call it; empty when all can.
// The command line has narrower bounds of its own; these hold for every caller.
QString UnusableSetting(const ServerOptions& o) {
    const std::pair<const char*, bool> checks[] = {
        {"hashIterations", o.hashIterations > 0},
        {"maxRequestBytes", o.maxRequestBytes > 0},
        {"requestsPerSecond", o.requestsPerSecond > 0},
        {"requestBurst", o.requestBurst >= 1},
        {"lockFailures", o.lockFailures > 0},
        {"addressFailures", o.addressFailures > 0},
        {"lockMs", o.lockMs > 0},
        {"sessionMs", o.sessionMs > 0},
        {"mailsPerAddress", o.mailsPerAddress > 0},
        {"mailWindowMs", o.mailWindowMs > 0},
        {"recoveriesPerConnection", o.recoveriesPerConnection > 0},
        {"listLimit", o.listLimit > 0},
        {"sweepMs", o.sweepMs > 0},
        {"rankedGamesForRank", o.rankedGamesForRank >= 0},
        {"recoveryMs", o.recoveryMs > 0},
        {"openPerAccount", o.openPerAccount > 0},
        {"listedPerAccount", o.listedPerAccount > 0},
        {"listedPerState", o.listedPerState > 0},
        {"maxUnsentBytes", o.maxUnsentBytes > 0},
    };
    for (const auto& [name, usable] : checks) {
        if (!usable) {
            return QString("the setting %1 is out of range").arg(name);
        }
    }
    return {};
}

}  // namespace

Server::Server(ServerOptions serverOptions, const ServerClock& serverClock, QObject* parent)
    : QObject(parent),
      options(std::move(serverOptions)),
      clock(serverClock),
      store(std::make_unique<Store>(options.databasePath)),
      signInGuard({options.lockFailures, options.addressFailures, options.lockMs}) {}

Server::~Server() {
    hashPool.waitForDone();
    // A mail program still running is stopped without starting the next.
    mailQueue.clear();
    if (mailProcess) {
        mailProcess->disconnect();
        delete mailProcess.data();
    }
    // The sockets go first, while the tables their signals reach still exist.
    for (auto& [socket, connection] : connections) {
        socket->disconnect(this);
        delete connection.socket.data();
    }
    connections.clear();
}

bool Server::Listen(QString* reason) {
    auto fail = [reason](const QString& text) {
        if (reason != nullptr) {
            *reason = text;
        }
        return false;
    };
    if (const QString unusable = UnusableSetting(options); !unusable.isEmpty()) {
        return fail(unusable);
    }
    if (!store->IsOpen()) {
        return fail("the database cannot be opened: " + options.databasePath);
    }
    const bool secure = !options.certificatePath.isEmpty();
    if (!options.address.isLoopback() && !secure) {
        return fail("off loopback the server needs --cert and --key");
    }
    listener = std::make_unique<QWebSocketServer>(
        "tav-server", secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
    if (secure) {
        QString problem;
        const auto tls = LoadTls(options.certificatePath, options.keyPath, &problem);
        if (!tls) {
            return fail(problem);
        }
        listener->setSslConfiguration(*tls);
    }
    listener->setMaxPendingConnections(4096);
    if (!listener->listen(options.address, options.port)) {
        return fail(listener->errorString());
    }
    connect(listener.get(), &QWebSocketServer::newConnection, this, &Server::OnNewConnection);
    connect(&sweepTimer, &QTimer::timeout, this, &Server::Sweep);
    sweepTimer.start(options.sweepMs);
    qCInfo(LogServer) << "listening on" << options.address.toString() << listener->serverPort();
    return true;
}

quint16 Server::Port() const {
    return listener ? listener->serverPort() : 0;
}

void Server::OnNewConnection() {
    while (QWebSocket* socket = listener->nextPendingConnection()) {
        socket->setParent(this);
        // Larger frames are cut off before they are buffered whole.
        socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(options.maxRequestBytes));
        connections.emplace(socket, Connection{socket,
                                               {},
                                               {},
                                               Throttle(options.requestsPerSecond, options.requestBurst),
                                               SignInGuard::AddressKey(socket->peerAddress().toString()),
                                               0,
                                               0});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { OnMessage(socket, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray&) {
            Refuse(socket, 0, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "frames are JSON text"));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { OnDisconnected(socket); });
    }
}

void Server::OnDisconnected(QWebSocket* socket) {
    auto found = connections.find(socket);
    if (found != connections.end()) {
        if (!found->second.playerId.empty()) {
            socketsOfPlayer[found->second.playerId].erase(socket);
        }
        connections.erase(found);
    }
    socket->deleteLater();
}

QJsonObject Server::ErrorOf(const char* key, const QString& value, const QString& reason) {
    QJsonObject error{{key, value}};
    if (!reason.isEmpty()) {
        error.insert(Wire::ErrorReason, reason);
    }
    return error;
}

void Server::OnMessage(QWebSocket* socket, const QString& text) {
    auto found = connections.find(socket);
    if (found == connections.end()) {
        return;
    }
    Connection& connection = found->second;
    if (text.size() > options.maxRequestBytes) {
        Refuse(socket, 0, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "request too large"));
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    const QJsonObject request = document.object();
    const int requestId = request.value(Wire::RequestId).toInt(0);
    // Read before the throttle so that a throttled answer names its request.
    if (!connection.throttle.Allow(clock.NowMs())) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorRate, Wire::ThrottleMarker, "too many requests"));
        return;
    }
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        Refuse(socket, 0, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "not a JSON object"));
        return;
    }
    Dispatch(connection, request, requestId);
}

void Server::Dispatch(Connection& connection, const QJsonObject& request, int requestId) {
    const QString op = request.value(Wire::Operation).toString();
    if (op == Wire::OpRegister) {
        Register(connection, request, requestId);
    } else if (op == Wire::OpLogin) {
        Login(connection, request, requestId);
    } else if (op == Wire::OpResume) {
        Resume(connection, request, requestId);
    } else if (op == Wire::OpProviderLogin) {
        ProviderLogin(connection, request, requestId);
    } else if (op == Wire::OpRecoverPassword) {
        RecoverPassword(connection, request, requestId);
    } else if (op == Wire::OpResetPassword) {
        ResetPassword(connection, request, requestId);
    } else if (!connection.playerId.empty() &&
               clock.NowMs() >= connection.sessionCreatedMs + options.sessionMs) {
        // A session ends at its time even on a socket that stayed open.
        socketsOfPlayer[connection.playerId].erase(connection.socket);
        connection.playerId.clear();
        connection.tokenDigest.clear();
        Refuse(connection.socket, requestId, ErrorOf("code", "NOTAUTHENTICATED", "the session has ended"));
    } else if (connection.playerId.empty()) {
        Refuse(connection.socket, requestId, ErrorOf("code", "NOTAUTHENTICATED", "sign in first"));
    } else if (op == Wire::OpLogout) {
        Logout(connection, requestId);
    } else if (op == Wire::OpCreateChallenge) {
        CreateChallenge(connection, request, requestId);
    } else if (op == Wire::OpListChallenges) {
        ListChallenges(connection, request, requestId);
    } else if (op == Wire::OpFindChallenges) {
        FindChallenges(connection, requestId);
    } else if (op == Wire::OpJoinChallenge) {
        JoinChallenge(connection, request, requestId);
    } else if (op == Wire::OpGetChallenge) {
        GetChallenge(connection, request, requestId);
    } else if (op == Wire::OpGameEvent) {
        TurnEvent(connection, request, requestId, false);
    } else if (op == Wire::OpEndTurn) {
        TurnEvent(connection, request, requestId, true);
    } else if (op == Wire::OpDeclineChallenge) {
        DeclineChallenge(connection, request, requestId);
    } else if (op == Wire::OpLeaveChallenge) {
        LeaveChallenge(connection, request, requestId);
    } else if (op == Wire::OpDeleteAccount) {
        DeleteAccount(connection, requestId);
    } else if (op == Wire::OpChangePassword) {
        ChangePassword(connection, request, requestId);
    } else if (op == Wire::OpChangeDetails) {
        ChangeDetails(connection, request, requestId);
    } else if (op == Wire::OpUpdatePlayerInfo) {
        UpdatePlayerInfo(connection, request, requestId);
    } else if (op == Wire::OpFriendRequest || op == Wire::OpAcceptFriend || op == Wire::OpDeclineFriend ||
               op == Wire::OpCancelFriend || op == Wire::OpRemoveFriend) {
        FriendAction(connection, op, request, requestId);
    } else if (op == Wire::OpGetFriends) {
        GetFriends(connection, requestId);
    } else if (op == Wire::OpFindPlayer) {
        FindPlayer(connection, request, requestId);
    } else if (op == Wire::OpAckResults) {
        AckResults(connection, request, requestId);
    } else if (op == Wire::OpLeaderboardPage || op == Wire::OpLeaderboardAroundMe) {
        Leaderboard(connection, request, requestId, op == Wire::OpLeaderboardAroundMe);
    } else if (op == Wire::OpLeaderboardSize) {
        LeaderboardSize(connection, requestId);
    } else if (op == Wire::OpGetPlayerElo) {
        GetPlayerElo(connection, requestId);
    } else {
        // Administrative and unknown events alike: nothing a client may ask for.
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "unknown operation"));
    }
}

void Server::Answer(QWebSocket* socket, int requestId, const QJsonObject& data) {
    if (socket == nullptr) {
        return;
    }
    const QJsonObject frame{{Wire::RequestId, requestId}, {Wire::Data, data}};
    Send(socket, QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void Server::Refuse(QWebSocket* socket, int requestId, const QJsonObject& error) {
    if (socket == nullptr) {
        return;
    }
    const QJsonObject frame{{Wire::RequestId, requestId}, {Wire::Error, error}};
    Send(socket, QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void Server::Send(QWebSocket* socket, const QString& text) {
    // A reader that takes nothing while answers pile up would have the server hold them all.
    // What the system's socket still takes is not held here: only what it refused counts.
    socket->flush();
    if (socket->bytesToWrite() > options.maxUnsentBytes) {
        auto found = connections.find(socket);
        if (found != connections.end() && !found->second.closing) {
            found->second.closing = true;
            qCInfo(LogServer) << "closing a connection that does not read its answers";
        }
        // Later: the connection's entry may be in use up the stack (a push loop, a handler).
        QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
        return;
    }
    socket->sendTextMessage(text);
}

void Server::Push(const std::string& playerId, const QString& code, const QJsonObject& data) {
    auto found = socketsOfPlayer.find(playerId);
    if (found == socketsOfPlayer.end()) {
        return;
    }
    const QJsonObject frame{{Wire::Message, code}, {Wire::Data, data}};
    const QString text = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
    for (QWebSocket* socket : found->second) {
        Send(socket, text);
    }
}

}  // namespace Tav::Server
