// The game itself, off screen, plays online matches over real sockets against the real server:
// against a second copy of the game in a process of its own, against a bare client that leaves,
// and with a game it cannot fetch.
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include "OnlineAppSteps.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "match/online/OnlineTurnExchange.h"
#include "platform/SceneIds.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"
#include "services/audio/AudioManager.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Steps the app frame by frame against a server that lives in this process, so a test has to go on
// running for as long as another client still needs answers. The matches are played until the
// rulebook's snapshot is over or a wall-clock limit passes. For the two-copy match this binary is
// started again with environment variables naming the backend, the game and an output file; the
// disabled AppMatchPeer test there plays benny's seat and writes its causes to that file, which
// the parent compares with its own list. The remaining tests use a bare client or a bad game id
// instead of a second process.
constexpr int kSeats = 3;
// Seats count from 0: annie creates the game and has seat 0, benny joins into seat 1, and the
// computer has the last of the three.
constexpr int kBotSeat = 2;
constexpr int kSeed = 41;
constexpr int kWholeMatchWaitMs = 240000;
constexpr double kFrame = 0.05;
constexpr double kSendWait = 30;
// The same frame as kFrame in milliseconds (0.05 s = 50 ms); change both together, or the server's
// clock drifts from the app's.
constexpr std::int64_t kFrameMs = 50;
// At 4 requests a second one more request is allowed every 250 ms, which is five frames of 50 ms.
constexpr double kThrottledRate = 4.0;
constexpr double kThrottledBurst = 8.0;

// What the test hands the second device's process.
constexpr char kPeerBackend[] = "TAV_PEER_BACKEND";
constexpr char kPeerGame[] = "TAV_PEER_GAME";
constexpr char kPeerOut[] = "TAV_PEER_OUT";

bool Over(AppHarness& app) {
    // A missing controller counts as not over, so a loop waiting on this runs to its time limit
    // instead of ending early.
    auto* controller = OnlineController(app);
    return controller != nullptr && controller->Rulebook()->GetReadonlySnapshot().IsOver();
}

// Signs the app in, opens the game and starts its match past the turn-order intro.
void OpenMatch(AppHarness& app, const std::string& id) {
    SignInAndOpenGame(app, id);
    // A fatal assertion inside a helper returns from that helper only, so the failure has to be
    // asked for before going on.
    if (!::testing::Test::HasFatalFailure()) {
        BeginOnlineMatch(app);
    }
}

void PlayAFrame(AppHarness& app, std::int32_t& draws) {
    PlayAnOnlineFrame(app, kSeed, draws, kFrame);
}

bool AllSent(AppHarness& app) {
    const auto& data = *Match::DataManager::Instance();
    return app.StepUntil(
        [&] {
            // Needs a bound match, so call this before the gameplay scene is left. Both counts are
            // read anew on each check, so causes added while waiting must arrive too.
            return App::OnlinePlay::Instance()->CurrentMatch()->Exchange().ServerCount() ==
                   data.saveList.size();
        },
        kSendWait, "everything made here reached the server");
}

class AppMatchTest : public ClientFixture {
  protected:
    std::unique_ptr<AppHarness> StartApp(const QString& userName) {
        return StartOnlineApp(appFolder, Url(), userName);
    }

    // A fixture member, so the folder outlives the app, which each test holds in a local variable.
    QTemporaryDir appFolder;
};

}  // namespace

// The second copy of the game for the test below, which runs it as a process of its own; it is
// not run on its own.
TEST(AppMatchPeer, DISABLED_PlaysItsSeatOfTheNamedGameToTheEnd) {
    const QUrl backend(qEnvironmentVariable(kPeerBackend));
    const std::string id = qEnvironmentVariable(kPeerGame).toStdString();
    ASSERT_FALSE(backend.isEmpty() || id.empty());
    QTemporaryDir folder;
    auto app = StartOnlineApp(folder, backend, "benny");
    OpenMatch(*app, id);
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    // The loop also ends when time runs out; the assertion after it tells a finished match from a
    // timeout.
    while (!Over(*app) && timer.elapsed() < kWholeMatchWaitMs) {
        PlayAFrame(*app, draws);
        if (HasFatalFailure()) {
            return;
        }
    }
    ASSERT_TRUE(Over(*app));
    // The process ends soon after this, so its last causes must have reached the server first or
    // the other copy would never get them from here.
    ASSERT_TRUE(AllSent(*app));
    QFile out(qEnvironmentVariable(kPeerOut));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(
        Rules::MatchText::CausesToString(Match::DataManager::Instance()->saveList)));
}

TEST_F(AppMatchTest, TwoCopiesOfTheGameFinishARankedMatchWithAComputerSeatThroughThrottlingAndARestart) {
    // The fixture's server is already running, and the throttle options take effect on the one
    // started next. This comes before the first use of Url(), so every client gets the new
    // server's address.
    server.reset();
    options.requestsPerSecond = kThrottledRate;
    options.requestBurst = kThrottledBurst;
    StartServer();
    {
        Online::OnlineClient signUp(Url());
        // Await hands back the call's error, so a false result means success.
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    auto ben = SignedIn("benny");
    auto app = StartApp("annie");
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    Online::NewGameConfig config;
    // The same seed feeds the game and the random choice of moves.
    config.randomSeed = kSeed;
    config.playerCount = kSeats;
    // Three seats less one computer leave two for people: the creator and the one who joins.
    config.botCount = 1;
    config.isRanked = true;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
            // On failure there is no game, so the id stays empty and the error passed on ends the
            // test.
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    ben.reset();

    // Ben plays in the other copy of the game.
    QTemporaryDir outFolder;
    // Declared after outFolder and so destroyed before it: on an early return QProcess kills a
    // child that is still running while the folder still exists.
    QProcess peer;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPeerBackend, Url().toString());
    environment.insert(kPeerGame, QString::fromStdString(id));
    environment.insert(kPeerOut, outFolder.filePath("causes"));
    peer.setProcessEnvironment(environment);
    // The child's errors show up in this process's output, while its standard output is kept for
    // the exit code's failure message.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=AppMatchPeer.*"});
    ASSERT_TRUE(peer.waitForStarted());

    OpenMatch(*app, id);
    app->Screenshot("online-match-started");
    auto* audio = Services::AudioManager::Instance();
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->MusicClip(), audio->Clip(audio->Configuration().gameplayMusic))
        << "an online match plays the match's music";
    auto& data = *Match::DataManager::Instance();
    ASSERT_EQ(online.CurrentMatch()->MySeat(), 0);
    bool restarted = false;
    bool throttled = false;
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    // A match that is over here is not enough: the other copy may still be sending or fetching its
    // last causes, and the server it needs runs on this thread's events.
    while (!(Over(*app) && peer.state() == QProcess::NotRunning) && timer.elapsed() < kWholeMatchWaitMs) {
        PlayAFrame(*app, draws);
        // The server's throttle refills on its own clock, which goes with the app's frames.
        clock.Advance(kFrameMs);
        // Resending is a passing state, so it is sampled each frame and kept once seen.
        throttled = throttled || online.Client().Connection().SharedBackoff().Resending();
        if (HasFatalFailure()) {
            peer.kill();
            return;
        }
        // With 41 causes or more the match is well under way, so the restart has a stored list to
        // carry on from.
        if (!restarted && data.saveList.size() > 40) {
            // Read before the server goes: both copies keep the old address, so the new server
            // must listen on the same port.
            const quint16 port = server->Port();
            server.reset();  // every connection of both copies drops; the database stays
            options.port = port;
            StartServer();
            restarted = true;
        }
    }
    ASSERT_TRUE(Over(*app)) << "causes here " << data.saveList.size();
    ASSERT_EQ(peer.state(), QProcess::NotRunning);
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardOutput().right(3000).toStdString();
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(throttled) << "the server never throttled the game";

    // Both copies end on the same list, the computer seat's last turn included, all of it sent.
    ASSERT_TRUE(AllSent(*app));
    QFile theirs(outFolder.filePath("causes"));
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll().toStdString(), Rules::MatchText::CausesToString(data.saveList));
    EXPECT_EQ(data.CurrentGame().playerInstanceList[kBotSeat].playerType, Rules::PlayerType::AI_MEDIUM);
    EXPECT_EQ(data.saveList.back().playerId, kBotSeat) << "the computer seat did not move last";
    Online::EloInfo annElo;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().GetPlayerEloInfo([&, done](Online::EloInfo info, auto e) {
            annElo = info;
            done(e);
        });
    }));
    // Only a change is expected, since either player may have won; a gain would depend on the
    // moves drawn.
    EXPECT_NE(annElo.elo, Online::Session::kDefaultElo) << "the ranked result was not applied";
    app->Screenshot("online-match-over");

    // Leaving the scene unbinds the match.
    app->Runtime().GetScenes().Load(Platform::kMenuScene);
    EXPECT_TRUE(app->StepUntil([&] { return online.CurrentMatch() == nullptr; }, 10, "the match unbound"));
}

TEST_F(AppMatchTest, AGameThatCannotBeFetchedIsNotOpenedAndSaysWhy) {
    auto app = StartApp("annie");
    auto& online = *App::OnlinePlay::Instance();
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    // The sign-in before this succeeded, so the error can only come from the game's id.
    const auto missing = Await([&](auto done) { online.OpenGame("no-such-game", done); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->type, Online::ErrorCode::INVALID);
    const auto noAccount = Await([&](auto done) { online.SignInTestPlayer(1, done); });
    ASSERT_TRUE(noAccount) << "the settings name one developer account only";
    // Gives a scene load or a binding that was wrongly begun a second of frames to show itself.
    app->Step(1);
    EXPECT_FALSE(app->Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    EXPECT_EQ(online.CurrentMatch(), nullptr);
}

TEST_F(AppMatchTest, AWithdrawnSeatIsPlayedHereToTheEndAndRanksLast) {
    auto ben = SignedIn("benny");
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    auto app = StartApp("annie");
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    Online::NewGameConfig config;
    config.randomSeed = kSeed;
    config.isRanked = true;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    bool opened = false;
    // An error leaves the flag false, so a refused opening shows up as a timeout in the wait
    // below.
    online.OpenGame(id, [&](Online::MaybeError error) { opened = !error; });
    ASSERT_TRUE(WaitUntil([&] { return opened; }));
    ASSERT_TRUE(app->StepUntil([&] { return online.CurrentMatch() != nullptr; }, 10, "the match is bound"));
    auto& data = *Match::DataManager::Instance();

    // Ben leaves before his first turn; from the server's news on, this device plays his seat.
    ASSERT_FALSE(Await([&](auto done) { ben->WithdrawChallenge(id, done); }));
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    auto* controller = OnlineController(*app);
    ASSERT_NE(controller, nullptr);
    while (!controller->Rulebook()->GetReadonlySnapshot().IsOver() && timer.elapsed() < kWholeMatchWaitMs) {
        ASSERT_NE(online.CurrentMatch(), nullptr);
        // One cause at a time: the next is chosen only after the last has been answered.
        if (controller->IsLocalPlayerActive() && !online.CurrentMatch()->Exchange().SendInFlight()) {
            auto copy = controller->Rulebook()->CopyRulebook();
            // Seeds run 41, 42, 43 and so on, one for each choice, so a choice can be repeated
            // from its number. The engine is given a copy, not the live rulebook.
            AI::RandomAIEngine engine(0, *copy, kSeed + draws++);
            engine.Prepare(*copy);
            // Only the first chosen cause is played; the rest are dropped and the next choice
            // starts from the new position.
            controller->EnqueueCause(engine.ChooseCauses().front());
        }
        app->Step(kFrame);
        // Stepping moves the game on, and this lets the sockets of the app and the server be
        // served between frames.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    ASSERT_TRUE(controller->Rulebook()->GetReadonlySnapshot().IsOver());
    EXPECT_EQ(data.CurrentGame().playerInstanceList[1].playerType, Rules::PlayerType::AI_MEDIUM);
    const auto& exchange = online.CurrentMatch()->Exchange();
    ASSERT_TRUE(
        app->StepUntil([&] { return exchange.ServerCount() == data.saveList.size(); }, 30, "all sent"));
    // Benny's client never moved, so any cause of seat 1 was made for him after he withdrew.
    EXPECT_GT(std::count_if(data.saveList.begin(), data.saveList.end(),
                            [](const auto& cause) { return cause.playerId == 1; }),
              0);
    Online::EloInfo annElo;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().GetPlayerEloInfo([&, done](Online::EloInfo info, auto e) {
            annElo = info;
            done(e);
        });
    }));
    // A gain, not just a change: the player who stayed must rank above the one who left.
    EXPECT_GT(annElo.elo, Online::Session::kDefaultElo) << "the player who left did not rank last";
}
