// Friendships: requests by id or user name, their answers, the list, and the player search.
#include <QJsonArray>

#include "online/WireNames.h"
#include "server/Server.h"

namespace Tav::Server {

namespace {
constexpr int kMaxFound = 20;
constexpr int kMinSearch = 1;
// No user name is longer, so a longer start finds nobody.
constexpr int kMaxSearch = 15;
// Friends and requests, either way, that one account's list may hold.
constexpr int kMaxFriendships = 200;
}  // namespace

// A new request is settled first and returns early. The other four operations share one path: read
// the stored friendship, work out which side asked, then accept it, drop it or refuse.
void Server::FriendAction(Connection& connection, const QString& op, const QJsonObject& request,
                          int requestId) {
    const std::string me = connection.playerId;
    QWebSocket* socket = connection.socket;
    if (op == Wire::OpFriendRequest) {
        // The id wins when both keys are sent; the name is looked up only when no id key is
        // present.
        std::optional<PlayerRow> other =
            request.contains(Wire::FriendPlayerId)
                ? store->PlayerById(request.value(Wire::FriendPlayerId).toString().toStdString())
                : store->PlayerByName(request.value(Wire::FriendUserName).toString().toStdString());
        // An erased account keeps a row with an empty display name, so it is answered as if it did
        // not exist.
        if (!other || other->displayName.empty()) {
            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "PLAYER_NOT_FOUND", {}));
            return;
        }
        if (other->id == me) {
            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "OWN_REQUEST", {}));
            return;
        }
        // Any stored row counts, pending from either side or already accepted. If B asked A first,
        // A's own request is refused here and A has to accept B's instead.
        if (store->FriendshipOf(me, other->id)) {
            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "DUPLICATE_REQUEST", {}));
            return;
        }
        // Both lists are checked because one friendship takes a place in each: with 200 entries on
        // either side, the request is refused.
        if (store->FriendshipCount(me) >= kMaxFriendships ||
            store->FriendshipCount(other->id) >= kMaxFriendships) {
            Refuse(
                socket, requestId,
                ErrorOf(Wire::ErrorCode, "INVALID_ENTRY",
                        QString("a friend list holds at most %1 friends and requests").arg(kMaxFriendships)));
            return;
        }
        // The third argument is the owner, the player who asked; accepting, declining and
        // cancelling all depend on it later.
        if (!store->SetFriendship(me, other->id, me, Wire::StatusPending)) {
            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
            return;
        }
        Answer(socket, requestId, {});
        // Sent only once the request is stored. The push carries no data, not even who asked.
        Push(other->id, Wire::MsgFriendRequest, {});
        return;
    }
    const std::string other = request.value(Wire::UserId).toString().toStdString();
    const auto friendship = store->FriendshipOf(me, other);
    // With A's request to B stored, the owner is A. When B calls, `other` is A and this holds, so
    // B may accept or decline; when A calls, only the next flag holds, so A may only cancel.
    const bool pendingFromOther =
        friendship && friendship->status == Wire::StatusPending && friendship->owner == other;
    const bool pendingFromMe =
        friendship && friendship->status == Wire::StatusPending && friendship->owner == me;
    const bool friends = friendship && friendship->status == Wire::StatusAccepted;
    bool kept = true;
    if (op == Wire::OpAcceptFriend && pendingFromOther) {
        // The asker stays the owner after acceptance, so the friend list still shows who asked.
        kept = store->SetFriendship(me, other, other, Wire::StatusAccepted);
    } else if ((op == Wire::OpDeclineFriend && pendingFromOther) ||
               (op == Wire::OpCancelFriend && pendingFromMe) || (op == Wire::OpRemoveFriend && friends)) {
        // Declining, cancelling and removing all delete the row, so either player can send a new
        // request afterwards.
        kept = store->DropFriendship(me, other);
    } else {
        // Reached when there is no row, or when its state or owner does not fit the operation.
        Refuse(socket, requestId,
               ErrorOf(Wire::ErrorCode,
                       op == Wire::OpRemoveFriend ? "REMOVE_FRIEND_ERROR" : "NO_PENDING_FOUND", {}));
        return;
    }
    if (!kept) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(socket, requestId, {});
}

void Server::GetFriends(Connection& connection, int requestId) {
    // Keyed by the other player's id, with the owner sent along so that a client can tell a
    // request it sent from one it received.
    QJsonObject list;
    for (const auto& friendship : store->FriendshipsOf(connection.playerId)) {
        const auto other = store->PlayerById(friendship.other);
        if (!other || other->displayName.empty()) {
            continue;  // an erased account is nobody's friend
        }
        list.insert(QString::fromStdString(friendship.other),
                    QJsonObject{{Wire::FriendOwner, QString::fromStdString(friendship.owner)},
                                {Wire::FriendStatus, QString::fromStdString(friendship.status)},
                                {Wire::Elo, other->elo},
                                {Wire::DisplayName, QString::fromStdString(other->displayName)},
                                {Wire::AvatarCode, QString::fromStdString(other->avatarCode)}});
    }
    Answer(connection.socket, requestId, QJsonObject{{Wire::FriendsList, list}});
}

void Server::FindPlayer(Connection& connection, const QJsonObject& request, int requestId) {
    const QString prefix = request.value(Wire::UserName).toString();
    // A missing or non-text name reads as an empty string and is refused here too.
    if (prefix.size() < kMinSearch) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "MISSING_INFO", "a name to search for"));
        return;
    }
    QJsonArray found;
    // Answered as an empty result, not an error, and without asking the store.
    if (prefix.size() > kMaxSearch) {
        Answer(connection.socket, requestId, QJsonObject{{Wire::PlayerList, found}});
        return;
    }
    for (const auto& player : store->FindPlayers(prefix.toStdString(), connection.playerId, kMaxFound)) {
        found.append(QJsonObject{{Wire::FoundId, QString::fromStdString(player.id)},
                                 {Wire::DisplayName, QString::fromStdString(player.displayName)}});
    }
    Answer(connection.socket, requestId, QJsonObject{{Wire::PlayerList, found}});
}

}  // namespace Tav::Server
