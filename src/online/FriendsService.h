#pragma once

#include <QObject>

#include "online/DataFetcher.h"
#include "online/OnlineClient.h"

namespace Tav::Online {

// The signed-in player's friends, received and sent requests, loaded by a sequential fetch;
// a failed fetch keeps the lists as they were.
class FriendsService : public QObject {
    Q_OBJECT

  public:
    explicit FriendsService(OnlineClient& client, QObject* parent = nullptr);

    void FetchData(std::function<void()> onCompleted, std::function<void()> onAborted) {
        fetcher.FetchData(std::move(onCompleted), std::move(onAborted));
    }
    // A search by user name; its results replace the last ones.
    void Search(const QString& userNamePrefix, std::function<void(MaybeError)> done);

    [[nodiscard]] const std::vector<Friend>& Friends() const { return lists.friends; }
    [[nodiscard]] const std::vector<Friend>& ReceivedRequests() const { return lists.received; }
    [[nodiscard]] const std::vector<Friend>& SentRequests() const { return lists.sent; }
    [[nodiscard]] const std::vector<Friend>& SearchResults() const { return found; }

  signals:
    void FetchErrorOccurred(Tav::Online::OnlineError error);
    // New lists arrived, whoever asked for them.
    void ListsChanged();

  private:
    OnlineClient& client;
    DataFetcher fetcher;
    FriendLists lists;
    std::vector<Friend> found;
};

}  // namespace Tav::Online
