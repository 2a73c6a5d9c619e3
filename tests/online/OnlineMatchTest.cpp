// One online match bound to a match controller without a screen, against the real server: the
// clocks follow the challenge, a seat whose player leaves is played and shown as the computer, a
// failed catch-up opens the match's pop-up, and leaving waits for the last move to reach the server.
#include <QThread>

#include "ClientFixture.h"
#include "MatchRig.h"
#include "RulesFixture.h"
#include "match/online/OnlineMatch.h"
#include "rules/TavRules.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Opens a game record in a MatchRig, binds an OnlineMatch to its controller, view and data, and
// steps frames and socket events together until the expected result shows. Causes queued on the
// controller go to the server through the match's exchange, whose SendInFlight and ServerCount
// tell how far they got. What the match reports to the screen is collected in rig.view as clocks,
// seats and problems. The controller's game is started before the match, and the match has to
// catch up with the server before a test relies on it.
constexpr int kSeed = 29;

class OnlineMatchTest : public ClientFixture {
  protected:
    // Reopening is only counted, so a test can assert that the match never asked for it. The first
    // argument of schedule is ignored: each action runs after 10 ms, whatever delay was wanted.
    // The timer fires only while events are processed, which Until and Await do.
    Match::OnlineMatch::Hooks Hooks() {
        Match::OnlineMatch::Hooks hooks;
        hooks.reopen = [this] { ++reopens; };
        hooks.schedule = [](auto, std::function<void()> action) {
            QTimer::singleShot(std::chrono::milliseconds(10), std::move(action));
        };
        return hooks;
    }

    // Steps the rig and the sockets together until `done` holds; the computer thinks in real time.
    static bool Until(Match::Testing::MatchRig& rig, const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The limit is real time, not a number of frames.
        while (!done()) {
            if (timer.elapsed() > kWaitMs) {
                return false;
            }
            rig.StepFrames(1);
            // Delivers the server's replies and the timers of Hooks; stepping the rig alone would
            // not bring them in.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            QThread::msleep(1);
        }
        return true;
    }

    // A screenless match of `record` bound to the server for `client`, once it has caught up.
    struct BoundMatch {
        // Members are destroyed in reverse order, so the match goes before the rig whose
        // controller, view and data it was built with. Keep the rig declared first.
        Match::Testing::MatchRig rig;
        std::unique_ptr<Match::OnlineMatch> match;
    };
    std::unique_ptr<BoundMatch> BindAndCatchUp(Online::OnlineClient& client,
                                               const Rules::GameInstance& record) {
        auto bound = std::make_unique<BoundMatch>();
        // With the computer switched off, the causes in the save list are those the test queues,
        // which keeps its counts exact.
        bound->rig.computerPlayers = false;
        bound->rig.Open(record);
        bound->rig.controller->TriggerGameStart();
        bound->match = std::make_unique<Match::OnlineMatch>(client, *bound->rig.controller, bound->rig.view,
                                                            *bound->rig.data, Hooks());
        bound->match->Start();
        // The first clock shown is the sign that the match has caught up. If none comes, the
        // failure is recorded and the half-ready match is still returned.
        EXPECT_TRUE(Until(bound->rig, [&] { return !bound->rig.view.clocks.empty(); })) << "the catch-up";
        return bound;
    }

    // A running two-seat game that `owner` began and `joiner` joined, as `owner` fetches it.
    Online::AsynchGame RunningGame(Online::OnlineClient& owner, Online::OnlineClient& joiner) {
        Online::NewGameConfig config;
        config.randomSeed = kSeed;
        // Seat 0 is the owner's, so the owner can move as soon as the match is bound.
        config.startingPlayer = 0;
        return StartedGame(owner, joiner, config).value_or(Online::AsynchGame{});
    }

    // The number of causes the server holds for `id`.
    std::size_t Stored(Online::OnlineClient& reader, const std::string& id) {
        std::size_t count = 0;
        EXPECT_FALSE(Await([&](auto done) {
            reader.GetChallenge(id, [&, done](auto fetched, Online::MaybeError error) {
                // The snapshot holds the causes as text. Parsing it gives a number that can be
                // compared with the size of the local save list.
                count = fetched ? Rules::MatchText::StringToCauses(fetched->data.snapshot).size() : 0;
                done(error);
            });
        }));
        return count;
    }

    int reopens = 0;
};

}  // namespace

TEST_F(OnlineMatchTest, ClocksFollowTheChallengeAndASeatWhosePlayerLeavesIsPlayedAndShownAsTheComputer) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    Online::NewGameConfig config;
    config.randomSeed = kSeed;
    std::optional<Online::AsynchGame> game;
    ASSERT_FALSE(Await([&](auto done) {
        ann->CreateGame(config, {}, nullptr, [done](auto, Online::MaybeError error) { done(error); });
    }));
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        // Ann has created one game, so the first waiting game is the one Ben should join. An empty
        // list gives an empty id, and the join then fails the test.
        ann->GetMyWaitingGamesList([&, done](auto waiting, auto, Online::MaybeError error) {
            id = waiting.empty() ? std::string() : waiting.front().id;
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    ASSERT_FALSE(Await([&](auto done) {
        // Fetched only after Ben has joined, so that the record made from it has a player in both
        // seats.
        ann->GetChallenge(id, [&, done](auto fetched, Online::MaybeError error) {
            game = fetched;
            done(error);
        });
    }));
    ASSERT_TRUE(game);
    const auto record = Match::GameFromChallenge(*game);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerInstanceList[0].playerType, Rules::PlayerType::Human);
    EXPECT_EQ(record->playerInstanceList[1].playerType, Rules::PlayerType::Online);

    Match::Testing::MatchRig rig;
    // The rig's computer players are left as they are, unlike in BindAndCatchUp, because the
    // computer has to take over Ben's seat later.
    rig.Open(*record);
    rig.controller->TriggerGameStart();
    Match::OnlineMatch match(*ann, *rig.controller, rig.view, *rig.data, Hooks());
    match.Start();
    ASSERT_TRUE(Until(rig, [&] { return rig.view.clocks.size() >= 2; }));
    const int toMove = rig.Live().ActivePlayer();
    for (const auto& shown : rig.view.clocks) {
        // Only the clock of the seat to move runs: with seat 0 to move, seat 0 is not paused and
        // seat 1 is.
        EXPECT_EQ(shown.paused, shown.seat != toMove) << "seat " << shown.seat;
        EXPECT_EQ(shown.seconds, config.maxPlayerGameTimeInMinutes * 60);
        EXPECT_FALSE(shown.expired);
    }

    // Ben leaves; the next news hands his seat to this device, whose computer then plays it.
    ASSERT_FALSE(Await([&](auto done) { ben->WithdrawChallenge(id, done); }));
    // The condition also plays for Ann: on her turn it queues the first legal cause, but only once
    // the previous one has been answered. It holds when the save list has a cause from seat 1 and
    // the server's count equals the list's size, so the computer's move has also been stored and
    // not just made here.
    ASSERT_TRUE(Until(rig, [&] {
        if (rig.Live().ActivePlayer() == 0 && !match.Exchange().SendInFlight() && !rig.Live().IsOver()) {
            rig.controller->EnqueueCause(Rules::Testing::LegalCauses(*rig.controller->Rulebook()).front());
        }
        return std::any_of(rig.data->saveList.begin(), rig.data->saveList.end(),
                           [](const auto& cause) { return cause.playerId == 1; }) &&
               match.Exchange().ServerCount() == rig.data->saveList.size();
    })) << "the computer never played the seat that was left";
    const auto& taken = rig.data->CurrentGame().playerInstanceList[1];
    EXPECT_EQ(taken.playerType, Rules::PlayerType::AI_MEDIUM);
    // The open screen shows the computer as the lobby does, not Ben, and leaves Ann alone.
    EXPECT_EQ(taken.playerName, "AI_NAME_MEDIUM");
    EXPECT_EQ(taken.avatarIndex, -2);
    ASSERT_EQ(rig.view.seats.size(), 1u) << "the seat is shown anew once";
    EXPECT_EQ(rig.view.seats[0].seat, 1);
    EXPECT_EQ(rig.view.seats[0].player.playerName, taken.playerName);
    EXPECT_EQ(rig.view.seats[0].player.avatarIndex, taken.avatarIndex);
    EXPECT_NE(rig.data->CurrentGame().playerInstanceList[0].playerName, "AI_NAME_MEDIUM");
    // The view keeps every clock it was shown, and the early ones for seat 1 were not expired.
    // Searching from the back finds the latest.
    const auto last = std::find_if(rig.view.clocks.rbegin(), rig.view.clocks.rend(),
                                   [](const auto& shown) { return shown.seat == 1; });
    ASSERT_NE(last, rig.view.clocks.rend());
    EXPECT_TRUE(last->expired) << "the clock of a seat that was left shows it";
    EXPECT_TRUE(rig.view.problems.empty());
    EXPECT_EQ(reopens, 0);
}

TEST_F(OnlineMatchTest, AChallengeThatCannotBeFetchedOpensThePopUpAndSendsNothingMore) {
    auto ann = SignedIn("annie");
    auto record = Match::Testing::MatchRig::Game(ConfigFor(2, kSeed),
                                                 {Rules::PlayerType::Human, Rules::PlayerType::Online});
    record.isOnline = true;
    // The server has no game with this id, so the first fetch of the match is bound to fail.
    record.savePath = "gone";
    Match::Testing::MatchRig rig;
    rig.computerPlayers = false;
    rig.Open(record);
    rig.controller->TriggerGameStart();
    Match::OnlineMatch match(*ann, *rig.controller, rig.view, *rig.data, Hooks());
    match.Start();
    ASSERT_TRUE(Until(rig, [&] { return !rig.view.problems.empty(); }));
    EXPECT_EQ(rig.view.problems[0].kind, Match::MatchProblemKind::OnlineError);
    EXPECT_EQ(rig.view.problems[0].detail, "ONLINE_ERROR_INVALID");
    EXPECT_TRUE(rig.view.problems[0].leavesMatch);
    // The controller still accepts the cause. In a working match the same call puts a send in
    // flight at once, as the next test asserts, so its absence here shows that the exchange has
    // stopped.
    rig.controller->EnqueueCause(Rules::Testing::LegalCauses(*rig.controller->Rulebook()).front());
    EXPECT_FALSE(match.Exchange().SendInFlight()) << "a cause went out after the match was left";
}

TEST_F(OnlineMatchTest, LeavingWaitsUntilTheServerHasTheMoveThroughADroppedConnection) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    const auto game = RunningGame(*ann, *ben);
    const auto record = Match::GameFromChallenge(game);
    ASSERT_TRUE(record);
    auto bound = BindAndCatchUp(*ann, *record);
    auto& rig = bound->rig;
    auto& match = *bound->match;

    int left = 0;
    // No frame is stepped before the check, so the callback has to run within this call.
    match.LeaveWhenSent([&] { ++left; });
    EXPECT_EQ(left, 1) << "with nothing out, leaving waits for nothing";

    // The move is on the wire when every connection drops, before the server has read it.
    rig.controller->EnqueueCause(Rules::Testing::LegalCauses(*rig.controller->Rulebook()).front());
    ASSERT_TRUE(match.Exchange().SendInFlight());
    // The port is read before the server is destroyed, because the new one has to listen where the
    // client tries to connect again.
    const quint16 port = server->Port();
    server.reset();
    match.LeaveWhenSent([&] { ++left; });
    EXPECT_TRUE(match.Leaving());
    // Adding 10 tells the callbacks apart. The count is 1 now and has to end at 2; it would be 11
    // if this callback had replaced the first, and 12 if both had run.
    match.LeaveWhenSent([&] { left += 10; });  // a second tap while waiting
    QElapsedTimer away;
    away.start();
    // The condition is merely that 1.5 seconds have passed. Until keeps frames and events going
    // meanwhile, so a leave that gave up on the lost move would show in the count.
    ASSERT_TRUE(Until(rig, [&] { return away.elapsed() > 1500; }));
    EXPECT_EQ(left, 1) << "left while the move was lost on the way";
    EXPECT_TRUE(match.Leaving());

    options.port = port;
    StartServer();
    ASSERT_TRUE(Until(rig, [&] { return left > 1; })) << "the leave never went on";
    EXPECT_EQ(left, 2);
    EXPECT_FALSE(match.Leaving());
    // Equal counts show that the move arrived and that sending it again did not store it twice.
    EXPECT_EQ(Stored(*ben, game.id), rig.data->saveList.size()) << "the server lacks the move";
    EXPECT_TRUE(rig.view.problems.empty());
    EXPECT_EQ(reopens, 0);
}

TEST_F(OnlineMatchTest, AMoveTheServerRefusesKeepsThePlayerInTheMatchAndSaysSo) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    // Benny's game: Annie is seat 1, but this device takes her for the seat to move.
    const auto game = RunningGame(*ben, *ann);
    auto fetched = game;
    fetched.me = 1;
    auto record = Match::GameFromChallenge(fetched);
    ASSERT_TRUE(record);
    // With me set to 1 the record has seat 1 as the human. The swap makes this device play seat 0,
    // whose turn it is, so the controller takes the cause while the server, which knows Annie as
    // seat 1, refuses it.
    std::swap(record->playerInstanceList[0].playerType, record->playerInstanceList[1].playerType);
    auto bound = BindAndCatchUp(*ann, *record);
    auto& rig = bound->rig;
    auto& match = *bound->match;

    rig.controller->EnqueueCause(Rules::Testing::LegalCauses(*rig.controller->Rulebook()).front());
    int left = 0;
    match.LeaveWhenSent([&] { ++left; });
    ASSERT_TRUE(match.Leaving());
    ASSERT_TRUE(Until(rig, [&] { return !rig.view.problems.empty(); })) << "the refusal is silent";
    EXPECT_EQ(rig.view.problems[0].detail, "ONLINE_ERROR_INVALID_ENTRY");
    EXPECT_TRUE(rig.view.problems[0].leavesMatch);
    // The refusal ends the pending leave without running its callback.
    EXPECT_FALSE(match.Leaving());
    // Two more frames and a round of events give a late callback the chance to run before the
    // count is checked.
    rig.StepFrames(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(left, 0) << "left as if the move had been taken";
    EXPECT_EQ(Stored(*ben, game.id), 0u);
}
