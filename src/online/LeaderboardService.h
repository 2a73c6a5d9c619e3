#pragma once

#include <QObject>

#include "online/DataFetcher.h"
#include "online/OnlineClient.h"

namespace Tav::Online {

// The leaderboard as its screen shows it: the player's own rating, the board's size and one
// page of rows, loaded in one sequential fetch. The page starts around the player when he is
// ranked, at the top otherwise, and moves by whole pages.
class LeaderboardService : public QObject {
    Q_OBJECT

  public:
    static constexpr int kPageSize = 20;

    explicit LeaderboardService(OnlineClient& client, QObject* parent = nullptr);

    void FetchData(std::function<void()> onCompleted, std::function<void()> onAborted) {
        fetcher.FetchData(std::move(onCompleted), std::move(onAborted));
    }
    // The next fetch starts around the player again, as the screen does each time it opens;
    // fetches in between (after a friend request, a retry) keep the page shown.
    void OpenAtOwnPage() { requested = -1; }
    // Moves one page and fetches again; false when there is no such page.
    bool ShowPage(int pageIndex, std::function<void()> onCompleted, std::function<void()> onAborted);
    // Rows per page, for a screen that shows fewer; the next fetch uses it.
    void SetPageSize(int rows) { pageSize = rows > 0 ? rows : kPageSize; }
    [[nodiscard]] int PageSize() const { return pageSize; }

    [[nodiscard]] const EloInfo& PlayerInfo() const { return info; }
    [[nodiscard]] int Size() const { return size; }
    [[nodiscard]] int PageIndex() const { return page; }
    [[nodiscard]] int PageCount() const { return (size + pageSize - 1) / pageSize; }
    [[nodiscard]] const std::vector<PlayerEntry>& Entries() const { return entries; }

  signals:
    void FetchErrorOccurred(Tav::Online::OnlineError error);

  private:
    OnlineClient& client;
    DataFetcher fetcher;
    EloInfo info;
    int size = 0;
    int pageSize = kPageSize;
    // The page shown and the one asked for: a failed fetch leaves the rows and their page as
    // they were, so no page shows another's rows.
    int page = 0;
    int requested = -1;  // −1: start around the player
    std::vector<PlayerEntry> entries;
};

}  // namespace Tav::Online
