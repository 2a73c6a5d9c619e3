// The Elo leaderboard: pages of ranked players, the page around the caller, its size.
#include <QJsonArray>

#include "online/WireNames.h"
#include "server/Server.h"

namespace Tav::Server {

namespace {
constexpr int kMaxEntries = 100;
}  // namespace

// Serves both kinds of page: `aroundMe` replaces the requested offset with one worked out from the
// caller's rank, though a negative offset is still refused.
void Server::Leaderboard(Connection& connection, const QJsonObject& request, int requestId, bool aroundMe) {
    // A missing or non-numeric count becomes 0 and is refused below, so the division by `count` is
    // never by zero.
    const int count = request.value(Wire::EntryCount).toInt(0);
    int offset = request.value(Wire::Offset).toInt(0);
    const QString board = request.value(Wire::LeaderboardShortCode).toString(Wire::LeaderboardElo);
    if (board != Wire::LeaderboardElo) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::LeaderboardShortCode, "INVALID", "no such leaderboard"));
        return;
    }
    if (count <= 0 || count > kMaxEntries || offset < 0) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad page"));
        return;
    }
    if (aroundMe) {
        const int rank = store->RankOf(connection.playerId, options.rankedGamesForRank);
        // Rank 0 means the caller has no place on the board; the answer is an empty page without
        // an offset.
        if (rank == 0) {
            Answer(connection.socket, requestId, QJsonObject{{Wire::Entries, QJsonArray{}}});
            return;
        }
        // The page that holds the caller, as the page reads would cut it.
        offset = (rank - 1) / count * count;
    }
    QJsonArray entries;
    for (const auto& entry : store->LeaderboardPage(offset, count, options.rankedGamesForRank)) {
        entries.append(QJsonObject{{Wire::UserId, QString::fromStdString(entry.id)},
                                   {Wire::UserName, QString::fromStdString(entry.userName)},
                                   {Wire::Rank, entry.rank},
                                   {Wire::Elo, entry.elo}});
    }
    // The offset goes back because a caller who asked for the page around them did not choose it:
    // rank 57 with a count of 20 gives 56 / 20 * 20 = 40.
    Answer(connection.socket, requestId, QJsonObject{{Wire::Entries, entries}, {Wire::Offset, offset}});
}

// Uses the same ranked-games threshold as the pages and the rank, so that all three describe the
// same set of players.
void Server::LeaderboardSize(Connection& connection, int requestId) {
    Answer(connection.socket, requestId,
           QJsonObject{{Wire::Size, store->LeaderboardSize(options.rankedGamesForRank)}});
}

}  // namespace Tav::Server
