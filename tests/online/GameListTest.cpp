// What the in-match list offers: never the match on screen, the player's own turns first, saves
// oldest at the top, and nothing it cannot deal.
#include <gtest/gtest.h>

#include "match/online/GameList.h"

using namespace Tav;

namespace {

// Builds games and saves in memory, with no server, and checks which of them the two list
// functions return and in what order. For online games, the match on screen is dropped by its id,
// and so is a game without a seat for the player. The rest are sorted by whose turn it is, then by
// the later limit, then by id. Saves are sorted by modification date, with the one being played
// left out by its path.
Online::AsynchGame Running(const std::string& id, int activeSeat, std::int64_t limitDateMs) {
    Online::AsynchGame game;
    game.id = id;
    game.state = Online::AsyncGameState::RUNNING;
    game.me = 0;
    game.currentPlayer = activeSeat;
    game.activePlayer = activeSeat;
    game.limitDateMs = limitDateMs;
    game.data.randomSeed = 5;
    for (const char* name : {"annie", "benny"}) {
        Online::AsyncGamePlayer player;
        player.id = std::string("id-") + name;
        player.displayName = name;
        player.state = Online::AsyncGamePlayer::State::JOINED;
        game.data.orderedPlayers.push_back(player);
    }
    game.data.orderedPlayers[1].localId = 1;
    return game;
}

std::vector<std::string> Ids(const std::vector<Match::OnlineGameEntry>& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        ids.push_back(entry.game.id);
    }
    return ids;
}

TEST(GameList, PlayersOwnTurnsComeFirstThenTheLatestLimit) {
    auto undealable = Running("broken", 0, 9000);
    undealable.me.reset();  // no seat for this player: nothing to open
    // The two games to be dropped are both the player's own turn, with limits of 9999 and 9000.
    // Either would come before "mine-late" at 5000 if it slipped through.
    const std::vector<Online::AsynchGame> running = {
        Running("theirs-soon", 1, 1000), Running("mine-soon", 0, 1000),  Running("on-screen", 0, 9999),
        Running("theirs-late", 1, 8000), Running("mine-late", 0, 5000),  undealable,
        Running("mine-tie-b", 0, 3000),  Running("mine-tie-a", 0, 3000),
    };
    const auto entries = Match::OnlineGamesToSwitchTo(running, "on-screen");
    // The turn outweighs the limit: "mine-soon" at 1000 comes before "theirs-late" at 8000. The
    // two ties at 3000 were passed in as b, a and come out as a, b, so the id decides.
    EXPECT_EQ(Ids(entries), (std::vector<std::string>{"mine-late", "mine-tie-a", "mine-tie-b", "mine-soon",
                                                      "theirs-late", "theirs-soon"}));
    ASSERT_FALSE(entries.empty());
    // The record opens the match as the player's seat against an online one.
    const auto& record = entries.front().record;
    EXPECT_TRUE(record.isOnline);
    // An online record carries the game's id where a local one has the path of its save.
    EXPECT_EQ(record.savePath, "mine-late");
    ASSERT_EQ(record.playerInstanceList.size(), 2u);
    EXPECT_EQ(record.playerInstanceList[0].playerType, Rules::PlayerType::Human);
    EXPECT_EQ(record.playerInstanceList[1].playerType, Rules::PlayerType::Online);
}

TEST(GameList, SavesReadOldestFirstWithoutTheOneBeingPlayed) {
    using namespace std::chrono;
    const auto at = [](int minutes) { return system_clock::time_point(minutes * 1min + 600min); };
    std::vector<Rules::GameInstance> saves(4);
    // The dates arrive as 10, 0, 5 and 7 minutes. "Now" at 7 would stand between Save1005 and
    // Save1010, so the three results also show that it was taken out.
    const std::pair<const char*, int> files[] = {
        {"Save1010", 10}, {"Save1000", 0}, {"Save1005", 5}, {"Now", 7}};
    for (std::size_t i = 0; i < saves.size(); ++i) {
        saves[i].savePath = files[i].first;
        saves[i].lastModDate = at(files[i].second);
    }
    const auto shown = Match::LocalGamesToSwitchTo(saves, "Now");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].savePath, "Save1000");
    EXPECT_EQ(shown[1].savePath, "Save1005");
    EXPECT_EQ(shown[2].savePath, "Save1010");
}

}  // namespace
