// Challenge records from the server's shapes; one bad record never takes a list down.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "online/AsyncGame.h"

using namespace Tav::Online;

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a test's JSON shows up
// as a refused record or a missing field.
QJsonObject Json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Seats follow the order of local_ids: p1 is seat 0, p2 seat 1 and BOT seat 2. Names stand apart
// from the seats, in the accepted list, and are matched by id.
constexpr char kRunning[] = R"({
  "challenge_id": "c1", "state": "RUNNING", "nextPlayer": "p2", "endDate": 5000,
  "challenger": {"id": "p1", "name": "Ann"},
  "accepted": [{"id": "p1", "name": "Ann"}, {"id": "p2", "name": "Ben"}],
  "challenged": [],
  "scriptData": {"challenge_data": {
    "player_count": 3, "bot_count": 1, "current_player_localId": 1, "player_available_time": 3600,
    "is_ranked": 1, "snapshot": "0,0,1/", "local_ids": ["p1", "p2", "BOT"], "players_timers": [10, 20, 3600],
    "players_elos": [1500, 1600, 1500], "expired_ids": ["p1"], "metadata": {"scores": [1, 2, 0]},
    "custom_meta": {"NamedStringProperties": {"config": "header$"}}}}})";

}  // namespace

TEST(AsyncGameTest, ReadsSeatsClocksScoresAndWhoIsWho) {
    const auto game = AsynchGame::FromChallenge(Json(kRunning), "p2");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->data.playerNum, 3);
    // The record counts in seconds and the game in minutes: 3600 / 60 = 60.
    EXPECT_EQ(game->data.maxPlayerGameTimeInMinutes, 60);
    ASSERT_EQ(game->data.orderedPlayers.size(), 3u);
    EXPECT_TRUE(game->data.orderedPlayers[2].IsBot());
    EXPECT_EQ(game->data.orderedPlayers[1].displayName, "Ben");
    EXPECT_TRUE(game->data.orderedPlayers[0].isExpired);
    EXPECT_EQ(game->data.timers, (std::vector<int>{10, 20, 3600}));
    EXPECT_EQ(game->data.metaScores, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(game->data.customMeta.namedStringProperties.at("config"), "header$");
    // The reader was passed in as "p2", which stands at index 1 of local_ids.
    EXPECT_EQ(game->me, 1);
    EXPECT_EQ(game->activePlayer, 1);
    EXPECT_EQ(game->currentPlayer, 1);
}

TEST(AsyncGameTest, RecordsWithoutSeatsOrClocksAreRefused) {
    // Each record lacks something needed: first all of challenge_data, then the clocks, then the
    // seats.
    EXPECT_FALSE(AsynchGame::FromChallenge(Json(R"({"challenge_id":"c1","scriptData":{}})"), "p1"));
    EXPECT_FALSE(AsynchGame::FromChallenge(
        Json(R"({"challenge_id":"c1","scriptData":{"challenge_data":{"local_ids":["p1"]}}})"), "p1"));
    EXPECT_FALSE(AsynchGame::CreatePartial("c1", "p1", Json(R"({"players_timers":[1]})"), "p1"));
}

TEST(AsyncGameTest, ScoresAreOnePerSeatWhateverTheListHolds) {
    // Both records have two seats. A short list is filled up with zeros, so [4] reads as 4, 0; a
    // long one is cut, so [4, 5, 6] reads as 4, 5.
    const struct {
        const char* scores;
        std::vector<int> read;
    } cases[] = {{"[4]", {4, 0}}, {"[4, 5, 6]", {4, 5}}, {"[]", {0, 0}}};
    for (const auto& each : cases) {
        const std::string text =
            std::string(
                R"({"player_count": 2, "local_ids": ["p1", "p2"], "players_timers": [1, 1], "metadata": {"scores": )") +
            each.scores + "}}";
        const auto game = AsynchGame::CreatePartial("c1", "p1", Json(text.c_str()), "p1");
        ASSERT_TRUE(game && game->data.metaScores) << each.scores;
        EXPECT_EQ(*game->data.metaScores, each.read) << each.scores;
    }
}

// Avatar codes come from the backend and from other players: only the decimal index of an
// avatar that exists is taken.
TEST(AsyncGameTest, OnlyAnIndexOfAnExistingAvatarIsTaken) {
    // 29 is taken and 30 is not, which pins the upper limit. "7a" shows that a number followed by
    // other characters is refused whole, not read as 7, and the last code is too large for a
    // 32-bit int.
    const struct {
        const char* code;
        std::optional<int> index;
    } cases[] = {
        {"0", 0},
        {"17", 17},
        {"29", 29},
        {"30", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"7a", std::nullopt},
        {"0x1f", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChosenAvatar(c.code), c.index) << c.code;
    }
}
