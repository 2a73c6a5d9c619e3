// Friendship requests, the friends lists and the player search of the online client.
#include <QJsonArray>

#include "online/OnlineClient.h"
#include "online/WireNames.h"

namespace Tav::Online {

// Names the player by id under FriendPlayerId, while accepting, declining, cancelling and removing
// send the id under UserId. The data of the reply is not read: done gets the error alone, empty on
// success.
void OnlineClient::SendFriendshipRequest(const std::string& playerId, Done done) {
    connection.Send(Wire::OpFriendRequest, {{Wire::FriendPlayerId, QString::fromStdString(playerId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

// Uses the same operation as the request by id, with the name in a field of its own, so just one
// of the two fields is sent.
void OnlineClient::SendFriendshipRequestWithUserName(const QString& userName, Done done) {
    connection.Send(Wire::OpFriendRequest, {{Wire::FriendUserName, userName}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

// Nothing is stored here on success; the changed lists are seen by calling GetFriendsList again.
void OnlineClient::AcceptFriendshipRequest(const std::string& playerId, Done done) {
    connection.Send(Wire::OpAcceptFriend, {{Wire::UserId, QString::fromStdString(playerId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

void OnlineClient::DeclineFriendshipRequest(const std::string& playerId, Done done) {
    connection.Send(Wire::OpDeclineFriend, {{Wire::UserId, QString::fromStdString(playerId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

void OnlineClient::CancelFriendshipRequest(const std::string& playerId, Done done) {
    connection.Send(Wire::OpCancelFriend, {{Wire::UserId, QString::fromStdString(playerId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

void OnlineClient::RemoveFriend(const std::string& playerId, Done done) {
    connection.Send(Wire::OpRemoveFriend, {{Wire::UserId, QString::fromStdString(playerId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

// Splits one answer into accepted friends, sent requests and received requests. The entries form
// an object keyed by player id, so the id is taken from the key, not from the entry.
void OnlineClient::GetFriendsList(std::function<void(FriendLists, MaybeError)> done) {
    connection.Send(
        Wire::OpGetFriends, {}, [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
            FriendLists lists;
            const QJsonObject entries = data.value(Wire::FriendsList).toObject();
            // The error is tested in the loop condition, so a failed request skips the entries and
            // passes three empty lists with its error.
            for (auto it = entries.begin(); it != entries.end() && !error; ++it) {
                const QJsonObject entry = it.value().toObject();
                // A missing rating becomes −1; a missing name or avatar code becomes empty text.
                Friend other{it.key().toStdString(), entry.value(Wire::DisplayName).toString().toStdString(),
                             entry.value(Wire::Elo).toInt(-1),
                             entry.value(Wire::AvatarCode).toString().toStdString()};
                const QString status = entry.value(Wire::FriendStatus).toString();
                // A pending entry owned by this player goes to sent, one owned by anybody else to
                // received: with player A signed in, owner A means sent and owner B means
                // received.
                if (status == Wire::StatusAccepted) {
                    lists.friends.push_back(other);
                } else if (status == Wire::StatusPending) {
                    // Who asked decides the list; any other status is not shown.
                    (entry.value(Wire::FriendOwner).toString().toStdString() == PlayerId() ? lists.sent
                                                                                           : lists.received)
                        .push_back(other);
                }
            }
            done(std::move(lists), error);
        });
}

void OnlineClient::FindPlayer(const QString& userNamePrefix,
                              std::function<void(std::vector<Friend>, MaybeError)> done) {
    connection.Send(Wire::OpFindPlayer, {{Wire::UserName, userNamePrefix}},
                    [done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        std::vector<Friend> found;
                        // An absent or malformed list reads as an empty array, so it gives no
                        // players and no error of its own.
                        for (const auto& value : data.value(Wire::PlayerList).toArray()) {
                            const QJsonObject entry = value.toObject();
                            // The rating and avatar code are not read from a search answer: 0 and
                            // empty text are fillers, unlike the −1 that GetFriendsList uses for a
                            // missing rating.
                            found.push_back({entry.value(Wire::FoundId).toString().toStdString(),
                                             entry.value(Wire::DisplayName).toString().toStdString(),
                                             0,
                                             {}});
                        }
                        done(error ? std::vector<Friend>{} : std::move(found), error);
                    });
}

}  // namespace Tav::Online
