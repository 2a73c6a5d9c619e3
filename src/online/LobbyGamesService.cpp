/*
 * Keeps six game lists current in two ways. A fetch runs five queries in turn, the first of which
 * fills both the waiting games and the invitations sent out; lobby messages from the client reload
 * the list they concern. Both ways use the same client requests and the same filter for running
 * games. The available and completed lists have no message of their own and change through a fetch
 * alone.
 */
#include "online/LobbyGamesService.h"

#include <algorithm>

#include "online/OnlineClient.h"
#include "online/WireNames.h"

namespace Tav::Online {

namespace {

// A game in which this player's clock ran out, or which the player left, is no longer theirs to
// play: the server keeps a dropped player among the seats, so it lists the game as running.
std::vector<AsynchGame> StillMine(std::vector<AsynchGame> games) {
    // remove_if moves the games to keep forward in their order, and erase cuts off the rest.
    games.erase(std::remove_if(games.begin(), games.end(),
                               [](const AsynchGame& game) {
                                   // A game in which this player has no seat has no clock to test
                                   // and stays in the list.
                                   if (!game.me) {
                                       return false;
                                   }
                                   // The value of me is used as an index into orderedPlayers
                                   // without a range test, so the two must be set together.
                                   const auto& seat =
                                       game.data.orderedPlayers[static_cast<std::size_t>(*game.me)];
                                   return seat.isExpired || seat.hasWithdrawn;
                               }),
                games.end());
    return games;
}

}  // namespace

LobbyGamesService::LobbyGamesService(OnlineClient& onlineClient, QObject* parent)
    : QObject(parent), client(onlineClient) {
    // Each query keeps the lists as they were when its request fails.
    const auto failWith = [this](const std::function<void()>& fail, OnlineError error) {
        // The error is emitted ahead of the aborted callback that fail leads to.
        emit FetchErrorOccurred(error);
        fail();
    };
    // Queries already done keep their new lists when a later one fails: if the third fails,
    // waiting, invitesOut and running are new, while invites, available and completed are still
    // the old ones.
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetMyWaitingGamesList([=, this](auto waitingGames, auto invitesOutGames, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            waiting = std::move(waitingGames);
            invitesOut = std::move(invitesOutGames);
            next();
        });
    });
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetRunningGamesList([=, this](auto games, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            // Filtered here and in the message handler below, so that RunningList follows the same
            // rule whichever way the games came.
            running = StillMine(std::move(games));
            next();
        });
    });
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetInvitesList([=, this](auto games, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            invites = std::move(games);
            next();
        });
    });
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetOpenGamesList([=, this](auto games, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            available = std::move(games);
            next();
        });
    });
    fetcher.AddQuery([this, failWith](auto next, auto fail) {
        client.GetHangingResultsList([=, this](auto games, MaybeError error) {
            if (error) {
                return failWith(fail, *error);
            }
            completed = std::move(games);
            next();
        });
    });
    // Between fetches, a lobby message refreshes the one list it concerns, and says so even when
    // the refresh failed (the failure goes where a fetch's would).
    connect(&client, &OnlineClient::LobbyMessage, this, [this](const QString& code) {
        if (code == Wire::MsgJoined) {
            client.GetMyWaitingGamesList([this](auto waitingGames, auto invitesOutGames, MaybeError error) {
                if (error) {
                    emit FetchErrorOccurred(*error);
                } else {
                    waiting = std::move(waitingGames);
                    invitesOut = std::move(invitesOutGames);
                }
                // WAITING stands for both lists of this answer; no separate signal is sent for
                // invitesOut.
                emit RefreshAvailable(AsyncGameState::WAITING);
            });
        } else if (code == Wire::MsgStarted) {
            client.GetRunningGamesList([this](auto games, MaybeError error) {
                if (error) {
                    emit FetchErrorOccurred(*error);
                } else {
                    running = StillMine(std::move(games));
                }
                emit RefreshAvailable(AsyncGameState::RUNNING);
            });
        } else if (code == Wire::MsgInvited || code == Wire::MsgDeclined) {
            client.GetInvitesList([this](auto games, MaybeError error) {
                if (error) {
                    emit FetchErrorOccurred(*error);
                } else {
                    invites = std::move(games);
                }
                emit RefreshAvailable(AsyncGameState::INVITE_IN);
            });
        }
    });
}

}  // namespace Tav::Online
