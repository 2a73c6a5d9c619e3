// An online match opened again on another device plays the opponent's moves since that device's
// last pass on screen: the game itself in two processes, over real sockets, against the real
// server. One copy plays annie here; benny's copy runs twice as a process of its own, once to
// play his first turn and once, after annie's next turn, to open the match again and watch.
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <set>
#include <thread>

#include "ClientFixture.h"
#include "ai/SimpleEngines.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "boardview/boards/TavPlayerBoardManager.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "match/online/OnlineTurnExchange.h"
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
constexpr double kSendWait = 30;
constexpr double kReplayWait = 240;
constexpr int kTurnWaitMs = 120000;

// What the test hands benny's process.
constexpr char kPeerBackend[] = "TAV_REPLAY_BACKEND";
constexpr char kPeerGame[] = "TAV_REPLAY_GAME";
constexpr char kPeerMode[] = "TAV_REPLAY_MODE";
constexpr char kPeerOut[] = "TAV_REPLAY_OUT";
constexpr char kPlayMode[] = "play";
constexpr char kWatchMode[] = "watch";

std::unique_ptr<AppHarness> StartApp(const QTemporaryDir& folder, const QUrl& backend,
                                     const QString& userName) {
    EXPECT_TRUE(folder.isValid());
    QSettings file(folder.filePath(App::OnlinePlay::kSettingsFile), QSettings::IniFormat);
    file.beginGroup("online");
    file.setValue("backend", backend.toString());
    file.beginWriteArray("testPlayers");
    file.setArrayIndex(0);
    file.setValue("userName", userName);
    file.setValue("password", "secret-" + userName);
    file.endArray();
    file.endGroup();
    file.sync();
    AppHarness::Options launch;
    launch.dataDir = folder.path();
    launch.window = QSize(720, 1280);
    launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
    return std::make_unique<AppHarness>(launch);
}

struct OnScreen {
    Match::MatchController* controller = nullptr;
    Presentation::TavGraphicManager* director = nullptr;
};

OnScreen Match(AppHarness& app) {
    auto* root = app.Runtime().GetScenes().Root(App::kGameplayScene);
    if (root == nullptr) {
        return {};
    }
    return {root->findChild<Match::MatchController*>(), root->findChild<Presentation::TavGraphicManager*>()};
}

// Signs in and opens the game; the match waits on its turn-order intro.
void OpenGame(AppHarness& app, const std::string& id) {
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(ClientFixture::Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    ASSERT_FALSE(ClientFixture::Await([&](auto done) { online.OpenGame(id, done); }));
    ASSERT_TRUE(app.StepUntil([&] { return online.CurrentMatch() != nullptr; }, 10, "the match is bound"));
}

void BeginMatch(AppHarness& app) {
    app.Step(1);
    if (auto* start = app.Window().contentItem()->findChild<QQuickItem*>("introStartButton")) {
        app.Tap(start);
    }
}

// One frame: a random legal cause when the rules hand this device's player the turn and what
// it sent so far has been answered.
void PlayAFrame(AppHarness& app, std::int32_t& draws) {
    auto* controller = Match(app).controller;
    auto* match = App::OnlinePlay::Instance()->CurrentMatch();
    ASSERT_TRUE(controller != nullptr && match != nullptr);
    if (!controller->Rulebook()->GetReadonlySnapshot().IsOver() && controller->IsLocalPlayerActive() &&
        !match->Exchange().SendInFlight()) {
        auto copy = controller->Rulebook()->CopyRulebook();
        const int seat = copy->GetReadonlySnapshot().ActivePlayer();
        AI::RandomAIEngine engine(seat, *copy, kSeed + seat * 1000 + draws++);
        engine.Prepare(*copy);
        const auto chosen = engine.ChooseCauses();
        ASSERT_FALSE(chosen.empty());
        controller->EnqueueCause(chosen.front());
    }
    app.Step(kFrame);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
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

// Tiles on screen that the given state does not hold, or that it holds and the screen lacks.
int Mismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state) {
    int wrong = 0;
    for (int x = 0; x < views.Castle().SizeX(); ++x) {
        for (int y = 0; y < views.Castle().SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                wrong += (views.Castle().TileAt({x, y, z}) != nullptr) !=
                         !state.CentralBoard().IsCellNull({x, y, z});
            }
        }
    }
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 6; ++z) {
                    const bool holds = Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) &&
                                       !state.Player(seat).IsCellNull({x, y, z});
                    wrong += (views.Boards().TileAt(seat, {x, y, z}) != nullptr) != holds;
                }
            }
        }
    }
    return wrong;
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
                             startMismatches = Mismatches(*director->Views(), *consequence.linkedSnapshot);
                         } else if (reloaded) {
                             replayed.insert(consequence.linkedSnapshot.get());
                             foreign += consequence.playerId != kAnnie ? 1 : 0;
                         }
                         lastShown = consequence.linkedSnapshot;
                     });
    BeginMatch(app);
    auto* flights = app.Find("flightLayer");
    ASSERT_NE(flights, nullptr);
    int flightFrames = 0;
    bool pictured = false;
    const auto& live = controller->Rulebook()->GetReadonlySnapshot();
    ASSERT_TRUE(app.StepUntil(
        [&] {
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
    EXPECT_EQ(Mismatches(*director->Views(), live), 0) << "the screen does not show the rules' tiles";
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
    auto app = StartApp(folder, backend, "benny");
    OpenGame(*app, id);
    QFile out(qEnvironmentVariable(kPeerOut));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    if (mode == QLatin1String(kPlayMode)) {
        BeginMatch(*app);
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
    auto app = StartApp(annieFolder, Url(), "annie");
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
    OpenGame(*app, id);
    BeginMatch(*app);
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
    // Annie's second turn, while benny's copy is closed.
    ASSERT_TRUE(app->StepUntil(
        [&] {
            PlayAFrame(*app, draws);
            return Passes(data.saveList, kAnnie) == 2 && AllSent();
        },
        kReplayWait, "annie's second turn"));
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
