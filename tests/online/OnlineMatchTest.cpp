// One online match bound to a match controller without a screen, against the real server: the
// clocks follow the challenge, a seat whose player leaves is played here, and a failed catch-up
// opens the match's pop-up.
#include <QThread>

#include "ClientFixture.h"
#include "MatchRig.h"
#include "RulesFixture.h"
#include "match/online/OnlineMatch.h"
#include "rules/TavRules.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kSeed = 29;

class OnlineMatchTest : public ClientFixture {
  protected:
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
        while (!done()) {
            if (timer.elapsed() > kWaitMs) {
                return false;
            }
            rig.StepFrames(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            QThread::msleep(1);
        }
        return true;
    }

    int reopens = 0;
};

}  // namespace

TEST_F(OnlineMatchTest, ClocksFollowTheChallengeAndASeatWhosePlayerLeavesIsPlayedHere) {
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
        ann->GetMyWaitingGamesList([&, done](auto waiting, auto, Online::MaybeError error) {
            id = waiting.empty() ? std::string() : waiting.front().id;
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    ASSERT_FALSE(Await([&](auto done) {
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
    rig.Open(*record);
    rig.controller->TriggerGameStart();
    Match::OnlineMatch match(*ann, *rig.controller, rig.view, *rig.data, Hooks());
    match.Start();
    ASSERT_TRUE(Until(rig, [&] { return rig.view.clocks.size() >= 2; }));
    const int toMove = rig.Live().ActivePlayer();
    for (const auto& shown : rig.view.clocks) {
        EXPECT_EQ(shown.paused, shown.seat != toMove) << "seat " << shown.seat;
        EXPECT_EQ(shown.seconds, config.maxPlayerGameTimeInMinutes * 60);
        EXPECT_FALSE(shown.expired);
    }

    // Ben leaves; the next news hands his seat to this device, whose computer then plays it.
    ASSERT_FALSE(Await([&](auto done) { ben->WithdrawChallenge(id, done); }));
    ASSERT_TRUE(Until(rig, [&] {
        if (rig.Live().ActivePlayer() == 0 && !match.Exchange().SendInFlight() && !rig.Live().IsOver()) {
            rig.controller->EnqueueCause(Rules::Testing::LegalCauses(*rig.controller->Rulebook()).front());
        }
        return std::any_of(rig.data->saveList.begin(), rig.data->saveList.end(),
                           [](const auto& cause) { return cause.playerId == 1; }) &&
               match.Exchange().ServerCount() == rig.data->saveList.size();
    })) << "the computer never played the seat that was left";
    EXPECT_EQ(rig.data->CurrentGame().playerInstanceList[1].playerType, Rules::PlayerType::AI_MEDIUM);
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
    rig.controller->EnqueueCause(Rules::Testing::LegalCauses(*rig.controller->Rulebook()).front());
    EXPECT_FALSE(match.Exchange().SendInFlight()) << "a cause went out after the match was left";
}
