// The leaderboard screen's data from the real server: the player's page first, then any page.
#include "ClientFixture.h"
#include "online/LeaderboardService.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class LeaderboardServiceTest : public ClientFixture {};

}  // namespace

TEST_F(LeaderboardServiceTest, OpensOnThePlayersOwnPageAndTurnsWholePages) {
    constexpr int kPlayers = Online::LeaderboardService::kPageSize + 5;
    std::vector<std::unique_ptr<WireClient>> others;
    for (int i = 0; i < kPlayers; ++i) {
        others.push_back(Player(QString("rank%1").arg(i, 2, 10, QChar('0'))));
        server->Database().SetRating(others.back()->playerId, 2000 - i, 10);
    }
    auto me = SignedIn("myself");
    server->Database().SetRating(me->PlayerId(), 1000, 10);  // last of all: page 2

    Online::LeaderboardService board(*me);
    bool done = false;
    board.FetchData([&] { done = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(board.PlayerInfo().rank, kPlayers + 1);
    EXPECT_EQ(board.Size(), kPlayers + 1);
    EXPECT_EQ(board.PageIndex(), 1);
    ASSERT_FALSE(board.Entries().empty());
    EXPECT_EQ(board.Entries().back().id, me->PlayerId());
    EXPECT_EQ(board.Entries().front().rank, Online::LeaderboardService::kPageSize + 1);

    done = false;
    ASSERT_TRUE(board.ShowPage(0, [&] { done = true; }, {}));
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(board.Entries().size(), static_cast<std::size_t>(Online::LeaderboardService::kPageSize));
    EXPECT_EQ(board.Entries().front().rank, 1);
    EXPECT_FALSE(board.ShowPage(2, {}, {}));

    // A fetch while the board is shown (after a friend request) keeps its page; opening the board
    // again starts on the player's own page, not on the page last shown.
    done = false;
    board.FetchData([&] { done = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(board.PageIndex(), 0);
    done = false;
    board.OpenAtOwnPage();
    board.FetchData([&] { done = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(board.PageIndex(), 1);
    EXPECT_EQ(board.Entries().back().id, me->PlayerId());
    done = false;
    ASSERT_TRUE(board.ShowPage(0, [&] { done = true; }, {}));
    ASSERT_TRUE(WaitUntil([&] { return done; }));

    // A page that cannot be fetched leaves the shown page and its rows together.
    server.reset();
    bool aborted = false;
    ASSERT_TRUE(board.ShowPage(1, {}, [&] { aborted = true; }));
    ASSERT_TRUE(WaitUntil([&] { return aborted; }));
    EXPECT_EQ(board.PageIndex(), 0);
    EXPECT_EQ(board.Entries().front().rank, 1);
}
