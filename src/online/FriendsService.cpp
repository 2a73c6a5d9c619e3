/*
 * Fills the friend lists through a one-query fetch and the search results through a separate
 * direct request. A fetch replaces the three lists together and announces them before it moves on;
 * a failure emits its error before the fetch is aborted. A search runs outside the fetcher and
 * keeps the earlier results when it fails.
 */
#include "online/FriendsService.h"

namespace Tav::Online {

FriendsService::FriendsService(OnlineClient& onlineClient, QObject* parent)
    : QObject(parent), client(onlineClient) {
    fetcher.AddQuery([this](auto next, auto fail) {
        client.GetFriendsList([=, this](FriendLists fetched, MaybeError error) {
            if (error) {
                emit FetchErrorOccurred(*error);
                fail();
                return;
            }
            lists = std::move(fetched);
            emit ListsChanged();
            next();
        });
    });
}

void FriendsService::Search(const QString& userNamePrefix, std::function<void(MaybeError)> done) {
    client.FindPlayer(userNamePrefix,
                      [this, done = std::move(done)](std::vector<Friend> results, MaybeError error) {
                          if (!error) {
                              found = std::move(results);
                          }
                          done(error);
                      });
}

}  // namespace Tav::Online
