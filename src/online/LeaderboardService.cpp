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
        // A page move asks for its page; any other fetch opens on the player's own page, or on the
        // page last shown while he has no rank.
        const int wanted = requested >= 0 ? requested : (info.rank > 0 ? (info.rank - 1) / pageSize : page);
        requested = -1;
        client.GetLeaderboardPage(wanted * pageSize, pageSize, [=, this](auto rows, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            entries = std::move(rows);
            page = wanted;
            next();
        });
    });
}

bool LeaderboardService::ShowPage(int pageIndex, std::function<void()> onCompleted,
                                  std::function<void()> onAborted) {
    if (pageIndex < 0 || (pageIndex > 0 && pageIndex >= PageCount())) {
        return false;
    }
    requested = pageIndex;
    // A move that fails before its page was asked for must not steer the next opening.
    FetchData(std::move(onCompleted), [this, aborted = std::move(onAborted)] {
        requested = -1;
        if (aborted) {
            aborted();
        }
    });
    return true;
}

}  // namespace Tav::Online
