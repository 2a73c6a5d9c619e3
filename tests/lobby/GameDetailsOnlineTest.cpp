// What the online game details offer, worked out from the challenge: the one action that fits
// the player's place in the game, found by id, and the seats as they are shown.
#include <gtest/gtest.h>

#include "LobbyFixtures.h"
#include "lobby/GameDetailsOnline.h"

using namespace Tav;
using namespace Tav::Testing;
using Lobby::DetailsAction;
using Online::AsyncGamePlayer;
using Online::AsyncGameState;
using State = Online::AsyncGamePlayer::State;

namespace {
// The id of the player looking at the details. It differs from the display name "Me", so a lookup
// by name instead of id would show up in the cases below.
constexpr char kMe[] = "me-id";
}

// Read together, the cases give these rules: an invited player may accept; a seated one gets Play,
// enabled once the game is running or complete; anyone else may join while a seat is open and
// otherwise gets no action. Withdrawing is offered only to a seated player in a running game.
TEST(GameDetailsOnlineTest, TheActionFitsThePlayersPlaceInTheGame) {
    struct Case {
        // Printed with each failed check, as the loop would otherwise not tell which case went
        // wrong.
        const char* what;
        AsyncGameState state;
        std::vector<AsyncGamePlayer> players;
        DetailsAction action;
        bool enabled;
        bool withdraw;
    };
    // The two cases with a namesake use "Me" under another id: with an open seat the result is
    // Join, in a full game None. Matching by name would give Play in both.
    const Case cases[] = {
        {"invited",
         AsyncGameState::INVITE_IN,
         {Player("a", "Ann", State::OWNER), Player(kMe, "Me", State::INVITED)},
         DetailsAction::Accept,
         true,
         false},
        {"seated, another still invited",
         AsyncGameState::INVITE_OUT,
         {Player(kMe, "Me", State::OWNER), Player("b", "Ben", State::INVITED)},
         DetailsAction::Play,
         false,
         false},
        {"seated, a seat still open",
         AsyncGameState::WAITING,
         {Player(kMe, "Me", State::OWNER), OpenSeat()},
         DetailsAction::Play,
         false,
         false},
        {"seated in a full running game",
         AsyncGameState::RUNNING,
         {Player("a", "Ann"), Player(kMe, "Me")},
         DetailsAction::Play,
         true,
         true},
        {"seated in a finished game",
         AsyncGameState::COMPLETE,
         {Player("a", "Ann"), Player(kMe, "Me")},
         DetailsAction::Play,
         true,
         false},
        {"someone else's game with an open seat",
         AsyncGameState::AVAILABLE,
         {Player("a", "Ann", State::OWNER), OpenSeat()},
         DetailsAction::Join,
         true,
         false},
        {"a namesake holds the seat",
         AsyncGameState::AVAILABLE,
         {Player("a", "Me", State::OWNER), OpenSeat()},
         DetailsAction::Join,
         true,
         false},
        {"no seat in a full game",
         AsyncGameState::RUNNING,
         {Player("a", "Ann"), Player("b", "Me")},
         DetailsAction::None,
         false,
         false},
        {"no seat, the others only invited",
         AsyncGameState::AVAILABLE,
         {Player("a", "Ann", State::OWNER), Player("b", "Ben", State::INVITED)},
         DetailsAction::None,
         false,
         false},
    };
    for (const Case& test : cases) {
        ChallengeSketch sketch{"g", test.state, test.players};
        const auto view = Lobby::BuildDetails(sketch.Make(), kMe);
        // Ends the whole test, since the lines below dereference the view; the EXPECT checks let
        // the remaining cases run on.
        ASSERT_TRUE(view) << test.what;
        EXPECT_EQ(view->action, test.action) << test.what;
        EXPECT_EQ(view->actionEnabled, test.enabled) << test.what;
        EXPECT_EQ(view->canWithdraw, test.withdraw) << test.what;
    }
}

// Open seats and computers read as text keys, an invited player as awaited with no score yet,
// avatars only from codes that name a picture; players' scores from the challenge.
TEST(GameDetailsOnlineTest, SeatsShowNamesAvatarsAndScores) {
    // The last argument of Player is the avatar code: "12" must come out as picture 12, while "-3"
    // names none and must come out as 0.
    ChallengeSketch sketch{"g",
                           AsyncGameState::RUNNING,
                           {Player(kMe, "Me", State::OWNER, "12"), Player("b", "Ben", State::INVITED, "3"),
                            Player(Wire::BotId, "", State::BOT), Player("d", "Dee", State::JOINED, "-3")}};
    auto game = sketch.Make();
    // One score per seat, in seat order. The invited player in seat 1 has a 9 here but must show
    // 0, which proves that the invitation decides and not the stored number.
    game.data.metaScores = std::vector<int>{14, 9, 21, 5};
    const auto view = Lobby::BuildDetails(game, kMe);
    ASSERT_TRUE(view);
    // Guards the indexing below, which would read past the end of a shorter list.
    ASSERT_EQ(view->seats.size(), 4u);
    const auto& seats = view->seats;
    EXPECT_TRUE(seats[0].me);
    EXPECT_EQ(seats[0].avatar, 12);
    EXPECT_EQ(seats[0].score, 14);
    EXPECT_TRUE(seats[1].invited);
    EXPECT_EQ(seats[1].name, "Ben");
    EXPECT_EQ(seats[1].score, 0);
    EXPECT_TRUE(seats[2].nameKey);
    // The computer was given an empty name, so the text must come from the key; nameKey marks it
    // as something to translate and not a player's name.
    EXPECT_EQ(seats[2].name, Lobby::kBotNameKey);
    EXPECT_EQ(seats[2].score, 21);
    EXPECT_FALSE(seats[3].nameKey);
    EXPECT_EQ(seats[3].avatar, 0) << "a code that names no picture shows the seat's own";
    EXPECT_EQ(seats[3].score, 5);
}

TEST(GameDetailsOnlineTest, AChallengeWithoutAConfigurationHasNoDetails) {
    ChallengeSketch sketch{"g", AsyncGameState::RUNNING, {Player(kMe, "Me"), Player("b", "Ben")}};
    // Only the configuration is taken away. With it, the same two players in a running game would
    // get an enabled Play, as in the first test, so the empty result has no other cause.
    sketch.config = "";
    EXPECT_FALSE(Lobby::BuildDetails(sketch.Make(), kMe));
}
