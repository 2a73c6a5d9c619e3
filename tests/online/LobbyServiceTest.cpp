// The lobby lists from the real server, in one sequential fetch.
#include "ClientFixture.h"
#include "online/LobbyGamesService.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Creates, joins, declines and leaves games through signed-in clients, then reads the lists that a
// LobbyGamesService holds for one of them. The lists are filled by FetchData, which ends in its
// first callback when it completes and in its second when it aborts, or by a message that arrives
// between fetches. They depend on the client the service was built with: one game is an outgoing
// invitation for its creator and an incoming one for the invited player. Each change is awaited
// before a fetch starts, so the fetch sees its result.
class LobbyServiceTest : public ClientFixture {};

// Waits for the creation and returns the new game's id, or an empty string when no game came back.
// A failure is reported here but does not stop the calling test.
std::string CreateWith(Online::OnlineClient& client, int seats, std::vector<std::string> invites) {
    Online::NewGameConfig config;
    config.playerCount = seats;
    config.randomSeed = 3;
    std::string id;
    const auto error = ClientFixture::Await([&](auto done) {
        // The id is stored before done is called, because done ends the wait and the id is
        // returned right after it.
        client.CreateGame(config, invites, nullptr, [&, done](auto game, Online::MaybeError e) {
            id = game ? game->id : std::string();
            done(e);
        });
    });
    EXPECT_FALSE(error);
    return id;
}

}  // namespace

TEST_F(LobbyServiceTest, OneFetchFillsEveryListFromTheServer) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    // Ann's three-seat game still lacks players and waits, her second game hangs on Ben's answer,
    // and Ben's two-seat game is full once Ann joins it and therefore runs.
    const auto waiting = CreateWith(*ann, 3, {});
    const auto invitingBen = CreateWith(*ann, 2, {ben->PlayerId()});
    const auto open = CreateWith(*ben, 2, {});
    ASSERT_FALSE(Await([&](auto done) { ann->JoinChallenge(open, [done](auto, auto e) { done(e); }); }));

    Online::LobbyGamesService lobby(*ann);
    bool completed = false;
    lobby.FetchData([&] { completed = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return completed; }));
    ASSERT_EQ(lobby.WaitingList().size(), 1u);
    EXPECT_EQ(lobby.WaitingList()[0].id, waiting);
    ASSERT_EQ(lobby.InvitesOutList().size(), 1u);
    EXPECT_EQ(lobby.InvitesOutList()[0].id, invitingBen);
    ASSERT_EQ(lobby.RunningList().size(), 1u);
    EXPECT_EQ(lobby.RunningList()[0].id, open);
    // Nothing is left for Ann to join: two of the games are her own, and she already plays in the
    // third.
    EXPECT_TRUE(lobby.AvailableList().empty());

    Online::LobbyGamesService benLobby(*ben);
    completed = false;
    benLobby.FetchData([&] { completed = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return completed; }));
    ASSERT_EQ(benLobby.InvitesList().size(), 1u);
    EXPECT_EQ(benLobby.InvitesList()[0].id, invitingBen);
    // Ben is offered Ann's open game only. The game he is invited to stays among his invitations
    // and is not listed here a second time.
    ASSERT_EQ(benLobby.AvailableList().size(), 1u);
    EXPECT_EQ(benLobby.AvailableList()[0].id, waiting);
}

TEST_F(LobbyServiceTest, AGameThePlayerLeftIsNoLongerAmongTheirRunningGames) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    const auto game = CreateWith(*ann, 2, {});
    // Ben takes the last of the two seats, so the game is running by the time he withdraws from
    // it.
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(game, [done](auto, auto e) { done(e); }); }));
    ASSERT_FALSE(Await([&](auto done) { ben->WithdrawChallenge(game, done); }));

    // Builds a new service for each player, so no list can carry over from an earlier fetch.
    const auto running = [&](Online::OnlineClient& client) {
        Online::LobbyGamesService lobby(client);
        bool completed = false;
        lobby.FetchData([&] { completed = true; }, {});
        EXPECT_TRUE(WaitUntil([&] { return completed; }));
        std::vector<std::string> ids;
        for (const auto& listed : lobby.RunningList()) {
            ids.push_back(listed.id);
        }
        return ids;
    };
    EXPECT_TRUE(running(*ben).empty()) << "the player who left";
    EXPECT_EQ(running(*ann), std::vector<std::string>{game}) << "the one who plays on";
}

TEST_F(LobbyServiceTest, AFailingQueryAbortsTheFetchAndKeepsTheLists) {
    auto ann = SignedIn("annie");
    Online::LobbyGamesService lobby(*ann);
    std::vector<Online::ErrorCode> errors;
    QObject::connect(&lobby, &Online::LobbyGamesService::FetchErrorOccurred,
                     [&](Online::OnlineError error) { errors.push_back(error.type); });
    bool aborted = false;
    // The logout comes before the fetch, so the fetch's queries are refused for want of a
    // signed-in player.
    ASSERT_FALSE(Await([&](auto done) { ann->Logout(done); }));
    lobby.FetchData({}, [&] { aborted = true; });
    ASSERT_TRUE(WaitUntil([&] { return aborted; }));
    // The comparison is with exactly one error, so a fetch that went on after the first failure
    // and reported one for each list would not pass.
    EXPECT_EQ(errors, (std::vector<Online::ErrorCode>{Online::ErrorCode::NOTAUTHENTICATED}));
}

TEST_F(LobbyServiceTest, ADeclinedInvitationEndsThePrivateGame) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    auto cid = SignedIn("cidny");
    const auto game = CreateWith(*ann, 2, {ben->PlayerId()});
    // Only the invited player may decline, and only once.
    const auto stranger = Await([&](auto done) { cid->DeclineInvite(game, done); });
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->type, Online::ErrorCode::NO_PENDING_FOUND);
    EXPECT_FALSE(Await([&](auto done) { ben->DeclineInvite(game, done); }));
    // The invitation is used up by the decline, so accepting it afterwards has to yield an error.
    EXPECT_TRUE(Await([&](auto done) { ben->AcceptInvite(game, [done](auto, auto e) { done(e); }); }));

    Online::LobbyGamesService lobby(*ann);
    bool completed = false;
    lobby.FetchData([&] { completed = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return completed; }));
    // The declined game must not stay with the invitations, nor turn into a game that waits for
    // somebody else.
    EXPECT_TRUE(lobby.InvitesOutList().empty());
    EXPECT_TRUE(lobby.WaitingList().empty());
}

// Between fetches, the messages of the lobby refresh the list they concern and say which.
TEST_F(LobbyServiceTest, AnInvitationThatArrivesRefreshesTheInvitesAndSaysSo) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    // No fetch is started on this service. It has to exist and be connected before the game is
    // created, or the invitation's message would reach nobody.
    Online::LobbyGamesService benLobby(*ben);
    std::vector<Online::AsyncGameState> refreshed;
    QObject::connect(&benLobby, &Online::LobbyGamesService::RefreshAvailable,
                     [&](Online::AsyncGameState state) { refreshed.push_back(state); });
    const auto game = CreateWith(*ann, 2, {ben->PlayerId()});
    ASSERT_TRUE(WaitUntil([&] { return !refreshed.empty(); })) << "the invitation refreshed nothing";
    EXPECT_EQ(refreshed.front(), Online::AsyncGameState::INVITE_IN);
    // The list is read without another wait, so it has to be filled by the time the signal goes
    // out.
    ASSERT_EQ(benLobby.InvitesList().size(), 1u);
    EXPECT_EQ(benLobby.InvitesList()[0].id, game);
}
