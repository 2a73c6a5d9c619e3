/*
 * Loads rating, board size and one page of rows as three queries in a fixed order, since the page
 * query may work out its start from the rank the first one stored. ShowPage picks a page and
 * starts the same fetch again. Page numbers count from zero, ranks from one.
 */
#include "online/LeaderboardService.h"

namespace Tav::Online {

LeaderboardService::LeaderboardService(OnlineClient& onlineClient, QObject* parent)
    : QObject(parent), client(onlineClient) {
    const auto failWith = [this](const std::function<void()>& fail, OnlineError error) {
        emit FetchErrorOccurred(error);
        fail();
    };
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetPlayerEloInfo([=, this](EloInfo fetched, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            info = fetched;
            next();
        });
    });
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetLeaderboardSize([=, this](int fetched, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            size = fetched;
            next();
        });
    });
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        // With 20 rows a page, rank 45 gives 44 / 20 = 2 and so offset 40, while rank 40 gives
        // page 1. A rank of 0 or below opens page 0.
        const int wanted = requested >= 0 ? requested : (info.rank > 0 ? (info.rank - 1) / pageSize : 0);
        client.GetLeaderboardPage(wanted * pageSize, pageSize, [=, this](auto rows, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            entries = std::move(rows);
            page = wanted;
            // Pins the page, so that a later fetch does not jump with the player's rank.
            requested = wanted;
            next();
        });
    });
}

bool LeaderboardService::ShowPage(int pageIndex, std::function<void()> onCompleted,
                                  std::function<void()> onAborted) {
    // Page 0 is allowed even on an empty board, where PageCount is 0. With 41 rows at 20 a page
    // there are 3 pages, so index 3 is refused.
    if (pageIndex < 0 || (pageIndex > 0 && pageIndex >= PageCount())) {
        return false;
    }
    requested = pageIndex;
    FetchData(std::move(onCompleted), std::move(onAborted));
    return true;
}

}  // namespace Tav::Online
