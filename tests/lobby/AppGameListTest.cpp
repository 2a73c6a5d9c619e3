// The lobby's game lists and an online game's details in the game itself, against the real
// server, driven by taps and the back key: a second copy of the game, in a process of its own,
// accepts an invitation and joins an open seat; this one sees the game start, leaves it, loses a
// race for a seat, and keeps working with the server gone.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <optional>

#include "GameListFixture.h"
#include "lobby/NewGameOnline.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "online/LobbyGamesService.h"
#include "platform/SceneIds.h"
#include "presentation/director/MatchViews.h"
#include "presentation/director/TavGraphicManager.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// What the test hands the second copy of the game.
constexpr char kPeerBackend[] = "TAV_LISTS_PEER_BACKEND";
constexpr char kPeerOpenGame[] = "TAV_LISTS_PEER_OPEN_GAME";
constexpr char kPeerOut[] = "TAV_LISTS_PEER_OUT";
constexpr int kPeerWaitMs = 180000;

void Mark(const QString& file, const char* step) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::Append));
    out.write(step);
    out.write("\n");
}

}  // namespace

// The second copy of the game for the test below, which runs it as a process of its own; it is
// not run on its own.
TEST(AppGameListPeer, DISABLED_AcceptsTheInvitationJoinsTheOpenSeatAndPlays) {
    const QUrl backend(qEnvironmentVariable(kPeerBackend));
    const std::string openGame = qEnvironmentVariable(kPeerOpenGame).toStdString();
    const QString out = qEnvironmentVariable(kPeerOut);
    ASSERT_FALSE(backend.isEmpty() || openGame.empty() || out.isEmpty());
    QTemporaryDir folder;
    GameListApp app(folder.path(), backend);
    app.SignIn("benny");
    app.OpenLobby();

    ASSERT_TRUE(app.Settle([&] { return app.Shown("invitationsButton"); }, "the invitation is counted"));
    app->Tap("invitationsButton");
    ASSERT_TRUE(app.Settle(
        [] { return GameListApp::Details() != nullptr && GameListApp::Details()->ActionEnabled(); },
        "details"));
    EXPECT_EQ(GameListApp::Details()->ActionKey(), "ONLINE_INVITATION_BTN_ACCEPT");
    app->Tap("detailsActionButton");
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details()->ActionKey() == "GAMEDETAIL_BTN_PLAY"; },
                           "the page redraws with the player seated"));
    EXPECT_TRUE(GameListApp::Details()->ActionEnabled()) << "nobody else is awaited";
    EXPECT_TRUE(GameListApp::Details()->CanWithdraw());
    Mark(out, "accepted");

    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    ASSERT_EQ(GameListApp::Menu().LastPageIdentifier(), "Online");
    app->Tap("openGamesTab");
    ASSERT_TRUE(app.Settle([&] { return app.Row(openGame) != nullptr; }, "the open game is listed"));
    app->Tap(app.Row(openGame));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "details of the open game"));
    EXPECT_EQ(GameListApp::Details()->ActionKey(), "ONLINE_OPENGAME_BTN_JOIN");
    app->Tap("detailsActionButton");
    ASSERT_TRUE(app.Settle(
        [] {
            return GameListApp::Details()->ActionKey() == "GAMEDETAIL_BTN_PLAY" &&
                   GameListApp::Details()->ActionEnabled();
        },
        "seated in the joined game"));
    Mark(out, "joined");

    app->Tap("detailsActionButton");
    ASSERT_TRUE(
        app.Settle([] { return GameListApp::Online().CurrentMatch() != nullptr; }, "the match opens"));
    Mark(out, "playing");
}

class AppGameListTest : public ClientFixture {
  protected:
    // The app on its menus, signed in with an account made as the sign-up page makes one.
    void StartSignedIn(QSize window = {1080, 1920}) {
        started.emplace(appFolder.path(), Url(), window);
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
        started->SignIn("annie");
    }

    // The same on the lobby, once its first poll has answered.
    void StartOnTheLobby() {
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        started->OpenLobby();
        ASSERT_TRUE(started->Settle([] { return !GameListApp::Lists()->Loading(); }, "the first poll"));
    }

    QTemporaryDir appFolder;
    QTemporaryDir outFolder;
    // Last, so that the app goes before its folder.
    std::optional<GameListApp> started;
};

TEST_F(AppGameListTest, InvitationsOpenSeatsPlayAndLeavingByTaps) {
    auto cid = SignedIn("cidny");
    const std::string bennyId = SignedIn("benny")->PlayerId();
    const std::string openGame = CreateGame(*cid, 2, {});
    const std::string raceGame = CreateGame(*cid, 2, {});
    const std::string lastGame = CreateGame(*cid, 2, {});
    auto dee = SignedIn("deedee");

    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    GameListApp& app = *started;
    const std::string invitation = CreateGame(GameListApp::Online().Client(), 2, {bennyId}, true, 4, 2);
    app.OpenLobby();

    // Annie's own game waits for Benny: listed as waiting; its details offer a play that waits.
    ASSERT_TRUE(app.Settle([&] { return app.Row(invitation) != nullptr; }, "the invitation out is listed"));
    EXPECT_TRUE(app.Shown("listHeader_ONLINE_LIST_WAITING"));
    EXPECT_TRUE(app.Shown("openGamesTab"));
    app->Tap(app.Row(invitation));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "details"));
    auto* details = GameListApp::Details();
    EXPECT_EQ(details->ActionKey(), "GAMEDETAIL_BTN_PLAY");
    EXPECT_FALSE(details->ActionEnabled()) << "Benny is still awaited";
    EXPECT_FALSE(details->CanWithdraw());
    ASSERT_EQ(details->Seats().size(), 2);
    EXPECT_TRUE(details->Seats()[1].toMap().value("invited").toBool());
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    EXPECT_EQ(GameListApp::Menu().LastPageIdentifier(), "Online");

    // Benny's own copy of the game accepts and joins by taps.
    QProcess peer;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPeerBackend, Url().toString());
    environment.insert(kPeerOpenGame, QString::fromStdString(openGame));
    environment.insert(kPeerOut, outFolder.filePath("steps"));
    peer.setProcessEnvironment(environment);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=AppGameListPeer.*"});
    ASSERT_TRUE(peer.waitForStarted());
    app.Settle([&] { return peer.state() == QProcess::NotRunning; }, "the second copy is done", kPeerWaitMs);
    ASSERT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0);
    QFile steps(outFolder.filePath("steps"));
    ASSERT_TRUE(steps.open(QIODevice::ReadOnly));
    EXPECT_EQ(steps.readAll(), "accepted\njoined\nplaying\n");

    // The game has started: a later poll lists it as running, with the withdraw offered.
    ASSERT_TRUE(app.Settle([&] { return app.Shown("listHeader_ONLINE_LIST_RUNNING") && app.Row(invitation); },
                           "the game runs"));
    EXPECT_FALSE(app.Shown("listHeader_ONLINE_LIST_WAITING"));
    app->Tap(app.Row(invitation));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "details of the running game"));
    details = GameListApp::Details();
    EXPECT_TRUE(details->ActionEnabled());
    ASSERT_TRUE(details->CanWithdraw());
    app->Tap("withdrawButton");
    ASSERT_TRUE(GameListApp::Menu().HasPopup());
    app.TapPopup("confirmButton");
    ASSERT_TRUE(
        app.Settle([] { return GameListApp::Menu().LastPageIdentifier() == "Online"; }, "back on the lobby"));
    EXPECT_FALSE(GameListApp::Menu().HasPopup());
    ASSERT_TRUE(
        app.Settle([&] { return GameListApp::Lists()->View().items.size() == 0 && !app.Row(invitation); },
                   "the game left is no longer listed"));
    EXPECT_TRUE(app.Shown("noGamesNote"));

    // A seat taken by someone else between the list and the tap: the pop-up says so, closes,
    // and leaves the player on the lobby.
    app->Tap("openGamesTab");
    ASSERT_TRUE(app.Settle([&] { return app.Row(raceGame) != nullptr; }, "the open games are listed"));
    app->Tap(app.Row(raceGame));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "details of the raced game"));
    ASSERT_FALSE(Await([&](auto done) { dee->JoinChallenge(raceGame, [done](auto, auto e) { done(e); }); }));
    app->Tap("detailsActionButton");
    ASSERT_TRUE(app.Settle([] { return GameListApp::Menu().HasPopup(); }, "the failed join is told"));
    app.TapPopup("confirmButton");
    EXPECT_FALSE(GameListApp::Menu().HasPopup()) << "the pop-up closes";
    EXPECT_EQ(GameListApp::Menu().LastPageIdentifier(), "Online");

    // With the server gone the lists say why and stay usable, and so do the details: a failed
    // withdraw is told over the page, never behind the question.
    app->Tap("openGamesTab");
    ASSERT_TRUE(app.Settle([&] { return app.Row(lastGame) != nullptr; }, "the last open game is listed"));
    app->Tap(app.Row(lastGame));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "details of the last game"));
    app->Tap("detailsActionButton");
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details()->CanWithdraw(); }, "joined the last game"));
    server.reset();
    app->Tap("withdrawButton");
    app.TapPopup("confirmButton");
    ASSERT_TRUE(app.Settle([] { return !GameListApp::Details()->Busy() && GameListApp::Menu().HasPopup(); },
                           "the failed withdraw is told"));
    EXPECT_EQ(GameListApp::PopupText("title"),
              Services::LocalizationManager::Instance()->Text("POPUP_ERROR_TITLE"));
    app.TapPopup("confirmButton");
    EXPECT_FALSE(GameListApp::Menu().HasPopup()) << "the question went before the error";
    EXPECT_NE(GameListApp::Details(), nullptr);
    app->PressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.Settle([&] { return app.Shown("listsError"); }, "the lists tell the server is away"));
    app->Tap("myGamesTab");
    EXPECT_FALSE(GameListApp::Lists()->ShowingOpen());
    app->Tap("openGamesTab");
    EXPECT_TRUE(GameListApp::Lists()->ShowingOpen());
}

// A tab switch shows the games already fetched at once, without waiting for the next poll; polls
// that change nothing keep the rows; a sign-out on the page empties the lists and ends the polling.
TEST_F(AppGameListTest, TabsShowWhatWasFetchedPollsKeepTheRowsAndASignOutEndsThePolling) {
    auto cid = SignedIn("cidny");
    const std::string open = CreateGame(*cid, 2, {});
    ASSERT_NO_FATAL_FAILURE(StartOnTheLobby());
    GameListApp& app = *started;
    EXPECT_TRUE(app.Shown("noGamesNote"));
    EXPECT_EQ(GameListApp::Lists()->OpenCount(), 1);

    app->Tap("openGamesTab");
    app->StepFrames(2);
    EXPECT_TRUE(app.Row(open) != nullptr) << "the open game shows before any further poll";
    EXPECT_FALSE(app.Shown("listsLoading"));

    // Polls that bring nothing new leave the rows (and where the list is scrolled) alone.
    QSignalSpy rowsRemade(GameListApp::Lists(), &Lobby::OnlineGameListsPage::rowsChanged);
    QSignalSpy rebuilt(GameListApp::Lists(), &Lobby::OnlineGameListsPage::changed);
    ASSERT_TRUE(app.Settle([&] { return rebuilt.count() >= 2; }, "two more polls"));
    EXPECT_EQ(rowsRemade.count(), 0) << "the rows were made again";

    auto& lobby = GameListApp::Online().Lobby();
    ASSERT_FALSE(Await([&](auto done) { GameListApp::Online().Client().Logout(done); }));
    app->StepFrames(2);
    EXPECT_TRUE(GameListApp::Lists()->Rows().isEmpty());
    EXPECT_FALSE(GameListApp::Lists()->ShowingOpen()) << "a later sign-in starts on the player's own games";
    app.Settle([&] { return !lobby.IsFetching(); }, "a poll under way ends");
    for (int poll = 0; poll < 3; ++poll) {
        app->Step(Lobby::OnlineGameListsPage::kPollSeconds);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // A poll without a session would be refused and say so.
    EXPECT_FALSE(lobby.IsFetching());
    EXPECT_TRUE(GameListApp::Lists()->ErrorKey().isEmpty()) << GameListApp::Lists()->ErrorKey().toStdString();
}

// A game made on the new-game page is in the player's list as soon as the server has it: the
// lists fetch at once rather than at the next poll. The game clock stands still from the tap on
// create, so no poll could come due meanwhile.
TEST_F(AppGameListTest, AGameCreatedOnThePageIsListedWithoutWaitingForAPoll) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheLobby());
    GameListApp& app = *started;
    EXPECT_TRUE(app.Shown("noGamesNote"));

    app->Tap(app.Shown("newOnlineGameButton") ? "newOnlineGameButton" : "newOnlineGameButtonPortrait");
    ASSERT_TRUE(app.Settle([&] { return app.Shown("addOpenSeatButton"); }, "the new-game page"));
    app->Tap("addOpenSeatButton");
    app->StepFrames(2);
    auto& gameClock = app->Runtime().GetClock();
    const double tapped = gameClock.Time();
    app->Runtime().StepFrames(1, 0.0);
    app->Tap("createButton");
    const auto created = [] {
        const auto* data = Match::DataManager::Instance();
        return data->HasCurrentGame() && !data->CurrentGame().savePath.empty() ? data->CurrentGame().savePath
                                                                               : std::string();
    };
    QElapsedTimer waited;
    waited.start();
    while (created().empty() || app.Row(created()) == nullptr) {
        ASSERT_LT(waited.elapsed(), GameListApp::kSettleMs) << "the created game is never listed";
        app->Runtime().StepFrames(1, 0.0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_LT(gameClock.Time() - tapped, 0.1) << "the game clock moved";
    EXPECT_EQ(GameListApp::Menu().LastPageIdentifier(), "Online");
    EXPECT_FALSE(GameListApp::Lists()->ShowingOpen());
    EXPECT_TRUE(app.Shown("listHeader_ONLINE_LIST_WAITING"));
    EXPECT_FALSE(app.Shown("noGamesNote"));
}

// What the player looked at last is what a new game offers first: an online game's details leave
// its dragon and spirit, and its castle when it is one for two, for the local and the online
// new-game pages alike.
TEST_F(AppGameListTest, AGamesDetailsLeaveItsSettingsAsTheNextNewGamesChoices) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    GameListApp& app = *started;
    auto& store = app->Runtime().GetPreferences();
    store.SetInt("BOARD", 2);
    // Dragon flag 16 and spirit flag 64 sit at positions 5 and 7; 2 and 256 at 2 and 9.
    const std::string forThree = CreateGame(GameListApp::Online().Client(), 3, {}, false, 16, 64);
    const std::string forTwo = CreateGame(GameListApp::Online().Client(), 2, {}, false, 2, 256);
    app.OpenLobby();

    struct Case {
        const std::string& id;
        int board, dragon, spirit;
    };
    for (const Case& shown : {Case{forThree, 2, 5, 7}, Case{forTwo, 0, 2, 9}}) {
        ASSERT_TRUE(app.Settle([&] { return app.Row(shown.id) != nullptr; }, "the game is listed"));
        app->Tap(app.Row(shown.id));
        ASSERT_TRUE(app.Settle([] { return GameListApp::Details() && GameListApp::Details()->Found(); },
                               "its details"));
        EXPECT_EQ(store.GetInt("BOARD", -1), shown.board) << "a castle for three is not kept";
        app->PressKey(Qt::Key_Escape);
        app->StepFrames(2);
        ASSERT_EQ(GameListApp::Menu().LastPageIdentifier(), "Online");

        app->Tap(app.Shown("newOnlineGameButton") ? "newOnlineGameButton" : "newOnlineGameButtonPortrait");
        ASSERT_TRUE(app.Settle([&] { return app.Shown("addOpenSeatButton"); }, "the new-game page"));
        QQuickItem* page = GameListApp::Menu().Element("NewGameOnline");
        auto* online = qobject_cast<Lobby::NewGameOnline*>(page->property("controller").value<QObject*>());
        ASSERT_NE(online, nullptr);
        EXPECT_EQ(online->LayoutId(), shown.board);
        EXPECT_EQ(online->DragonIndex(), shown.dragon);
        EXPECT_EQ(online->SpiritIndex(), shown.spirit);
        Menus::NewGame local(&GameListApp::Menu());
        EXPECT_EQ(local.LayoutId(), shown.board);
        EXPECT_EQ(local.DragonIndex(), shown.dragon);
        EXPECT_EQ(local.SpiritIndex(), shown.spirit);
        GameListApp::Menu().GoTo("Online");
        app->StepFrames(2);
    }
}

// Asked for while another screen's fetch of the same lists is under way, the lists neither start
// over it (which would abandon it) nor drop the request: they fetch once more when it ends, and
// three requests meanwhile make that one fetch, not a loop. The game clock stands still.
TEST_F(AppGameListTest, RequestsDuringAFetchRunOnceWhenItEnds) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheLobby());
    GameListApp& app = *started;
    const std::string game = CreateGame(GameListApp::Online().Client(), 2, {});

    auto& lobby = GameListApp::Online().Lobby();
    bool othersEnded = false;
    lobby.FetchData([&] { othersEnded = true; }, [&] { othersEnded = true; });
    ASSERT_TRUE(lobby.IsFetching());
    for (int ask = 0; ask < 3; ++ask) {
        GameListApp::Lists()->refresh();
    }
    int fetchesAfter = 0;
    bool fetching = true;
    // A frame as the runtime steps one, looked at between the routines and the answers: a fetch
    // the lists start is seen before the loopback server has answered all of it.
    const auto frame = [&] {
        app->Runtime().GetClock().AdvanceFrame(0.0);
        if (othersEnded && !fetching && lobby.IsFetching()) {
            ++fetchesAfter;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fetching = lobby.IsFetching();
    };
    QElapsedTimer waited;
    waited.start();
    while (!othersEnded || fetchesAfter == 0 || lobby.IsFetching()) {
        ASSERT_LT(waited.elapsed(), GameListApp::kSettleMs)
            << "ended: " << othersEnded << ", fetches after it: " << fetchesAfter;
        frame();
    }
    for (int more = 0; more < 60; ++more) {
        frame();
    }
    EXPECT_EQ(fetchesAfter, 1);
    EXPECT_NE(app.Row(game), nullptr);
}

// A game joined by another player and opened as a player opens it: the lobby's row, Play, the
// order of play's start button, then two taps on a free castle tile, which take it; the pick
// reaches the other player.
TEST_F(AppGameListTest, AMatchOpenedByPlayTakesTheFirstTileByTwoTaps) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn({390, 844}));
    GameListApp& app = *started;
    std::string game;
    {
        // As the new-game page makes it: an open seat, ranked.
        Lobby::NewGameOnline page(&GameListApp::Menu(), GameListApp::Online().Client(),
                                  GameListApp::Online().Friends());
        page.addOpenSeat();
        page.SetRanked(true);
        QSignalSpy created(&page, &Lobby::NewGameOnline::created);
        page.create();
        ASSERT_TRUE(app.Settle([&] { return created.count() == 1; }, "the game is created"));
        game = created.at(0).at(0).toString().toStdString();
    }
    auto benny = SignedIn("benny");
    ASSERT_FALSE(Await([&](auto done) { benny->JoinChallenge(game, [done](auto, auto e) { done(e); }); }));

    app.OpenLobby();
    ASSERT_TRUE(app.Settle([&] { return app.Shown("listHeader_ONLINE_LIST_RUNNING") && app.Row(game); },
                           "the game runs"));
    app->Tap(app.Row(game));
    ASSERT_TRUE(app.Settle(
        [] { return GameListApp::Details() != nullptr && GameListApp::Details()->ActionEnabled(); },
        "details with Play"));
    ASSERT_EQ(GameListApp::Details()->ActionKey(), "GAMEDETAIL_BTN_PLAY");
    app->Tap("detailsActionButton");
    ASSERT_TRUE(
        app.Settle([] { return GameListApp::Online().CurrentMatch() != nullptr; }, "the match opens"));
    auto* root = app->Runtime().GetScenes().Root(Platform::kGameplayScene);
    ASSERT_NE(root, nullptr);
    auto* controller = root->findChild<Match::MatchController*>();
    auto* director = root->findChild<Presentation::TavGraphicManager*>();
    ASSERT_TRUE(controller != nullptr && director != nullptr);
    ASSERT_TRUE(app.Settle([&] { return app.Item("turnOrderIntro")->property("armed").toBool(); },
                           "the order of play offers its start"));
    app->Tap("introStartButton");
    ASSERT_TRUE(
        app.Settle([&] { return director->Input().IsArmed() && controller->PendingConsequences() == 0; },
                   "annie's taps are open"));
    ASSERT_TRUE(controller->IsLocalPlayerActive());

    const auto& state = controller->Rulebook()->GetReadonlySnapshot();
    std::optional<Rules::CellIndex> free;
    for (const auto& cell : state.CentralBoard().GetAllAvailableCells()) {
        auto sandbox = controller->Rulebook()->CopyRulebook();
        auto pick = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), Rules::CauseId::FirstTilePick, {},
                                                     {cell.Index()});
        if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(pick))) {
            free = cell.Index();
            break;
        }
    }
    ASSERT_TRUE(free.has_value());
    auto* tile = director->Views()->Castle().TileAt(*free);
    ASSERT_NE(tile, nullptr);
    app->Tap(tile->Item());
    app->StepFrames(2);
    EXPECT_EQ(director->Input().LastClicked(), *free) << "a first tap selects";
    app->Step(0.5);
    app->Tap(tile->Item());
    ASSERT_TRUE(app.Settle([] { return Match::DataManager::Instance()->saveList.size() == 1; }, "the pick"));

    ASSERT_TRUE(app.Settle([] { return GameListApp::Online().CurrentMatch()->Exchange().ServerCount() == 1; },
                           "the pick is sent"));
    std::string stored;
    ASSERT_FALSE(Await([&](auto done) {
        benny->GetChallenge(game, [&, done](std::optional<Online::AsynchGame> seen, Online::MaybeError e) {
            stored = seen ? seen->data.snapshot : std::string();
            done(e);
        });
    }));
    EXPECT_EQ(Rules::MatchText::StringToCauses(stored), Match::DataManager::Instance()->saveList)
        << "benny's record holds annie's pick";
}
