// The online lists: their order, what each tab holds, a challenge that cannot be shown, the rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "LobbyFixtures.h"
#include "lobby/GameDetailsOnline.h"
#include "lobby/OnlineGameLists.h"
#include "lobby/OnlineGameSlot.h"
#include "match/online/OnlineMatch.h"
#include "platform/Assets.h"
#include "widgets/Atlases.h"

using namespace Tav;
using namespace Tav::Testing;
using Online::AsyncGamePlayer;
using Online::AsyncGameState;

namespace {

constexpr char kMe[] = "me-id";
// A day in milliseconds, 86,400,000, the unit of limitDateMs. The LL makes the product 64 bits
// wide, so multiples of it do not overflow an int.
constexpr std::int64_t kDay = 24 * 3600 * 1000LL;

// Makes the game and the record that the lists keep beside it. ASSERT cannot be used in a function
// that returns a value, so a missing record is reported and an empty one takes its place, and the
// test goes on without reading an empty optional.
Lobby::OnlineGameInfo Info(const ChallengeSketch& sketch) {
    const auto game = sketch.Make();
    auto record = Lobby::GameRecordFor(game, kMe, Lobby::SeatNames::OpenSeat);
    EXPECT_TRUE(record.has_value()) << sketch.id;
    return {sketch.state, record.value_or(Rules::GameInstance{}), game};
}

// The signed-in player has seat 0 and Ben seat 1, so `myTurn` makes seat 0 or seat 1 the active
// one. The last 0 is the player's own seat.
ChallengeSketch Running(std::string id, std::int64_t limit, bool myTurn) {
    return {id, AsyncGameState::RUNNING, {Player(kMe, "Me"), Player("b", "Ben")}, limit, myTurn ? 0 : 1, 0};
}

// The second seat is open and no seat is active, whatever the state.
ChallengeSketch InState(std::string id, AsyncGameState state, std::int64_t limit) {
    return {id, state, {Player(kMe, "Me"), OpenSeat()}, limit, std::nullopt, 0};
}

std::vector<std::string> Ids(const std::vector<Lobby::OnlineGameInfo>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item.game.id);
    }
    return ids;
}

}  // namespace

// Every pair and triple of a mixed set: the order is strict (irreflexive, antisymmetric,
// transitive) and reads finished, my turn, their turn, waiting, inviting, open; later end first.
TEST(OnlineGameListTest, TheOrderIsStrictAndReadsAsTheTabsDo) {
    // "theirs-early" and "same-date-b" agree in state, turn and end date, so the order needs one
    // more criterion to keep them apart.
    const std::vector<Lobby::OnlineGameInfo> items = {
        Info(InState("open-1", AsyncGameState::AVAILABLE, 1 * kDay)),
        Info(InState("inviting", AsyncGameState::INVITE_OUT, 9 * kDay)),
        Info(InState("wait-1day", AsyncGameState::WAITING, 1 * kDay)),
        Info(InState("wait-2days", AsyncGameState::WAITING, 2 * kDay)),
        Info(InState("invited-in", AsyncGameState::INVITE_IN, 3 * kDay)),
        Info(Running("theirs-late", 8 * kDay, false)),
        Info(Running("mine-early", 1 * kDay, true)),
        Info(Running("theirs-early", 2 * kDay, false)),
        Info(Running("same-date-b", 2 * kDay, false)),
        Info(InState("done", AsyncGameState::COMPLETE, 0)),
        Info(InState("open-2", AsyncGameState::AVAILABLE, 5 * kDay)),
    };
    // The comparer needs the player's id to tell their turn from another's. Compare() gives a
    // signed result and the call operator a yes or no for std::sort; the loops check the first for
    // pairs and the second for triples.
    const Lobby::OnlineGameInfoComparer compare(kMe);
    for (const auto& a : items) {
        EXPECT_EQ(compare.Compare(a, a), 0) << a.game.id;
        for (const auto& b : items) {
            if (&a != &b) {
                EXPECT_NE(compare.Compare(a, b), 0) << a.game.id << " / " << b.game.id;
                // With equality ruled out just above, this leaves exactly one of the two items as
                // the earlier one.
                EXPECT_EQ(compare.Compare(a, b) < 0, compare.Compare(b, a) > 0)
                    << a.game.id << " / " << b.game.id;
            }
            // Eleven items give 1331 triples, few enough to try them all.
            for (const auto& c : items) {
                if (compare(a, b) && compare(b, c)) {
                    EXPECT_TRUE(compare(a, c)) << a.game.id << " < " << b.game.id << " < " << c.game.id;
                }
            }
        }
    }
    auto sorted = items;
    // Sorting comes after the checks because std::sort has undefined behaviour with an order that
    // is not strict.
    std::sort(sorted.begin(), sorted.end(), compare);
    // The group counts before the date: "mine-early" ends on day 1 and still precedes
    // "theirs-late" of day 8, and "inviting" comes after both waiting games although it ends last
    // of all. Within a group the later end leads, as with "open-2" of day 5 before "open-1" of day
    // 1. The invitation received closes the list.
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"done", "mine-early", "theirs-late", "same-date-b",
                                                     "theirs-early", "wait-2days", "wait-1day", "inviting",
                                                     "open-2", "open-1", "invited-in"}));
}

// One challenge without a configuration, or with one that does not read, or with fewer players
// than it has seats, is left out alone: every other game of its list still shows. A running
// game the player has left is not theirs to play any more.
TEST(OnlineGameListTest, AChallengeThatCannotBeShownIsLeftOutAlone) {
    // Gives an otherwise good challenge the configuration under test; an empty text leaves it
    // without one.
    const auto broken = [](std::string id, AsyncGameState state, std::string config) {
        auto sketch = InState(std::move(id), state, kDay);
        sketch.config = std::move(config);
        return sketch.Make();
    };
    Lobby::LobbyLists lists;
    lists.completed = {broken("c-bad", AsyncGameState::COMPLETE, ""),
                       InState("c-ok", AsyncGameState::COMPLETE, 1).Make()};
    auto left = Running("r-left", kDay, false).Make();
    // Seat 0 is the signed-in player's. The configuration of this game reads well, so the
    // withdrawal is the only reason to leave it out.
    left.expectedPlayers[0].hasWithdrawn = true;
    lists.running = {broken("r-bad", AsyncGameState::RUNNING, "not/a/header$"), left,
                     Running("r-ok", kDay, true).Make()};
    // The text describes three seats, but the challenge has only two players, so it reads and
    // still does not fit.
    lists.waiting = {broken("w-bad", AsyncGameState::WAITING, "4,4,4/a,b,c/0,0,0/0,0,0/0/0/0/7/3/0/1/0$"),
                     InState("w-ok", AsyncGameState::WAITING, kDay).Make()};
    lists.invitesOut = {broken("i-bad", AsyncGameState::INVITE_OUT, "")};
    lists.available = {broken("o-bad", AsyncGameState::AVAILABLE, ""),
                       InState("o-ok", AsyncGameState::AVAILABLE, kDay).Make()};
    lists.invites = {broken("in-bad", AsyncGameState::INVITE_IN, ""),
                     InState("in-ok", AsyncGameState::INVITE_IN, kDay).Make()};

    const auto mine = Lobby::BuildGameList(lists, kMe, false);
    // One game is left of each of the three lists, in the order finished, running, waiting. The
    // invitation sent had no configuration and adds no row.
    EXPECT_EQ(Ids(mine.items), (std::vector<std::string>{"c-ok", "r-ok", "w-ok"}));
    EXPECT_TRUE(mine.completedHeader && mine.runningHeader && mine.waitingHeader);
    EXPECT_FALSE(mine.noGames);
    // Invitations received are no rows of this tab but a number and the id of the first. The
    // broken one stands first in the list, so both values must pass over it.
    EXPECT_EQ(mine.invitations, 1);
    EXPECT_EQ(mine.firstInvitation, "in-ok");
    // The open games are counted on this tab too, although they are listed only on the other one.
    // Again the broken one does not count.
    EXPECT_EQ(mine.openCount, 1);

    const auto open = Lobby::BuildGameList(lists, kMe, true);
    EXPECT_EQ(Ids(open.items), (std::vector<std::string>{"o-ok"}));
    EXPECT_FALSE(open.noGames);
}

// What each tab says when it has little or nothing to list.
TEST(OnlineGameListTest, NotesHeadersAndCountersFollowTheLists) {
    Lobby::LobbyLists onlyFinished;
    onlyFinished.completed = {InState("c", AsyncGameState::COMPLETE, 1).Make()};
    const auto mine = Lobby::BuildGameList(onlyFinished, kMe, false);
    EXPECT_EQ(mine.items.size(), 1u);
    EXPECT_TRUE(mine.completedHeader);
    EXPECT_FALSE(mine.runningHeader || mine.waitingHeader);
    EXPECT_TRUE(mine.noGames) << "finished games alone leave the tab without games to play";
    EXPECT_EQ(mine.invitations, 0);
    EXPECT_TRUE(mine.firstInvitation.empty());

    // The same lists seen from the open tab: a finished game gives it neither a row nor a count.
    const auto open = Lobby::BuildGameList(onlyFinished, kMe, true);
    EXPECT_TRUE(open.items.empty());
    EXPECT_TRUE(open.noGames);
    EXPECT_EQ(open.openCount, 0);
}

// Seats are told apart by id and state, never by name: a person may call themselves "OPEN SLOT",
// a computer's text key, or the signed-in player's own name.
TEST(OnlineGameListTest, SeatsAreMatchedByIdAndStateNeverByName) {
    // The names are chosen to mislead: another person bears the name of a text key, the signed-in
    // player that of an open seat, and the computer has none. Only ids and states tell the four
    // seats apart.
    ChallengeSketch sketch{
        "g",
        AsyncGameState::WAITING,
        {Player("other", "AI_NAME_MEDIUM"), Player(kMe, "OPEN SLOT"), Player(Wire::BotId, ""), OpenSeat()}};
    const auto game = sketch.Make();
    const auto record = Lobby::GameRecordFor(game, kMe, Lobby::SeatNames::OpenSeat);
    ASSERT_TRUE(record);
    const auto& seats = record->playerInstanceList;
    ASSERT_EQ(seats.size(), 4u);
    EXPECT_EQ(seats[0].playerType, Rules::PlayerType::Online);
    EXPECT_EQ(seats[0].playerName, "AI_NAME_MEDIUM");
    EXPECT_EQ(seats[1].playerType, Rules::PlayerType::Human);
    EXPECT_EQ(seats[1].playerName, "OPEN SLOT");
    EXPECT_EQ(seats[2].playerName, Lobby::kBotNameKey);
    EXPECT_EQ(seats[3].playerName, Lobby::kOpenSlotKey);

    // Atlases without any picture are enough, since only names and flags are looked at here.
    const auto row = Lobby::OnlineGameSlot::Row({AsyncGameState::WAITING, *record, game}, Widgets::Atlases{});
    const auto rowSeats = row.value("seats").toList();
    ASSERT_EQ(rowSeats.size(), 4);
    // True where the name is a text key. It must stay false for the person called
    // "AI_NAME_MEDIUM", whose name is to be shown as it was typed.
    const std::vector<bool> keys = {false, false, true, true};
    const std::vector<bool> me = {false, true, false, false};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(rowSeats[seat].toMap().value("nameKey").toBool(), keys[static_cast<std::size_t>(seat)])
            << seat;
        EXPECT_EQ(rowSeats[seat].toMap().value("me").toBool(), me[static_cast<std::size_t>(seat)]) << seat;
        EXPECT_FALSE(rowSeats[seat].toMap().value("turn").toBool()) << "nobody moves in a waiting game";
    }
}

// A seat shows who plays it, in the row, the details and the match alike: a person by name and
// picture; a computer, from the start or since its player left the game or ran out of time, as
// the medium computer that plays it.
TEST(OnlineGameListTest, ASeatShowsWhoPlaysItInTheRowTheDetailsAndTheMatch) {
    // Ben's avatar code is "5" in all three variants. It shows through while he plays and must
    // give way to the computer's picture once he has left or run out of time.
    const auto flagged = [](bool withdrew, bool expired) {
        auto player = Player("b", "Ben", AsyncGamePlayer::State::JOINED, "5");
        player.hasWithdrawn = withdrew;
        player.isExpired = expired;
        return player;
    };
    struct Case {
        const char* what;
        AsyncGamePlayer player;
        std::string name;
        bool nameKey;
        int avatar;
    };
    const Case cases[] = {
        {"playing", flagged(false, false), "Ben", false, 5},
        {"withdrew", flagged(true, false), Lobby::kBotNameKey, true, Lobby::kBotAvatar},
        {"timed out", flagged(false, true), Lobby::kBotNameKey, true, Lobby::kBotAvatar},
        {"a computer from the start", Player(Wire::BotId, "BOT_1", AsyncGamePlayer::State::BOT),
         Lobby::kBotNameKey, true, Lobby::kBotAvatar},
    };
    for (const Case& test : cases) {
        for (const auto state : {AsyncGameState::RUNNING, AsyncGameState::COMPLETE}) {
            ChallengeSketch sketch{"g", state, {Player(kMe, "Me"), test.player}, kDay, 0, 0};
            auto game = sketch.Make();
            // Make() fills only the expected players. The ordered list gets the same seats, so
            // seat 1 is the tested player whichever of the two is read.
            game.data.orderedPlayers = game.expectedPlayers;
            const auto record = Lobby::GameRecordFor(game, kMe, Lobby::SeatNames::Display);
            ASSERT_TRUE(record) << test.what;
            const auto row = Lobby::OnlineGameSlot::Row({state, *record, game}, Widgets::Atlases{});
            // value(1) yields an empty value for a seat that is missing, so a short list fails the
            // name check below instead of being read past its end.
            const auto seat = row.value("seats").toList().value(1).toMap();
            EXPECT_EQ(seat.value("name").toString().toStdString(), test.name) << test.what;
            EXPECT_EQ(seat.value("nameKey").toBool(), test.nameKey) << test.what;
            EXPECT_EQ(record->playerInstanceList[1].avatarIndex, test.avatar) << test.what;

            // The row, the details and the match are three separate ways from the same challenge
            // to its seats. Checking them against one expected case keeps them from drifting
            // apart.
            const auto details = Lobby::BuildDetails(game, kMe);
            ASSERT_TRUE(details) << test.what;
            EXPECT_EQ(details->seats[1].name, test.name) << test.what;
            EXPECT_EQ(details->seats[1].nameKey, test.nameKey) << test.what;
            EXPECT_EQ(details->seats[1].avatar, test.avatar) << test.what;
            EXPECT_FALSE(details->seats[1].me) << test.what;

            const auto match = Match::GameFromChallenge(game);
            ASSERT_TRUE(match) << test.what;
            EXPECT_EQ(match->playerInstanceList[1].playerName, test.name) << test.what;
            EXPECT_EQ(match->playerInstanceList[1].avatarIndex, test.avatar) << test.what;
            EXPECT_EQ(match->playerInstanceList[0].playerName, "Me") << test.what;
        }
    }
}

// Avatar codes come from other players: only the number of a picture one can choose counts.
TEST(OnlineGameListTest, AvatarCodesAreChecked) {
    // A refused code gives 0, the same as the valid code "0". 29 is the highest number taken, so
    // 30 already falls back, as do a sign, an exponent and a number too long for an int.
    const std::pair<const char*, int> cases[] = {
        {"7", 7},  {"29", 29}, {"0", 0}, {"30", 0},
        {"-2", 0}, {"1e3", 0}, {"", 0},  {"99999999999999999999", 0},
        {"x", 0},
    };
    for (const auto& [code, avatar] : cases) {
        EXPECT_EQ(Lobby::AvatarFromCode(code), avatar) << '"' << code << '"';
    }
}

// The row: the turn marker on the seat to move of a running game only, the ranked badge, and
// the powers' pictures with the divider only when both are in play.
TEST(OnlineGameListTest, ARowShowsTurnRankAndPowers) {
    // Real atlases are loaded here, because the row names its pictures and the checks ask whether
    // those names are empty.
    Platform::Assets assets;
    const auto atlases = Widgets::Atlases::Load(assets);
    struct Case {
        AsyncGameState state;
        int dragons, spirit;
        bool ranked;
        std::vector<bool> turn;
        bool dragonShown, spiritShown, divider;
    };
    const Case cases[] = {
        {AsyncGameState::RUNNING, 0, 0, true, {false, true}, false, false, false},
        {AsyncGameState::RUNNING, 4, 0, false, {false, true}, true, false, false},
        {AsyncGameState::WAITING, 0, 2, false, {false, false}, false, true, false},
        {AsyncGameState::COMPLETE, 4, 2, true, {false, false}, true, true, true},
    };
    for (const Case& test : cases) {
        auto sketch = Running("g", kDay, false);
        // The state is replaced after Running() has made seat 1 the active one. The waiting and
        // the finished game therefore still carry an active seat, and the missing marker is owed
        // to the state alone.
        sketch.state = test.state;
        sketch.dragons = test.dragons;
        sketch.spirit = test.spirit;
        sketch.ranked = test.ranked;
        const auto game = sketch.Make();
        const auto record = Lobby::GameRecordFor(game, kMe, Lobby::SeatNames::Display);
        ASSERT_TRUE(record);
        const auto row = Lobby::OnlineGameSlot::Row({test.state, *record, game}, atlases);
        const auto seats = row.value("seats").toList();
        ASSERT_EQ(seats.size(), 2);
        for (int seat = 0; seat < 2; ++seat) {
            EXPECT_EQ(seats[seat].toMap().value("turn").toBool(), test.turn[static_cast<std::size_t>(seat)]);
        }
        EXPECT_EQ(row.value("ranked").toBool(), test.ranked);
        EXPECT_EQ(!row.value("dragon").toString().isEmpty(), test.dragonShown);
        EXPECT_EQ(!row.value("spirit").toString().isEmpty(), test.spiritShown);
        EXPECT_EQ(row.value("divider").toBool(), test.divider);
        // This picture does not depend on the powers, so it is expected in all four cases.
        EXPECT_FALSE(row.value("castle").toString().isEmpty());
    }
}
