// Leaderboard reads of the online client.
#include <QJsonArray>

#include "online/OnlineClient.h"
#include "online/WireNames.h"

namespace Tav::Online {

namespace {

// Turns the rows of a page answer into entries, in the order received. A missing or non-array
// field gives an empty result.
std::vector<PlayerEntry> Entries(const QJsonObject& data) {
    std::vector<PlayerEntry> entries;
    for (const auto& value : data.value(Wire::Entries).toArray()) {
        const QJsonObject row = value.toObject();
        // The type is tested because toString would turn a missing id into an empty one and let
        // the row through. The other fields may be missing: the name becomes empty, rank and
        // rating −1.
        if (!row.value(Wire::UserId).isString()) {
            continue;  // a row without a player is no row
        }
        entries.push_back({row.value(Wire::UserId).toString().toStdString(),
                           row.value(Wire::UserName).toString().toStdString(),
                           row.value(Wire::Rank).toInt(-1), row.value(Wire::Elo).toInt(-1)});
    }
    return entries;
}

}  // namespace

// The offset counts rows, not pages: the third page of 20 rows starts at offset 40. Neither number
// is checked here.
void OnlineClient::GetLeaderboardPage(int offset, int entryCount, EntriesDone done) {
    connection.Send(Wire::OpLeaderboardPage,
                    {{Wire::LeaderboardShortCode, Wire::LeaderboardElo},
                     {Wire::Offset, offset},
                     {Wire::EntryCount, entryCount}},
                    [done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        done(error ? std::vector<PlayerEntry>{} : Entries(data), error);
                    });
}

void OnlineClient::GetLeaderboardSize(std::function<void(int, MaybeError)> done) {
    connection.Send(Wire::OpLeaderboardSize, {{Wire::LeaderboardShortCode, Wire::LeaderboardElo}},
                    [done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        // An unknown size reads as an empty board: no page to move to, and no −1
                        // for a screen to show.
                        done(error ? 0 : data.value(Wire::Size).toInt(0), error);
                    });
}

// The request names no player. A missing field reads −1, and so do all three when the answer has
// no info object; the error is passed beside them, so a caller must test it before using the
// numbers.
void OnlineClient::GetPlayerEloInfo(std::function<void(EloInfo, MaybeError)> done) {
    connection.Send(Wire::OpGetPlayerElo, {},
                    [done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        const QJsonObject info = data.value(Wire::EloInfo).toObject();
                        done(EloInfo{info.value(Wire::Rank).toInt(-1), info.value(Wire::Elo).toInt(-1),
                                     info.value(Wire::RemainingGames).toInt(-1)},
                             error);
                    });
}

}  // namespace Tav::Online
