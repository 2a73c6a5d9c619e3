// Sign-up, sign-in and sessions. Password hashes run on the hash pool; their answers come
// back to the event loop and go only to a socket that is still open.
#include <QJsonArray>
#include <QRegularExpression>

#include "online/WireNames.h"
#include "server/Server.h"
#include "server/SignInProvider.h"

namespace Tav::Server {

namespace {

constexpr int kMinUserName = 4;
constexpr int kMaxUserName = 15;
constexpr int kMinPassword = 4;
constexpr int kMaxPassword = 128;
constexpr int kMaxEmail = 254;
constexpr int kStartingElo = 1500;
constexpr int kMaxAvatarCode = 8;

bool WellFormedEmail(const QString& email) {
    static const QRegularExpression pattern("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$");
    return email.size() <= kMaxEmail && pattern.match(email).hasMatch();
}

// Shown to other players: no line breaks or other control characters.
bool PlainName(const QString& name, int minimum, int maximum) {
    static const QRegularExpression control("[\\x00-\\x1f\\x7f]");
    return name.size() >= minimum && name.size() <= maximum && name.trimmed() == name &&
           !control.match(name).hasMatch();
}

}  // namespace

void Server::Register(Connection& connection, const QJsonObject& request, int requestId) {
    const QString userName = request.value(Wire::UserName).toString();
    const QString password = request.value(Wire::Password).toString();
    const QString email = request.value(Wire::Email).toString();
    QWebSocket* socket = connection.socket;
    if (userName.size() < kMinUserName || password.size() < kMinPassword) {
        Refuse(socket, requestId,
               ErrorOf(Wire::ErrorCode, "MISSING_INFO", "user name or password too short"));
        return;
    }
    if (userName.size() > kMaxUserName || password.size() > kMaxPassword) {
        Refuse(socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "user name or password too long"));
        return;
    }
    if (!WellFormedEmail(email)) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "MALFORMED_EMAIL", {}));
        return;
    }
    if (store->PlayerByName(userName.toStdString())) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorUserName, "TAKEN", {}));
        return;
    }
    const int iterations = options.hashIterations;
    QPointer<QWebSocket> guard = socket;
    hashPool.start([this, guard, requestId, userName, password, email, iterations] {
        auto hash = Secrets::HashPassword(password.toStdString(), iterations);
        QMetaObject::invokeMethod(this, [this, guard, requestId, userName, email, hash = std::move(hash)] {
            PlayerRow player;
            player.id = Secrets::NewId();
            player.userName = userName.toStdString();
            player.displayName = player.userName;
            player.email = email.toStdString();
            player.password = hash;
            player.elo = kStartingElo;
            if (!store->CreatePlayer(player)) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorUserName, "TAKEN", {}));
                return;
            }
            Answer(guard, requestId, QJsonObject{{Wire::UserId, QString::fromStdString(player.id)}});
        });
    });
}

void Server::Login(Connection& connection, const QJsonObject& request, int requestId) {
    const QString userName = request.value(Wire::UserName).toString();
    const QString password = request.value(Wire::Password).toString();
    QWebSocket* socket = connection.socket;
    auto player = store->PlayerByName(userName.toStdString());
    if (!player) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorDetails, "UNRECOGNISED", {}));
        return;
    }
    if (player->lockedUntilMs > clock.NowMs()) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorDetails, "LOCKED", "too many failed sign-ins"));
        return;
    }
    QPointer<QWebSocket> guard = socket;
    const auto stored = player->password;
    const std::string id = player->id;
    hashPool.start([this, guard, requestId, password, stored, id] {
        const bool good = Secrets::VerifyPassword(password.toStdString(), stored);
        QMetaObject::invokeMethod(this, [this, guard, requestId, good, id] {
            auto fresh = store->PlayerById(id);
            if (!fresh) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorDetails, "UNRECOGNISED", {}));
                return;
            }
            if (!good) {
                const int failures = fresh->failedLogins + 1;
                // A guess whose count cannot be kept is not answered: the count is the lock.
                const bool counted = failures >= options.lockFailures
                                         ? store->SetLoginFailures(id, 0, clock.NowMs() + options.lockMs)
                                         : store->SetLoginFailures(id, failures, fresh->lockedUntilMs);
                Refuse(guard, requestId,
                       counted ? ErrorOf(Wire::ErrorDetails, "UNRECOGNISED", {})
                               : ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
                return;
            }
            if (fresh->failedLogins != 0 && !store->SetLoginFailures(id, 0, 0)) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
                return;
            }
            FinishLogin(guard, requestId, *fresh);
        });
    });
}

void Server::FinishLogin(QWebSocket* socket, int requestId, const PlayerRow& player) {
    auto found = connections.find(socket);
    if (socket == nullptr || found == connections.end()) {
        return;
    }
    const std::string token = Secrets::NewToken();
    const std::string digest = Secrets::TokenDigest(token);
    if (!store->AddSession(digest, player.id, clock.NowMs())) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Connection& connection = found->second;
    if (!connection.playerId.empty()) {
        socketsOfPlayer[connection.playerId].erase(socket);
    }
    connection.playerId = player.id;
    connection.tokenDigest = digest;
    socketsOfPlayer[player.id].insert(socket);
    Answer(socket, requestId,
           QJsonObject{{Wire::AuthToken, QString::fromStdString(token)},
                       {Wire::UserId, QString::fromStdString(player.id)},
                       {Wire::DisplayName, QString::fromStdString(player.displayName)},
                       {Wire::UserName, QString::fromStdString(player.userName)},
                       {Wire::Elo, player.elo},
                       {Wire::AvatarCode, QString::fromStdString(player.avatarCode)}});
}

void Server::Resume(Connection& connection, const QJsonObject& request, int requestId) {
    const std::string digest = Secrets::TokenDigest(request.value(Wire::AuthToken).toString().toStdString());
    const auto playerId = store->SessionPlayer(digest);
    const auto player = playerId ? store->PlayerById(*playerId) : std::nullopt;
    if (!player) {
        Refuse(connection.socket, requestId, ErrorOf("code", "NOTAUTHENTICATED", "unknown session"));
        return;
    }
    if (!connection.playerId.empty()) {
        socketsOfPlayer[connection.playerId].erase(connection.socket);
    }
    connection.playerId = player->id;
    connection.tokenDigest = digest;
    socketsOfPlayer[player->id].insert(connection.socket);
    // The same token stays valid: a resumed session answers without a new one.
    Answer(connection.socket, requestId,
           QJsonObject{{Wire::UserId, QString::fromStdString(player->id)},
                       {Wire::DisplayName, QString::fromStdString(player->displayName)},
                       {Wire::UserName, QString::fromStdString(player->userName)},
                       {Wire::Elo, player->elo},
                       {Wire::AvatarCode, QString::fromStdString(player->avatarCode)}});
}

void Server::Logout(Connection& connection, int requestId) {
    // A token that could not be struck out still works: the client must hear so.
    if (!store->DropSession(connection.tokenDigest)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    socketsOfPlayer[connection.playerId].erase(connection.socket);
    connection.playerId.clear();
    connection.tokenDigest.clear();
    Answer(connection.socket, requestId, {});
}

void Server::GetPlayerElo(Connection& connection, int requestId) {
    const auto player = store->PlayerById(connection.playerId);
    if (!player) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "PLAYER_NOT_FOUND", {}));
        return;
    }
    const int remaining = std::max(0, options.rankedGamesForRank - player->rankedGames);
    const int rank = store->RankOf(player->id, options.rankedGamesForRank);
    QJsonObject info{
        {Wire::Elo, player->elo}, {Wire::RemainingGames, remaining}, {Wire::Rank, rank == 0 ? -1 : rank}};
    Answer(connection.socket, requestId, QJsonObject{{Wire::EloInfo, info}});
}

void Server::ProviderLogin(Connection& connection, const QJsonObject& request, int requestId) {
    const QString provider = request.value(Wire::Provider).toString();
    if (provider != Wire::TestProvider || options.testProviderSecret.empty()) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ProviderKey, "NOT_CONFIGURED", "no such sign-in provider"));
        return;
    }
    const LocalTestProvider verifier(options.testProviderSecret);
    const auto identity = verifier.Verify(request.value(Wire::AccessToken).toString().toStdString());
    if (!identity) {
        Refuse(connection.socket, requestId,
               ErrorOf("accessToken", "NOTAUTHENTICATED", "the provider refused the token"));
        return;
    }
    // The provider's id is the account's user name: the same person finds the same account.
    auto player = store->PlayerByName(identity->externalId);
    if (!player) {
        PlayerRow fresh;
        fresh.id = Secrets::NewId();
        fresh.userName = identity->externalId;
        fresh.displayName = identity->displayName;
        fresh.elo = kStartingElo;
        if (!store->CreatePlayer(fresh)) {
            Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
            return;
        }
        player = store->PlayerById(fresh.id);
    }
    FinishLogin(connection.socket, requestId, *player);
}

void Server::ChangeDetails(Connection& connection, const QJsonObject& request, int requestId) {
    const auto player = store->PlayerById(connection.playerId);
    const QString userName = request.value(Wire::UserName).toString();
    const QString displayName = request.value(Wire::DisplayName).toString();
    // An absent field keeps its value; at least one must come.
    const QString newUser =
        userName.isEmpty() && player ? QString::fromStdString(player->userName) : userName;
    const QString newDisplay =
        displayName.isEmpty() && player ? QString::fromStdString(player->displayName) : displayName;
    if (!player || (userName.isEmpty() && displayName.isEmpty()) ||
        !PlainName(newUser, kMinUserName, kMaxUserName) || !PlainName(newDisplay, 1, kMaxUserName)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad user details"));
        return;
    }
    const auto holder = store->PlayerByName(newUser.toStdString());
    if ((holder && holder->id != player->id) ||
        !store->SetDetails(player->id, newUser.toStdString(), newDisplay.toStdString())) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorUserName, "TAKEN", {}));
        return;
    }
    Answer(connection.socket, requestId, {{Wire::UserName, newUser}, {Wire::DisplayName, newDisplay}});
}

void Server::UpdatePlayerInfo(Connection& connection, const QJsonObject& request, int requestId) {
    // Only the avatar: a rating or a name from a client would let it rewrite what the server keeps.
    static const QRegularExpression code("^[A-Za-z0-9]+$");
    const QString avatar = request.value(Wire::AvatarCode).toString();
    const auto player = store->PlayerById(connection.playerId);
    if (!player || avatar.size() > kMaxAvatarCode || !code.match(avatar).hasMatch()) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad avatar code"));
        return;
    }
    if (!store->SetAvatar(player->id, avatar.toStdString())) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(connection.socket, requestId, {{Wire::AvatarCode, avatar}});
}

}  // namespace Tav::Server
