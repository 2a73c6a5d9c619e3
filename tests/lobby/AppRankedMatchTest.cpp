// A ranked match made on the new-game page, opened from the lobby and played to its end by taps,
// with the players' time running, in the game itself against the real server. This copy plays
// annie and hosts the server; benny's copy, a process of its own, joins the open game from the
// lobby and plays, is closed midway, opened again on the same data folder, signs in with the
// remembered login, sees annie's moves since his last pass played on the board and plays on to
// the end. Afterwards the server holds the finished game with its winners and both ratings, and
// annie's leaderboard shows hers.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <set>

#include "GameListFixture.h"
#include "app/AppSteps.h"
#include "lobby/Leaderboard.h"
#include "lobby/NewGameOnline.h"
#include "match/DataManager.h"
#include "match/online/OnlineMatch.h"
#include "match/online/OnlineTurnExchange.h"
#include "platform/SceneIds.h"
#include "presentation/flow/MatchFlow.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kAnnie = 0;
constexpr int kBenny = 1;
// The shortest time a player can give each seat on the new-game page.
constexpr int kSeatMinutes = 30;
// Benny's turns before his copy of the game is closed.
constexpr int kTurnsBeforeClosing = 4;
constexpr double kMatchDeadline = 300;  // real seconds
constexpr int kPeerWaitMs = 300000;
constexpr QSize kPhone{390, 844};
constexpr QSize kTablet{1024, 768};

// What the test hands benny's process.
constexpr char kPeerBackend[] = "TAV_RANKED_BACKEND";
constexpr char kPeerGame[] = "TAV_RANKED_GAME";
constexpr char kPeerFolder[] = "TAV_RANKED_FOLDER";
constexpr char kPeerSince[] = "TAV_RANKED_SINCE";  // annie's moves since benny's last pass
constexpr char kPeerOut[] = "TAV_RANKED_OUT";

int Passes(int seat) {
    const auto& causes = Match::DataManager::Instance()->saveList;
    return static_cast<int>(std::count_if(causes.begin(), causes.end(), [seat](const auto& cause) {
        return cause.playerId == seat && cause.causeId == Rules::CauseId::TurnPassed;
    }));
}

bool AllSent() {
    const auto* match = App::OnlinePlay::Instance()->CurrentMatch();
    return match != nullptr &&
           match->Exchange().ServerCount() == Match::DataManager::Instance()->saveList.size();
}

// The lobby's row of the game, its details, and Play: the match opens.
void OpenFromTheLobby(GameListApp& app, const std::string& game) {
    ASSERT_TRUE(app.Settle([&] { return app.Row(game) != nullptr; }, "the game is listed"));
    app->Tap(app.Row(game));
    ASSERT_TRUE(app.Settle(
        [] {
            return GameListApp::Details() != nullptr &&
                   GameListApp::Details()->ActionKey() == "GAMEDETAIL_BTN_PLAY" &&
                   GameListApp::Details()->ActionEnabled();
        },
        "details with Play"));
    app->Tap("detailsActionButton");
}

// The seat to move has its clock shown, within its time, and counting down.
void ExpectTheMoversClockRuns(AppSteps& steps, AppHarness& app) {
    auto* clock = steps.Director()->Flow()->Clocks()->Clock(steps.Live().ActivePlayer());
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->Hidden());
    const QString before = clock->CurrentValue();
    EXPECT_LT(before, QStringLiteral("00:%1:00").arg(kSeatMinutes)) << before.toStdString();
    EXPECT_GT(before, QStringLiteral("00:00:00"));
    app.Step(2);
    EXPECT_LT(clock->CurrentValue(), before) << "the clock of the seat to move stands";
}

// The summary counts, is skipped to its end and closed; the menus come back.
void CloseTheSummary(AppSteps& steps, AppHarness& app) {
    auto& summary = steps.Director()->Flow()->Summary();
    ASSERT_TRUE(
        app.StepUntil([&] { return summary.IsCounting() || summary.IsFinished(); }, 20, "the summary"));
    app.Screenshot("summary-counting");
    app.Tap("skipButton");
    ASSERT_TRUE(app.StepUntil([&] { return summary.IsFinished(); }, 5, "the counting to finish"));
    app.Step(1);
    app.Screenshot("summary");
    app.Tap("closeButton");
    ASSERT_TRUE(app.StepUntil([&] { return app.Runtime().GetScenes().IsLoaded(Platform::kMenuScene); }, 10,
                              "the menus"));
}

void Write(const QString& file, const QByteArray& line) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::Append));
    out.write(line + "\n");
}

class AppRankedMatchTest : public ClientFixture {};

}  // namespace

// Benny's copy of the game for the test below, which runs it twice as a process of its own on
// one data folder: first to join and play his first turns, then opened again to the end. It is
// not run on its own.
TEST(AppRankedMatchPeer, DISABLED_JoinsPlaysIsClosedAndOpenedAgain) {
    const QUrl backend(qEnvironmentVariable(kPeerBackend));
    const std::string game = qEnvironmentVariable(kPeerGame).toStdString();
    const QString folder = qEnvironmentVariable(kPeerFolder);
    const QString out = qEnvironmentVariable(kPeerOut);
    ASSERT_FALSE(backend.isEmpty() || game.empty() || folder.isEmpty() || out.isEmpty());
    const bool again = qEnvironmentVariableIsSet(kPeerSince);
    GameListApp app(folder, backend, kPhone);
    AppSteps steps(*app);

    steps.TapFound(AppSteps::HomeButton("MENU_BTN_ONLINE"), "the online button");
    app->StepFrames(2);
    if (!again) {
        app.SignIn("benny");
        ASSERT_TRUE(app.Settle([] { return GameListApp::Lists() != nullptr; }, "the lobby"));
        app->Tap("openGamesTab");
        ASSERT_TRUE(app.Settle([&] { return app.Row(game) != nullptr; }, "the open game is listed"));
        app->Tap(app.Row(game));
        ASSERT_TRUE(app.Settle(
            [] {
                return GameListApp::Details() != nullptr &&
                       GameListApp::Details()->ActionKey() == "ONLINE_OPENGAME_BTN_JOIN";
            },
            "details with Join"));
        app->Tap("detailsActionButton");
        ASSERT_TRUE(app.Settle(
            [] {
                return GameListApp::Details()->ActionKey() == "GAMEDETAIL_BTN_PLAY" &&
                       GameListApp::Details()->ActionEnabled();
            },
            "seated"));
        app->Tap("detailsActionButton");
        ASSERT_TRUE(app.Settle([] { return GameListApp::Online().CurrentMatch() != nullptr; }, "the match"));
        ASSERT_TRUE(steps.StartMatch());
        app->Screenshot("joined-match");
        const auto turnsDone = [&] {
            return Passes(kBenny) >= kTurnsBeforeClosing && !steps.Controller()->IsLocalPlayerActive() &&
                   AllSent();
        };
        ASSERT_TRUE(app.Settle([&] { return !steps.TapWhenArmed() || turnsDone(); }, "benny's first turns",
                               kPeerWaitMs));
        ASSERT_TRUE(turnsDone());
        Write(out, "closed");
        return;
    }

    // Opened again: the sign-in page offers the remembered login, one tap signs in.
    ASSERT_TRUE(app.Settle([&] { return app.Shown("loginButton"); }, "the sign-in page"));
    EXPECT_EQ(app.Item("loginUsernameInput")->property("text").toString(), "benny");
    app->Tap("loginButton");
    ASSERT_TRUE(app.Settle([&] { return GameListApp::Lists() != nullptr && app.Shown("lobbySide"); },
                           "signed in by the remembered login"));
    OpenFromTheLobby(app, game);
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(app.Settle([&] { return steps.Controller() != nullptr; }, "the match scene"));

    // Annie's moves since benny's last pass play on his board, and none of his own again.
    bool reloaded = false;
    std::set<const Rules::TavMatchState*> replayed;
    int own = 0;
    std::shared_ptr<const Rules::TavMatchState> lastShown;
    auto* controller = steps.Controller();
    auto watch = QObject::connect(controller, &Match::MatchController::ConsequencePlayed, controller,
                                  [&](const Rules::GeneralConsequence& consequence) {
                                      if (consequence.consequenceId == Rules::ConsequenceId::Reload) {
                                          reloaded = true;
                                      } else if (reloaded) {
                                          replayed.insert(consequence.linkedSnapshot.get());
                                          own += consequence.playerId == kBenny ? 1 : 0;
                                      }
                                      lastShown = consequence.linkedSnapshot;
                                  });
    ASSERT_TRUE(app.Settle([] { return GameListApp::Online().CurrentMatch() != nullptr; }, "the match"));
    ASSERT_TRUE(steps.StartMatch());
    ASSERT_TRUE(app.Settle(
        [&] {
            return reloaded && controller->PendingConsequences() == 0 && lastShown &&
                   lastShown->SamePosition(steps.Live());
        },
        "annie's moves played on benny's board"));
    QObject::disconnect(watch);
    app->Screenshot("reopened-after-the-replay");
    EXPECT_EQ(static_cast<long long>(replayed.size()), qEnvironmentVariable(kPeerSince).toLongLong())
        << "not every move of annie's was played";
    EXPECT_EQ(own, 0) << "benny's own moves were played again";
    ASSERT_EQ(steps.Live().ActivePlayer(), kBenny);
    ExpectTheMoversClockRuns(steps, *app);

    ASSERT_TRUE(steps.FinishByTaps(kMatchDeadline));
    ASSERT_TRUE(app.Settle(AllSent, "the last moves reach the server"));
    CloseTheSummary(steps, *app);
    Write(out, "finished");
}

TEST_F(AppRankedMatchTest, MadeInTheLobbyJoinedPlayedByTapsReopenedMidwayAndFinishedRanked) {
    for (const char* name : {"annie", "benny"}) {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(Await([&](auto done) {
            signUp.RegisterPlayer(name, QStringLiteral("secret-") + name, QString(name) + "@example.org",
                                  done);
        }));
    }
    QTemporaryDir annieFolder;
    QTemporaryDir bennyFolder;
    QTemporaryDir outFolder;
    GameListApp app(annieFolder.path(), Url(), kTablet);
    AppSteps steps(*app);
    // The server's clock is the wall clock: each seat spends real time while it is to move.
    QElapsedTimer wall;
    wall.start();
    QTimer serverTime;
    QObject::connect(&serverTime, &QTimer::timeout, [&] { clock.Advance(wall.restart()); });
    serverTime.start(5);

    app.SignIn("annie");
    steps.TapFound(AppSteps::HomeButton("MENU_BTN_ONLINE"), "the online button");
    ASSERT_TRUE(app.Settle([] { return GameListApp::Lists() != nullptr; }, "the lobby"));
    app->Tap("leaderboardButton");
    auto* board = qobject_cast<Lobby::Leaderboard*>(
        GameListApp::Menu().Element("Leaderboard")->property("controller").value<QObject*>());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(app.Settle([&] { return !board->Loading(); }, "the leaderboard"));
    EXPECT_TRUE(board->Unranked()) << "no ranked game played yet";
    EXPECT_EQ(board->OwnRow().value("elo").toInt(), Online::Session::kDefaultElo);
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);

    // Two seats, one of them open, ranked, the shortest time; no dragon, no spirit.
    app->Tap("newOnlineGameButton");
    ASSERT_TRUE(app.Settle([] { return GameListApp::Menu().LastPageIdentifier() == "NewGameOnline"; },
                           "the new-game page"));
    auto* page = qobject_cast<Lobby::NewGameOnline*>(
        GameListApp::Menu().Element("NewGameOnline")->property("controller").value<QObject*>());
    ASSERT_NE(page, nullptr);
    app->Tap("addOpenSeatButton");
    app->Tap("rankedToggleSwitch");
    for (int tap = 0; tap < 8 && page->TimerMinutes() != kSeatMinutes; ++tap) {
        app->Tap("timerButton");
    }
    app->StepFrames(2);
    ASSERT_EQ(page->PlayerCount(), 2);
    ASSERT_TRUE(page->Ranked());
    ASSERT_EQ(page->TimerMinutes(), kSeatMinutes);
    EXPECT_EQ(page->DragonIndex(), 0);
    EXPECT_EQ(page->SpiritIndex(), 0);
    app->Step(1);
    app->Screenshot("new-game");
    app->Tap("createButton");
    ASSERT_TRUE(
        app.Settle([] { return GameListApp::Menu().LastPageIdentifier() == "Online"; }, "the game is made"));
    const std::string game = Match::DataManager::Instance()->CurrentGame().savePath;
    ASSERT_FALSE(game.empty());

    QProcess peer;
    auto stopPeer = qScopeGuard([&] {
        if (peer.state() != QProcess::NotRunning) {
            peer.kill();
            peer.waitForFinished();
        }
    });
    const auto runBenny = [&](std::optional<std::size_t> since) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kPeerBackend, Url().toString());
        environment.insert(kPeerGame, QString::fromStdString(game));
        environment.insert(kPeerFolder, bennyFolder.path());
        environment.insert(kPeerOut, outFolder.filePath("steps"));
        if (since) {
            environment.insert(kPeerSince, QString::number(*since));
        }
        peer.setProcessEnvironment(environment);
        peer.setProcessChannelMode(QProcess::ForwardedChannels);
        peer.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=AppRankedMatchPeer.*"});
        ASSERT_TRUE(peer.waitForStarted());
    };
    const auto peerEnded = [&] {
        return peer.state() == QProcess::NotRunning && peer.exitStatus() == QProcess::NormalExit &&
               peer.exitCode() == 0;
    };

    // Benny joins; annie opens the running game from her lobby and plays her turns by taps while
    // his copy plays his first ones.
    runBenny(std::nullopt);
    ASSERT_TRUE(app.Settle([&] { return app.Shown("listHeader_ONLINE_LIST_RUNNING") && app.Row(game); },
                           "the game runs", kPeerWaitMs));
    OpenFromTheLobby(app, game);
    ASSERT_TRUE(app.Settle([] { return GameListApp::Online().CurrentMatch() != nullptr; }, "the match"));
    ASSERT_TRUE(steps.StartMatch());
    app->Screenshot("match-started");
    bool clockSeen = false;
    ASSERT_TRUE(app.Settle(
        [&] {
            if (!clockSeen && steps.Live().ActivePlayer() == kBenny &&
                steps.Controller()->PendingConsequences() == 0 && AllSent()) {
                clockSeen = true;
                ExpectTheMoversClockRuns(steps, *app);
            }
            return !steps.TapWhenArmed() || peer.state() == QProcess::NotRunning;
        },
        "benny's copy to be closed", kPeerWaitMs));
    ASSERT_TRUE(peerEnded()) << "benny's first run failed: " << peer.exitStatus() << " " << peer.exitCode();
    EXPECT_TRUE(clockSeen);

    // With his copy closed, annie plays her next turn.
    ASSERT_TRUE(app.Settle(
        [&] {
            return !steps.TapWhenArmed() || (steps.Live().ActivePlayer() == kBenny && Passes(kAnnie) > 0 &&
                                             AllSent() && steps.Controller()->PendingConsequences() == 0);
        },
        "annie's turn while benny is away", kPeerWaitMs));
    const auto& saved = Match::DataManager::Instance()->saveList;
    const auto lastOfBenny = std::find_if(saved.rbegin(), saved.rend(),
                                          [](const auto& cause) { return cause.playerId == kBenny; });
    const auto since = static_cast<std::size_t>(lastOfBenny - saved.rbegin());
    ASSERT_GT(since, 0u);
    app->Screenshot("waiting-for-benny");

    // Benny's copy is opened again and plays on; so does annie, to the end.
    runBenny(since);
    ASSERT_TRUE(steps.FinishByTaps(kMatchDeadline));
    ASSERT_TRUE(app.Settle(AllSent, "annie's last moves reach the server"));
    const auto& end = steps.Live();
    const std::vector<int> winners(end.Winners().begin(), end.Winners().end());
    CloseTheSummary(steps, *app);
    ASSERT_TRUE(
        app.Settle([&] { return peer.state() == QProcess::NotRunning; }, "benny's copy ends", kPeerWaitMs));
    EXPECT_TRUE(peerEnded()) << "benny's second run failed";
    QFile told(outFolder.filePath("steps"));
    ASSERT_TRUE(told.open(QIODevice::ReadOnly));
    EXPECT_EQ(told.readAll(), "closed\nfinished\n");

    // The server holds the finished game, its winners those of annie's rules, ratings applied, and
    // both seats' time spent but not run out.
    const auto stored = server->Database().Challenge(game);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->state, Wire::StateComplete);
    QJsonArray storedWinners = QJsonDocument::fromJson(QByteArray::fromStdString(stored->winners)).array();
    std::vector<int> serverWinners;
    for (const auto& seat : storedWinners) {
        serverWinners.push_back(seat.toInt());
    }
    EXPECT_EQ(serverWinners, winners);
    EXPECT_TRUE(stored->ratingsApplied);
    ASSERT_EQ(stored->seats.size(), 2u);
    for (const auto& seat : stored->seats) {
        EXPECT_GT(seat.remainingMs, 0) << seat.seat;
        EXPECT_LT(seat.remainingMs, kSeatMinutes * 60 * 1000) << "seat " << seat.seat << " spent no time";
        EXPECT_FALSE(seat.expired);
        const auto player = server->Database().PlayerById(seat.playerId);
        ASSERT_TRUE(player.has_value());
        EXPECT_EQ(player->rankedGames, 1);
        // Both started at the same rating: a winner gains, a loser loses, a draw changes nothing.
        const bool won = std::find(winners.begin(), winners.end(), seat.seat) != winners.end();
        if (winners.empty()) {
            EXPECT_EQ(player->elo, Online::Session::kDefaultElo) << "seat " << seat.seat;
        } else if (won) {
            EXPECT_GT(player->elo, Online::Session::kDefaultElo) << "seat " << seat.seat;
        } else {
            EXPECT_LT(player->elo, Online::Session::kDefaultElo) << "seat " << seat.seat;
        }
    }

    // Annie's leaderboard shows her new rating.
    app->StepFrames(2);
    if (!app.Shown("leaderboardButton")) {
        steps.TapFound(AppSteps::HomeButton("MENU_BTN_ONLINE"), "the online button");
    }
    ASSERT_TRUE(app.Settle([&] { return app.Shown("leaderboardButton"); }, "the lobby again"));
    app->Tap("leaderboardButton");
    board = qobject_cast<Lobby::Leaderboard*>(
        GameListApp::Menu().Element("Leaderboard")->property("controller").value<QObject*>());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(app.Settle([&] { return !board->Loading(); }, "the leaderboard"));
    // Rated now, though one game is too few for a place on the board.
    const auto annie = server->Database().PlayerByName("annie");
    ASSERT_TRUE(annie.has_value());
    EXPECT_EQ(board->OwnRow().value("elo").toInt(), annie->elo);
    app->Screenshot("leaderboard-after");
}
