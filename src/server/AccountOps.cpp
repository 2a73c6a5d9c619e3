// Sign-up, sign-in and sessions. Password hashes run on the hash pool; their answers come
// back to the event loop and go only to a socket that is still open.
#include <QJsonArray>
#include <QLoggingCategory>
#include <QRegularExpression>

#include "online/WireNames.h"
#include "server/Names.h"
#include "server/Server.h"
#include "server/SignInProvider.h"

Q_DECLARE_LOGGING_CATEGORY(LogServer)

namespace Tav::Server {

namespace {

using Names::kMaxUserName;
using Names::kMinUserName;
// The length limits are compared with QString::size(), which counts UTF-16 units and not bytes; an
// emoji outside the basic plane counts as two.
constexpr int kMinPassword = 4;
constexpr int kMaxPassword = 128;
constexpr int kMaxEmail = 254;
// Both ways of opening an account, Register and ProviderLogin, start from this rating.
constexpr int kStartingElo = 1500;
constexpr int kMaxAvatarCode = 8;

bool WellFormedEmail(const QString& email) {
    static const QRegularExpression pattern("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$");
    return email.size() <= kMaxEmail && pattern.match(email).hasMatch();
}

// How many leading characters of a new id ProviderUserName puts after the colon.
constexpr int kProviderNameDigits = 8;

}  // namespace

// Works in three stages: cheap checks on the event loop, the slow hash on the pool, then the write
// back on the event loop. The worker touches neither the store nor the connection.
void Server::Register(Connection& connection, const QJsonObject& request, int requestId) {
    const QString userName = request.value(Wire::UserName).toString();
    const QString password = request.value(Wire::Password).toString();
    const QString email = request.value(Wire::Email).toString();
    QWebSocket* socket = connection.socket;
    // An absent field reads as an empty string and so ends here, as missing and not as invalid.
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
    if (!Names::Acceptable(userName, kMinUserName, kMaxUserName)) {
        Refuse(socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "control or invisible characters, or edge spaces"));
        return;
    }
    if (!WellFormedEmail(email)) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "MALFORMED_EMAIL", {}));
        return;
    }
    // Spares a hash when the name is plainly taken. The lookup that decides is the one after the
    // hash.
    if (store->NameTaken(Names::Key(userName), {})) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorUserName, "TAKEN", {}));
        return;
    }
    const int iterations = options.hashIterations;
    // Turns null if the socket is deleted while the hash runs. The account is still created then;
    // only the answer has nowhere to go.
    QPointer<QWebSocket> guard = socket;
    // Captures copies, the iteration count included, because the connection and the request are
    // references that may be gone before the worker runs.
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
            // Asked again: another sign-up of a like name may have ended while this one hashed.
            if (store->NameTaken(Names::Key(userName), {})) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorUserName, "TAKEN", {}));
                return;
            }
            if (!store->CreatePlayer(player)) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
                return;
            }
            // Signing up opens no session: the answer holds the id only, and the client has to
            // call Login for a token.
            Answer(guard, requestId, QJsonObject{{Wire::UserId, QString::fromStdString(player.id)}});
        });
    });
}

// An unknown name and a wrong password take the same path through CheckPassword and get the same
// UNRECOGNISED answer.
void Server::Login(Connection& connection, const QJsonObject& request, int requestId) {
    const QString userName = request.value(Wire::UserName).toString();
    const QString password = request.value(Wire::Password).toString();
    const auto player = store->PlayerByName(userName.toStdString());
    const std::optional<Secrets::PasswordHash> stored =
        player ? std::optional<Secrets::PasswordHash>(player->password) : std::nullopt;
    // Only the id is carried across the hash, not the row, so that the callback works on current
    // data.
    const std::string id = player ? player->id : std::string();
    CheckPassword(connection, requestId, Names::Key(userName), password, stored,
                  [this, requestId, id](QPointer<QWebSocket> socket, bool right) {
                      // Read again because the account may have changed or gone while the hash
                      // ran. A missing one is refused just like a wrong password.
                      auto fresh = right ? store->PlayerById(id) : std::nullopt;
                      if (!fresh) {
                          Refuse(socket, requestId, ErrorOf(Wire::ErrorDetails, "UNRECOGNISED", {}));
                          return;
                      }
                      FinishLogin(socket, requestId, *fresh);
                  });
}

// Has three ways out. Refuse answers at once and never calls done; Wait parks a closure that
// starts this method over; Check hashes on the pool and then calls done on the event loop. So done
// runs at most once per request, only after a finished hash, and the socket it receives may be
// null.
void Server::CheckPassword(Connection& connection, int requestId, const QString& accountKey,
                           const QString& password, const std::optional<Secrets::PasswordHash>& stored,
                           std::function<void(QPointer<QWebSocket>, bool)> done) {
    QPointer<QWebSocket> guard = connection.socket.data();
    const QString address = connection.address;
    // Charged before the hash, the same for names that exist and names that do not, so that
    // neither parallel guesses nor the refusal tell more than one guess in turn would.
    switch (signInGuard.Reserve(accountKey, address, clock.NowMs())) {
        case SignInGuard::Verdict::Refuse:
            Refuse(guard, requestId, ErrorOf(Wire::ErrorDetails, "LOCKED", "too many failed sign-ins"));
            return;
        case SignInGuard::Verdict::Wait:
            waitingChecks.emplace_back([this, guard, requestId, accountKey, password, stored, done] {
                // The connection is looked up anew, since the reference from the first call may no
                // longer be valid. If the socket has closed meanwhile, the parked check is dropped
                // without a hash.
                auto found = guard ? connections.find(guard.data()) : connections.end();
                if (found != connections.end()) {
                    CheckPassword(found->second, requestId, accountKey, password, stored, done);
                }
            });
            return;
        case SignInGuard::Verdict::Check:
            break;
    }
    // An unknown name, or an account without a password, is checked against a hash of the
    // same cost that nothing matches: it takes as long as a wrong guess for a real account.
    const bool real = stored && stored->iterations > 0 && !stored->hash.empty();
    Secrets::PasswordHash hash = real ? *stored : Secrets::PasswordHash{};
    if (!real) {
        hash.salt = std::string(32, '0');
        hash.hash = std::string(64, '0');
        // The setting that Register hashes new passwords with, so the work matches that of an
        // account made under it.
        hash.iterations = options.hashIterations;
    }
    hashPool.start([this, guard, accountKey, address, password, hash, real, done] {
        // The order of the operands matters: with real first, the && would skip the hash for an
        // unknown name and answer early.
        const bool right = Secrets::VerifyPassword(password.toStdString(), hash) && real;
        // Back to the event loop, where signInGuard, waitingChecks and the store are used.
        QMetaObject::invokeMethod(this, [this, guard, accountKey, address, right, done] {
            // Settles what Reserve took above. It does not look at the socket, so an attempt whose
            // client has hung up is counted too.
            if (signInGuard.Settle(accountKey, address, right, clock.NowMs())) {
                // The address only: which account was tried stays out of the log.
                qCInfo(LogServer) << "wrong passwords from" << address << "reached the limit";
            }
            done(guard, right);
            // Checks that waited for this one ask again, in their order; some may wait anew.
            std::deque<std::function<void()>> waited;
            // Emptied into a local queue first, because a retry may call CheckPassword, which can
            // append to waitingChecks. With two parked checks, the first may start its hash and
            // the second be parked again: it lands in the fresh queue and not in the one being
            // walked, so this loop ends.
            waited.swap(waitingChecks);
            for (auto& retry : waited) {
                retry();
            }
        });
    });
}

// The common end of Login and ProviderLogin, called once the identity is proven. It makes the
// session, ties it to the connection and sends the token.
void Server::FinishLogin(QWebSocket* socket, int requestId, const PlayerRow& player) {
    auto found = connections.find(socket);
    // The client may have left during the hash. Returning here keeps a session that nobody holds a
    // token for out of the table.
    if (socket == nullptr || found == connections.end()) {
        return;
    }
    const std::string token = Secrets::NewToken();
    // The store gets the digest and the client the token. Resume computes the digest again from
    // the token it is sent.
    const std::string digest = Secrets::TokenDigest(token);
    // One reading serves the clean-up, the stored row and the connection, so all three agree on
    // the session's age.
    const std::int64_t now = clock.NowMs();
    // Ended sessions leave the table here; one that stays is still refused by its age.
    store->DropSessionsBefore(now - options.sessionMs);
    // Saved before SignIn, so a failed write leaves the connection as it was.
    if (!store->AddSession(digest, player.id, now)) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    SignIn(found->second, player.id, digest, now);
    Answer(socket, requestId,
           QJsonObject{{Wire::AuthToken, QString::fromStdString(token)},
                       {Wire::UserId, QString::fromStdString(player.id)},
                       {Wire::DisplayName, QString::fromStdString(player.displayName)},
                       {Wire::UserName, QString::fromStdString(player.userName)},
                       {Wire::Elo, player.elo},
                       {Wire::AvatarCode, QString::fromStdString(player.avatarCode)}});
}

// Keeps two records in step: a socket stands in socketsOfPlayer under the player named by its
// connection's playerId. Change one only together with the other.
void Server::SignIn(Connection& connection, const std::string& playerId, const std::string& digest,
                    std::int64_t createdMs) {
    // A socket may sign in a second time. It leaves the old player's set first, or it would stay
    // listed under both; for the same player it is simply put back below.
    if (!connection.playerId.empty()) {
        socketsOfPlayer[connection.playerId].erase(connection.socket);
    }
    connection.playerId = playerId;
    connection.tokenDigest = digest;
    connection.sessionCreatedMs = createdMs;
    socketsOfPlayer[playerId].insert(connection.socket);
}

// Signs out the player's connections except those whose token digest equals keep. Only the records
// in memory change: the stored sessions are left to the caller, and the sockets stay open and in
// connections, so the loop's iterators remain valid.
void Server::SignOutSockets(const std::string& playerId, const std::string& keep) {
    for (auto& [socket, connection] : connections) {
        if (connection.playerId == playerId && connection.tokenDigest != keep) {
            socketsOfPlayer[playerId].erase(socket);
            connection.playerId.clear();
            connection.tokenDigest.clear();
        }
    }
}

// Signs a connection in by an earlier token. A missing session, an ended one and a deleted account
// all give the same answer.
void Server::Resume(Connection& connection, const QJsonObject& request, int requestId) {
    const std::string digest = Secrets::TokenDigest(request.value(Wire::AuthToken).toString().toStdString());
    const auto session = store->LiveSession(digest, clock.NowMs(), options.sessionMs);
    const auto player = session ? store->PlayerById(session->playerId) : std::nullopt;
    if (!player) {
        Refuse(connection.socket, requestId, ErrorOf("code", "NOTAUTHENTICATED", "unknown session"));
        return;
    }
    // Passes on the stored creation time and not the present one, so resuming does not make a
    // session look younger than it is.
    SignIn(connection, player->id, digest, session->createdMs);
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
    // Must come before the clear below, as playerId is the key to the set.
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
    // With 10 games needed, 3 played leave 7, and 12 played give 0 instead of -2.
    const int remaining = std::max(0, options.rankedGamesForRank - player->rankedGames);
    const int rank = store->RankOf(player->id, options.rankedGamesForRank);
    // A rank of 0 from the store means unranked, which the client is told as -1.
    QJsonObject info{
        {Wire::Elo, player->elo}, {Wire::RemainingGames, remaining}, {Wire::Rank, rank == 0 ? -1 : rank}};
    Answer(connection.socket, requestId, QJsonObject{{Wire::EloInfo, info}});
}

// Signs in by a provider's token, with no password involved. The first sign-in of an identity
// creates its account; later ones find it by that identity.
void Server::ProviderLogin(Connection& connection, const QJsonObject& request, int requestId) {
    const QString provider = request.value(Wire::Provider).toString();
    // An empty secret switches the provider off, and the client gets the same answer as for an
    // unknown one.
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
    // The provider's id names an identity, never a user name: no account made by sign-up can be
    // the one that a provider sign-in opens.
    const std::string providerName = Wire::TestProvider;
    auto player = store->PlayerByIdentity(providerName, identity->externalId);
    if (!player) {
        PlayerRow fresh;
        fresh.id = Secrets::NewId();
        fresh.userName = ProviderUserName(identity->externalId);
        const QString offered = QString::fromStdString(identity->displayName);
        // A display name that breaks the rules does not stop the sign-in: the account shows its
        // user name instead.
        fresh.displayName = Names::Acceptable(offered, Names::kMinDisplayName, kMaxUserName)
                                ? identity->displayName
                                : fresh.userName;
        fresh.elo = kStartingElo;
        if (!store->CreateProviderPlayer(fresh, providerName, identity->externalId)) {
            Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
            return;
        }
        // Read back, so that FinishLogin works from the stored row on both paths.
        player = store->PlayerById(fresh.id);
    }
    FinishLogin(connection.socket, requestId, *player);
}

std::string Server::ProviderUserName(const std::string& externalId) {
    // Until its player chooses one, a provider account's user name holds a colon, which the
    // game reads as "ask for a nickname": the provider's id when it is fit and free, else the
    // provider's tag and random letters.
    const QString offered = QString::fromStdString(externalId);
    if (Names::Acceptable(offered, kMinUserName, kMaxUserName) &&
        !store->NameTaken(Names::Key(offered), {})) {
        return externalId;
    }
    // The part before the first colon: "x:42" gives "x", and so a candidate of "x:" plus eight
    // characters. Without a colon, find returns npos and the whole id becomes the tag.
    const std::string tag = externalId.substr(0, externalId.find(':'));
    // Each round draws a new id, so a taken candidate is not tried again; the first free one ends
    // the loop.
    for (;;) {
        const std::string candidate = tag + ":" + Secrets::NewId().substr(0, kProviderNameDigits);
        if (!store->NameTaken(Names::Key(QString::fromStdString(candidate)), {})) {
            return candidate;
        }
    }
}

// Fills the omitted name from the stored row, tests the resulting pair and writes both together.
void Server::ChangeDetails(Connection& connection, const QJsonObject& request, int requestId) {
    const auto player = store->PlayerById(connection.playerId);
    const QString userName = request.value(Wire::UserName).toString();
    const QString displayName = request.value(Wire::DisplayName).toString();
    // An absent field keeps its value; at least one must come.
    const QString newUser =
        userName.isEmpty() && player ? QString::fromStdString(player->userName) : userName;
    const QString newDisplay =
        displayName.isEmpty() && player ? QString::fromStdString(player->displayName) : displayName;
    // A missing account is refused here too, which is what makes the later uses of player valid.
    // Both final names are tested, the kept one as well as the new one.
    if (!player || (userName.isEmpty() && displayName.isEmpty()) ||
        !Names::Acceptable(newUser, kMinUserName, kMaxUserName) ||
        !Names::Acceptable(newDisplay, Names::kMinDisplayName, kMaxUserName)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad user details"));
        return;
    }
    // Keeping one's own name is never refused, even where older accounts share its key.
    const bool renamed = newUser.toStdString() != player->userName;
    // Only the user name has to be unique; display names are not looked up.
    if (renamed && store->NameTaken(Names::Key(newUser), player->id)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorUserName, "TAKEN", {}));
        return;
    }
    if (!store->SetDetails(player->id, newUser.toStdString(), newDisplay.toStdString())) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    // Sends both names, so the client also learns the one it left out.
    Answer(connection.socket, requestId, {{Wire::UserName, newUser}, {Wire::DisplayName, newDisplay}});
}

void Server::UpdatePlayerInfo(Connection& connection, const QJsonObject& request, int requestId) {
    // Only the avatar: a rating or a name from a client would let it rewrite what the server keeps.
    static const QRegularExpression code("^[A-Za-z0-9]+$");
    const QString avatar = request.value(Wire::AvatarCode).toString();
    const auto player = store->PlayerById(connection.playerId);
    // The pattern needs at least one character, so an absent or empty code is refused and cannot
    // clear the avatar.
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
