// The Elo leaderboard: ranked players only, pages in rank order, the caller's page on a
// page boundary.
#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class LeaderboardTest : public ServerFixture {
  protected:
    static std::vector<int> Ranks(const QJsonObject& answer) {
        std::vector<int> ranks;
        for (const auto& entry : answer.value(Wire::Data).toObject().value(Wire::Entries).toArray()) {
            ranks.push_back(entry.toObject().value(Wire::Rank).toInt());
        }
        return ranks;
    }
};

}  // namespace

TEST_F(LeaderboardTest, PagesListRankedPlayersBestFirstAndAroundMeStartsOnAPageBoundary) {
    std::vector<std::unique_ptr<WireClient>> players;
    for (int i = 0; i < 7; ++i) {
        players.push_back(Player(QString("player%1").arg(i)));
        // Player i has Elo 1500 + 10 i; player 6 has too few ranked games for a rank.
        server->Database().SetRating(players.back()->playerId, 1500 + 10 * i, i == 6 ? 9 : 10);
    }
    auto& reader = *players[0];
    EXPECT_EQ(reader.Request({{Wire::Operation, Wire::OpLeaderboardSize}})
                  .value(Wire::Data)
                  .toObject()
                  .value(Wire::Size),
              6);
    const auto page = reader.Request(
        {{Wire::Operation, Wire::OpLeaderboardPage}, {Wire::Offset, 2}, {Wire::EntryCount, 3}});
    EXPECT_EQ(Ranks(page), (std::vector<int>{3, 4, 5}));
    const auto first = page.value(Wire::Data).toObject().value(Wire::Entries).toArray().first().toObject();
    EXPECT_EQ(first.value(Wire::Elo).toInt(), 1530);

    // Player 0 is ranked 6th: with pages of 4 the page around him is ranks 5 and 6.
    const auto around =
        reader.Request({{Wire::Operation, Wire::OpLeaderboardAroundMe}, {Wire::EntryCount, 4}});
    EXPECT_EQ(Ranks(around), (std::vector<int>{5, 6}));
    const auto elo = reader.Request({{Wire::Operation, Wire::OpGetPlayerElo}})
                         .value(Wire::Data)
                         .toObject()
                         .value(Wire::EloInfo)
                         .toObject();
    EXPECT_EQ(elo.value(Wire::Rank).toInt(), 6);

    // Not yet ranked: no rank, an empty page around him, and the games still to play.
    auto& newcomer = *players[6];
    EXPECT_TRUE(
        Ranks(newcomer.Request({{Wire::Operation, Wire::OpLeaderboardAroundMe}, {Wire::EntryCount, 4}}))
            .empty());
    const auto info = newcomer.Request({{Wire::Operation, Wire::OpGetPlayerElo}})
                          .value(Wire::Data)
                          .toObject()
                          .value(Wire::EloInfo)
                          .toObject();
    EXPECT_EQ(info.value(Wire::Rank).toInt(), -1);
    EXPECT_EQ(info.value(Wire::RemainingGames).toInt(), 1);

    // Bad pages and unknown boards are refused.
    EXPECT_TRUE(reader.Request({{Wire::Operation, Wire::OpLeaderboardPage}, {Wire::EntryCount, 0}})
                    .contains(Wire::Error));
    EXPECT_TRUE(reader
                    .Request({{Wire::Operation, Wire::OpLeaderboardPage},
                              {Wire::EntryCount, 5},
                              {Wire::LeaderboardShortCode, "other"}})
                    .contains(Wire::Error));
}
