#pragma once

#include <QObject>

#include <vector>

#include "online/AsyncGame.h"
#include "online/DataFetcher.h"
#include "online/OnlineError.h"

namespace Tav::Online {

class OnlineClient;

// The signed-in player's games in their lobby lists, loaded by one sequential fetch and
// refreshed list by list when the server says a game changed.
class LobbyGamesService : public QObject {
    Q_OBJECT

  public:
    explicit LobbyGamesService(OnlineClient& client, QObject* parent = nullptr);

    void FetchData(std::function<void()> onCompleted, std::function<void()> onAborted) {
        fetcher.FetchData(std::move(onCompleted), std::move(onAborted));
    }
    [[nodiscard]] bool IsFetching() const { return fetcher.IsFetching(); }

    [[nodiscard]] const std::vector<AsynchGame>& WaitingList() const { return waiting; }
    [[nodiscard]] const std::vector<AsynchGame>& InvitesOutList() const { return invitesOut; }
    [[nodiscard]] const std::vector<AsynchGame>& RunningList() const { return running; }
    [[nodiscard]] const std::vector<AsynchGame>& InvitesList() const { return invites; }
    [[nodiscard]] const std::vector<AsynchGame>& AvailableList() const { return available; }
    [[nodiscard]] const std::vector<AsynchGame>& CompletedList() const { return completed; }

  signals:
    void FetchErrorOccurred(Tav::Online::OnlineError error);
    // One list changed outside a fetch.
    void RefreshAvailable(Tav::Online::AsyncGameState state);

  private:
    OnlineClient& client;
    DataFetcher fetcher;
    std::vector<AsynchGame> waiting;
    std::vector<AsynchGame> invitesOut;
    std::vector<AsynchGame> running;
    std::vector<AsynchGame> invites;
    std::vector<AsynchGame> available;
    std::vector<AsynchGame> completed;
};

}  // namespace Tav::Online
