/*
 * Accepts WebSocket connections, checks each text frame and hands it to the handler its operation
 * name selects. A frame passes from OnMessage, which applies the size limit and the throttle, to
 * Dispatch, which checks the session, and on through the table in RouteOf. Replies leave by Answer
 * or Refuse with the request's id, and unasked messages by Push; all of them end in Send. Two
 * tables are shared and must agree: connections holds the state of each socket, and
 * socketsOfPlayer lists the sockets a signed-in player receives pushes on. Listen must succeed
 * before any of this runs.
 */
#include "server/Server.h"

#include <QHash>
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
    // Order matters only for the message: if hashIterations and listLimit are both 0,
    // hashIterations is the one named. Zero is allowed for rankedGamesForRank alone.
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

// The clock is kept by reference and must outlive the server. The store and the guard read the
// options member, not the moved-from parameter, which works because options is declared before
// them in the class.
Server::Server(ServerOptions serverOptions, const ServerClock& serverClock, QObject* parent)
    : QObject(parent),
      options(std::move(serverOptions)),
      clock(serverClock),
      store(std::make_unique<Store>(options.databasePath)),
      signInGuard({options.lockFailures, options.addressFailures, options.lockMs}) {}

Server::~Server() {
    // Blocks until the running hash jobs have ended, so none of them outlives the members they
    // could reach.
    hashPool.waitForDone();
    // A mail program still running is stopped without starting the next.
    mailQueue.clear();
    if (mailProcess) {
        // Cut off first, so that deleting a running process cannot call back into a half-destroyed
        // server.
        mailProcess->disconnect();
        delete mailProcess.data();
    }
    // The sockets go first, while the tables their signals reach still exist.
    for (auto& [socket, connection] : connections) {
        // Without this, closing a socket could emit disconnected and run OnDisconnected, which
        // erases from the very map this loop walks. Left to QObject's own clean-up of children,
        // the sockets would die only after the maps were gone.
        socket->disconnect(this);
        delete connection.socket.data();
    }
    connections.clear();
}

// Each check returns before the next step, so the port opens only once the settings, database and
// certificate have passed. The reason pointer may be null.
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
    // Plain connections are accepted on loopback only; any other address needs a certificate path.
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
    // Connected only after listen has succeeded, so a failed start leaves no timer sweeping.
    connect(listener.get(), &QWebSocketServer::newConnection, this, &Server::OnNewConnection);
    connect(&sweepTimer, &QTimer::timeout, this, &Server::Sweep);
    sweepTimer.start(options.sweepMs);
    qCInfo(LogServer) << "listening on" << options.address.toString() << listener->serverPort();
    return true;
}

quint16 Server::Port() const {
    // With options.port 0 the system picks a free port, and this is how a caller learns which.
    // Before Listen has made a listener the answer is 0.
    return listener ? listener->serverPort() : 0;
}

void Server::OnNewConnection() {
    // One signal may stand for several waiting connections, so the queue is drained until it
    // yields null.
    while (QWebSocket* socket = listener->nextPendingConnection()) {
        // The listener owns the sockets it hands out; taking them over ties their life to this
        // server instead.
        socket->setParent(this);
        // Larger frames are cut off before they are buffered whole.
        socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(options.maxRequestBytes));
        // The values go by position in the order of Connection's fields, so a field added in the
        // middle there must be added here too. The empty playerId means not signed in.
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
            // Id 0 stands for a refusal that cannot be matched to a request.
            Refuse(socket, 0, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "frames are JSON text"));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { OnDisconnected(socket); });
    }
}

void Server::OnDisconnected(QWebSocket* socket) {
    auto found = connections.find(socket);
    if (found != connections.end()) {
        if (!found->second.playerId.empty()) {
            // The set may be left empty under its player; Push then simply loops over nothing.
            socketsOfPlayer[found->second.playerId].erase(socket);
        }
        // This destroys the Connection, so references to it held elsewhere are invalid afterwards.
        connections.erase(found);
    }
    // Deferred because this runs inside the socket's own signal, where deleting it at once would
    // pull the object from under its caller.
    socket->deleteLater();
}

// The key says which kind of error it is, and an empty reason leaves that field out.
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
    // Counts UTF-16 units of the decoded text, while the socket's own limit was set on the
    // incoming message.
    if (text.size() > options.maxRequestBytes) {
        Refuse(socket, 0, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "request too large"));
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    // Text that did not parse gives an empty object, so reading the id stays valid and yields 0. A
    // missing or non-numeric id becomes 0 as well.
    const QJsonObject request = document.object();
    const int requestId = request.value(Wire::RequestId).toInt(0);
    // Read before the throttle so that a throttled answer names its request.
    if (!connection.throttle.Allow(clock.NowMs())) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorRate, Wire::ThrottleMarker, "too many requests"));
        return;
    }
    // Comes after the throttle, so malformed frames use up the sender's allowance like any other.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        Refuse(socket, 0, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "not a JSON object"));
        return;
    }
    Dispatch(connection, request, requestId);
}

// The returned pointer stays valid because the table is built once, on the first call, and never
// changed. The lambdas capture nothing, which lets them convert to the plain function pointer in
// Route. A new operation needs one entry here, and its flag decides whether Dispatch demands a
// session.
const Server::Route* Server::RouteOf(const QString& op) {
    // The ways into an account are open; every other request needs a running session.
    constexpr bool kOpen = false;
    constexpr bool kSession = true;
    // The friend requests share one handler, which tells them apart by name.
    constexpr auto friendAction = [](auto& s, auto& c, auto& name, auto& r, int id) {
        s.FriendAction(c, name, r, id);
    };
    static const QHash<QString, Route> routes{
        {Wire::OpRegister, {kOpen, [](auto& s, auto& c, auto&, auto& r, int id) { s.Register(c, r, id); }}},
        {Wire::OpLogin, {kOpen, [](auto& s, auto& c, auto&, auto& r, int id) { s.Login(c, r, id); }}},
        {Wire::OpResume, {kOpen, [](auto& s, auto& c, auto&, auto& r, int id) { s.Resume(c, r, id); }}},
        {Wire::OpProviderLogin,
         {kOpen, [](auto& s, auto& c, auto&, auto& r, int id) { s.ProviderLogin(c, r, id); }}},
        {Wire::OpRecoverPassword,
         {kOpen, [](auto& s, auto& c, auto&, auto& r, int id) { s.RecoverPassword(c, r, id); }}},
        {Wire::OpResetPassword,
         {kOpen, [](auto& s, auto& c, auto&, auto& r, int id) { s.ResetPassword(c, r, id); }}},
        {Wire::OpLogout, {kSession, [](auto& s, auto& c, auto&, auto&, int id) { s.Logout(c, id); }}},
        {Wire::OpCreateChallenge,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.CreateChallenge(c, r, id); }}},
        {Wire::OpListChallenges,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.ListChallenges(c, r, id); }}},
        {Wire::OpFindChallenges,
         {kSession, [](auto& s, auto& c, auto&, auto&, int id) { s.FindChallenges(c, id); }}},
        {Wire::OpJoinChallenge,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.JoinChallenge(c, r, id); }}},
        {Wire::OpGetChallenge,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.GetChallenge(c, r, id); }}},
        {Wire::OpGameEvent,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.TurnEvent(c, r, id, false); }}},
        {Wire::OpEndTurn,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.TurnEvent(c, r, id, true); }}},
        {Wire::OpDeclineChallenge,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.DeclineChallenge(c, r, id); }}},
        {Wire::OpLeaveChallenge,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.LeaveChallenge(c, r, id); }}},
        {Wire::OpDeleteAccount,
         {kSession, [](auto& s, auto& c, auto&, auto&, int id) { s.DeleteAccount(c, id); }}},
        {Wire::OpChangePassword,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.ChangePassword(c, r, id); }}},
        {Wire::OpChangeDetails,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.ChangeDetails(c, r, id); }}},
        {Wire::OpUpdatePlayerInfo,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.UpdatePlayerInfo(c, r, id); }}},
        {Wire::OpFriendRequest, {kSession, friendAction}},
        {Wire::OpAcceptFriend, {kSession, friendAction}},
        {Wire::OpDeclineFriend, {kSession, friendAction}},
        {Wire::OpCancelFriend, {kSession, friendAction}},
        {Wire::OpRemoveFriend, {kSession, friendAction}},
        {Wire::OpGetFriends, {kSession, [](auto& s, auto& c, auto&, auto&, int id) { s.GetFriends(c, id); }}},
        {Wire::OpFindPlayer,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.FindPlayer(c, r, id); }}},
        {Wire::OpAckResults,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.AckResults(c, r, id); }}},
        {Wire::OpLeaderboardPage,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.Leaderboard(c, r, id, false); }}},
        {Wire::OpLeaderboardAroundMe,
         {kSession, [](auto& s, auto& c, auto&, auto& r, int id) { s.Leaderboard(c, r, id, true); }}},
        {Wire::OpLeaderboardSize,
         {kSession, [](auto& s, auto& c, auto&, auto&, int id) { s.LeaderboardSize(c, id); }}},
        {Wire::OpGetPlayerElo,
         {kSession, [](auto& s, auto& c, auto&, auto&, int id) { s.GetPlayerElo(c, id); }}},
    };
    const auto found = routes.constFind(op);
    // Null is an ordinary result that Dispatch must handle, not a failure.
    return found == routes.cend() ? nullptr : &found.value();
}

void Server::Dispatch(Connection& connection, const QJsonObject& request, int requestId) {
    const QString op = request.value(Wire::Operation).toString();
    const Route* route = RouteOf(op);
    // A name the table lacks meets the session checks as well: who is not signed in learns
    // nothing of which names exist.
    if (route == nullptr || route->needsSession) {
        // The end is exclusive: a session created at 1000 with sessionMs 500 still serves at 1499
        // and is over at 1500. It is signed out here, so this request hears that the session has
        // ended and the next one hears to sign in first.
        if (!connection.playerId.empty() &&
            clock.NowMs() >= connection.sessionCreatedMs + options.sessionMs) {
            // A session ends at its time even on a socket that stayed open.
            socketsOfPlayer[connection.playerId].erase(connection.socket);
            // Cleared only after the erase above, which needs the id as its key. Leaving the
            // socket in that set would keep the player's pushes flowing to it.
            connection.playerId.clear();
            connection.tokenDigest.clear();
            Refuse(connection.socket, requestId,
                   ErrorOf("code", "NOTAUTHENTICATED", "the session has ended"));
            return;
        }
        if (connection.playerId.empty()) {
            Refuse(connection.socket, requestId, ErrorOf("code", "NOTAUTHENTICATED", "sign in first"));
            return;
        }
    }
    if (route == nullptr) {
        // Administrative and unknown events alike: nothing a client may ask for.
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "unknown operation"));
        return;
    }
    // The operation name goes along for handlers that serve several names, as the friend requests
    // do.
    route->handle(*this, connection, op, request, requestId);
}

void Server::Answer(QWebSocket* socket, int requestId, const QJsonObject& data) {
    // Callers may hold a QPointer that went null when the client left during slow work, such as a
    // password hash; the reply is then dropped.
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
    // Same envelope as Answer, but with the error field in place of the data, which is how a
    // client tells them apart.
    const QJsonObject frame{{Wire::RequestId, requestId}, {Wire::Error, error}};
    Send(socket, QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void Server::Send(QWebSocket* socket, const QString& text) {
    // A reader that takes nothing while answers pile up would have the server hold them all.
    // What the system's socket still takes is not held here: only what it refused counts.
    socket->flush();
    // Tested before the new frame is added, so one frame may overshoot. With a limit of 1000 and
    // 900 waiting, a frame of 300 still goes out; if the client reads nothing, the next call finds
    // over 1200 and closes.
    if (socket->bytesToWrite() > options.maxUnsentBytes) {
        auto found = connections.find(socket);
        if (found != connections.end() && !found->second.closing) {
            // Limits the log to one line per connection; further calls before the abort runs drop
            // their frame too.
            found->second.closing = true;
            qCInfo(LogServer) << "closing a connection that does not read its answers";
        }
        // Later: the connection's entry may be in use up the stack (a push loop, a handler).
        QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
        return;
    }
    socket->sendTextMessage(text);
}

// Reaches every open socket of the player, and does nothing for one who has none. The frame
// carries a message code and no request id, since it answers no request.
void Server::Push(const std::string& playerId, const QString& code, const QJsonObject& data) {
    auto found = socketsOfPlayer.find(playerId);
    if (found == socketsOfPlayer.end()) {
        return;
    }
    const QJsonObject frame{{Wire::Message, code}, {Wire::Data, data}};
    const QString text = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
    // The set must not change during this walk. Send keeps to that by queueing its abort, as an
    // immediate one could lead to OnDisconnected erasing the current element.
    for (QWebSocket* socket : found->second) {
        Send(socket, text);
    }
}

}  // namespace Tav::Server
