// An online match opened again on another device plays the opponent's moves since that device's
// last pass on screen: the game itself in two processes, over real sockets, against the real
// server. One copy plays annie here; benny's copy runs twice as a process of its own, once to
// play his first turn and once, after annie's next turn, to open the match again and watch.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <set>
#include <thread>

#include "OnlineAppSteps.h"
#include "boardview/boards/TavPlayerBoardManager.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "match/online/OnlineTurnExchange.h"
#include "platform/Clock.h"
#include "platform/SceneIds.h"
#include "presentation/ScreenTiles.h"
#include "presentation/castle/TavCentralBoardManager.h"
#include "presentation/director/MatchViews.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/MatchText.h"
#include "rules/Player.h"
#include "rules/TavRules.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kSeed = 57;
constexpr int kAnnie = 0;
constexpr int kBenny = 1;
constexpr double kFrame = 0.05;
constexpr QSize kWindow(720, 1280);
constexpr double kSendWait = 30;
constexpr double kReplayWait = 240;
constexpr int kTurnWaitMs = 120000;
constexpr int kAnswerWaitMs = 500;
constexpr int kAnswerPollMs = 5;
// The server answers in real time while the clock is stepped. Unchecked, a quiet screen steps
// hundreds of times faster than the wall clock, so a request's stepped deadline, and the test's,
// passed before a busy machine could answer: the stepped clock runs at most this much faster.
constexpr double kPace = 10;

// What the test hands benny's process.
constexpr char kPeerBackend[] = "TAV_REPLAY_BACKEND";
constexpr char kPeerGame[] = "TAV_REPLAY_GAME";
constexpr char kPeerMode[] = "TAV_REPLAY_MODE";
constexpr char kPeerOut[] = "TAV_REPLAY_OUT";
constexpr char kPlayMode[] = "play";
constexpr char kWatchMode[] = "watch";

struct OnScreen {
    Match::MatchController* controller = nullptr;
    Presentation::TavGraphicManager* director = nullptr;
};

OnScreen Match(AppHarness& app) {
    auto* root = app.Runtime().GetScenes().Root(Platform::kGameplayScene);
    if (root == nullptr) {
        return {};
    }
    return {root->findChild<Match::MatchController*>(), root->findChild<Presentation::TavGraphicManager*>()};
}

// Holds the frame begun at `since` until the wall clock has caught up with the stepped one.
void KeepPace(QElapsedTimer& since, double steppedSeconds) {
    const auto frameNs = static_cast<qint64>(steppedSeconds / kPace * 1e9);
    while (since.nsecsElapsed() < frameNs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    since.start();
}

void PlayAFrame(AppHarness& app, std::int32_t& draws) {
    QElapsedTimer frame;
    frame.start();
    // The server here answers in real time while the clock is stepped: a move on its way gets
    // that time before the clock moves on towards the request's deadline, or a busy machine
    // would see every try of it time out.
    if (auto* match = App::OnlinePlay::Instance()->CurrentMatch(); match != nullptr) {
        QElapsedTimer waited;
        waited.start();
        while (match->Exchange().SendInFlight() && waited.elapsed() < kAnswerWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kAnswerPollMs);
        }
    }
    PlayAnOnlineFrame(app, kSeed, draws, kFrame);
    KeepPace(frame, kFrame);
}

bool AllSent() {
    const auto& data = *Match::DataManager::Instance();
    return App::OnlinePlay::Instance()->CurrentMatch()->Exchange().ServerCount() == data.saveList.size();
}

int Passes(const std::vector<Rules::GeneralCause>& causes, int seat) {
    return static_cast<int>(std::count_if(causes.begin(), causes.end(), [seat](const auto& cause) {
        return cause.playerId == seat && cause.causeId == Rules::CauseId::TurnPassed;
    }));
}

// Benny's first turn, then out.
void PlayOneTurn(AppHarness& app) {
    const auto& data = *Match::DataManager::Instance();
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    const auto done = [&] {
        return Passes(data.saveList, kBenny) > 0 && !Match(app).controller->IsLocalPlayerActive() &&
               AllSent();
    };
    while (!done() && timer.elapsed() < kTurnWaitMs) {
        PlayAFrame(app, draws);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    ASSERT_TRUE(done()) << "benny did not finish his turn";
}

// Opens the match again and watches annie's turn played on the board.
void WatchTheReplay(AppHarness& app, QFile& out) {
    auto [controller, director] = Match(app);
    ASSERT_TRUE(controller != nullptr && director != nullptr && director->Views() != nullptr);
    const auto& data = *Match::DataManager::Instance();
    const auto lastPass = std::find_if(data.saveList.rbegin(), data.saveList.rend(), [](const auto& cause) {
        return cause.playerId == kBenny && cause.causeId == Rules::CauseId::TurnPassed;
    });
    ASSERT_NE(lastPass, data.saveList.rend());
    const auto expected = static_cast<std::size_t>(lastPass - data.saveList.rbegin());
    ASSERT_GT(expected, 0u) << "annie played nothing since benny's pass";

    bool reloaded = false;
    int startMismatches = -1;
    std::set<const Rules::TavMatchState*> replayed;
    int foreign = 0;
    std::shared_ptr<const Rules::TavMatchState> lastShown;
    QObject::connect(controller, &Match::MatchController::ConsequencePlayed, controller,
                     [&, director = director](const Rules::GeneralConsequence& consequence) {
                         if (consequence.consequenceId == Rules::ConsequenceId::Reload) {
                             reloaded = true;
                             // The board opens as benny left it: annie's tiles still on the castle.
                             startMismatches =
                                 TileMismatches(*director->Views(), *consequence.linkedSnapshot);
                         } else if (reloaded) {
                             replayed.insert(consequence.linkedSnapshot.get());
                             foreign += consequence.playerId != kAnnie ? 1 : 0;
                         }
                         lastShown = consequence.linkedSnapshot;
                     });
    BeginOnlineMatch(app);
    auto* flights = app.Find("flightLayer");
    ASSERT_NE(flights, nullptr);
    int flightFrames = 0;
    bool pictured = false;
    const auto& live = controller->Rulebook()->GetReadonlySnapshot();
    QElapsedTimer frame;
    frame.start();
    ASSERT_TRUE(app.StepUntil(
        [&] {
            KeepPace(frame, Platform::Clock::kFrameSeconds);
            if (reloaded && !flights->childItems().isEmpty()) {
                ++flightFrames;
                if (!pictured) {
                    pictured = true;
                    app.Screenshot("replay-tile-in-flight");
                }
            }
            return controller->PendingConsequences() == 0 && lastShown && lastShown->SamePosition(live);
        },
        kReplayWait, "annie's turn played on benny's screen"));
    app.Step(3);
    app.Screenshot("replay-settled");
    EXPECT_EQ(startMismatches, 0) << "the rebuilt board is not the one benny left";
    EXPECT_EQ(replayed.size(), expected) << "not every move of annie's was played";
    EXPECT_EQ(foreign, 0) << "benny's own moves were played again";
    EXPECT_GT(flightFrames, 0) << "no tile flew";
    EXPECT_EQ(TileMismatches(*director->Views(), live), 0) << "the screen does not show the rules' tiles";
    for (int seat = 0; seat < live.PlayerCount(); ++seat) {
        EXPECT_EQ(director->Views()->TurnOrder().ShownScore(seat), live.Player(seat).PlayerScore())
            << "seat " << seat;
    }
    EXPECT_EQ(data.saveList.size(), App::OnlinePlay::Instance()->CurrentMatch()->Exchange().ServerCount())
        << "the replay sent or stored something";
    out.write(QByteArray::number(static_cast<qulonglong>(replayed.size())));
}

class AppReplayTest : public ClientFixture {};

}  // namespace

// Benny's copy of the game for the test below, which runs it as a process of its own.
TEST(AppReplayPeer, DISABLED_PlaysOrWatchesBennysSeat) {
    const QUrl backend(qEnvironmentVariable(kPeerBackend));
    const std::string id = qEnvironmentVariable(kPeerGame).toStdString();
    const QString mode = qEnvironmentVariable(kPeerMode);
    ASSERT_FALSE(backend.isEmpty() || id.empty());
    QTemporaryDir folder;
    auto app = StartOnlineApp(folder, backend, "benny", kWindow);
    SignInAndOpenGame(*app, id);
    QFile out(qEnvironmentVariable(kPeerOut));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    if (mode == QLatin1String(kPlayMode)) {
        BeginOnlineMatch(*app);
        PlayOneTurn(*app);
    } else {
        WatchTheReplay(*app, out);
    }
}

TEST_F(AppReplayTest, ReopenedMidwayTheOtherDeviceSeesTheOpponentsTurnPlayedOnTheBoard) {
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    auto ben = SignedIn("benny");
    QTemporaryDir annieFolder;
    auto app = StartOnlineApp(annieFolder, Url(), "annie", kWindow);
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    Online::NewGameConfig config;
    config.randomSeed = kSeed;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    ben.reset();

    QTemporaryDir outFolder;
    const auto runBenny = [&](const char* mode, QProcess& peer) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kPeerBackend, Url().toString());
        environment.insert(kPeerGame, QString::fromStdString(id));
        environment.insert(kPeerMode, mode);
        environment.insert(kPeerOut, outFolder.filePath(mode));
        peer.setProcessEnvironment(environment);
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=AppReplayPeer.*"});
        ASSERT_TRUE(peer.waitForStarted());
    };
    const auto finished = [](QProcess& peer) {
        EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardOutput().right(4000).toStdString();
    };

    // Annie opens and plays her first turn while benny's copy plays his.
    SignInAndOpenGame(*app, id);
    BeginOnlineMatch(*app);
    auto& data = *Match::DataManager::Instance();
    QProcess first;
    runBenny(kPlayMode, first);
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    while (first.state() != QProcess::NotRunning && timer.elapsed() < kTurnWaitMs) {
        PlayAFrame(*app, draws);
        if (HasFatalFailure()) {
            first.kill();
            return;
        }
    }
    ASSERT_EQ(first.state(), QProcess::NotRunning);
    finished(first);
    // Annie's turn while benny's copy is closed. His copy may have played more than one turn
    // meanwhile, so what counts is who passed last.
    const auto anniePassedLast = [&] {
        const auto last = std::find_if(data.saveList.rbegin(), data.saveList.rend(), [](const auto& cause) {
            return cause.causeId == Rules::CauseId::TurnPassed;
        });
        return last != data.saveList.rend() && last->playerId == kAnnie;
    };
    ASSERT_TRUE(app->StepUntil(
        [&] {
            PlayAFrame(*app, draws);
            return anniePassedLast() && AllSent();
        },
        kReplayWait, "annie's turn while benny's copy is closed"));
    const auto lastBenny = std::find_if(data.saveList.rbegin(), data.saveList.rend(),
                                        [](const auto& cause) { return cause.playerId == kBenny; });
    const auto annieSince = lastBenny - data.saveList.rbegin();

    QProcess second;
    runBenny(kWatchMode, second);
    // The server is in this process: it answers only while this one goes on.
    ASSERT_TRUE(WaitUntil([&] { return second.state() == QProcess::NotRunning; }, kTurnWaitMs * 2));
    finished(second);
    QFile seen(outFolder.filePath(kWatchMode));
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    EXPECT_EQ(seen.readAll().toLongLong(), annieSince) << "benny's screen played another count of moves";
}
