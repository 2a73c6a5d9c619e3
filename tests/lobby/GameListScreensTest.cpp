// The game lists and an online game's details on a phone and on wide screens, in English and
// German, with the server up and then gone: screenshots under the build's screenshot folder.
#include "GameListFixture.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;
using Services::Language;

namespace {

struct Screen {
    QSize window;
    Language language;
};

class GameListScreens : public ClientFixture, public ::testing::WithParamInterface<Screen> {
  protected:
    // Fresh for each parameter, so settings and preferences of one run do not reach the next.
    QTemporaryDir appFolder;
};

// Hands the id back so that calls can be nested: Joined(b, Joined(c, CreateGame(a, 3))) seats c
// first, then b, and yields the id of the full game.
std::string Joined(Online::OnlineClient& client, const std::string& id) {
    EXPECT_FALSE(ClientFixture::Await(
        [&](auto done) { client.JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    return id;
}

// The game rows the player sees whole before scrolling.
int RowsShownWhole(QQuickItem* list, QQuickItem* item = nullptr) {
    int whole = 0;
    for (QQuickItem* child : (item ? item : list)->childItems()) {
        if (child->objectName().startsWith(QStringLiteral("onlineGame_")) && child->isVisible()) {
            // Rows sit at different depths in the tree, so each is measured in the list's own
            // coordinates.
            const QRectF place = child->mapRectToItem(list, QRectF(0, 0, child->width(), child->height()));
            // Adds 1 for a row that lies wholly inside, else 0. In a list 300 high, a row from 240
            // to 300 counts and one from 250 to 310 does not; the half pixel allows for rounding.
            whole += place.top() >= 0 && place.bottom() <= list->height() + 0.5;
        } else {
            whole += RowsShownWhole(list, child);
        }
    }
    return whole;
}

}  // namespace

// Sets up every kind of game with bare clients, then walks one app through them as annie. Later
// steps depend on exactly this set of games, so adding one can upset the wait for a single open
// game.
TEST_P(GameListScreens, ListsAndDetailsWithTheServerUpAndDown) {
    auto benny = SignedIn("Benedikt_von_H");
    auto cid = SignedIn("cidny");
    auto annie = SignedIn("annie");
    // Annie takes the second of two seats, which fills the game and lets it run. It is the game
    // opened, nearly left and looked for again further down.
    const std::string running = Joined(*annie, CreateGame(*benny, 2, {}, true, 4, 2));
    // Two of three seats are taken, one of them by annie, so this game waits for another player.
    const std::string waiting = Joined(*cid, CreateGame(*annie, 3, {}, false, 0, 16));
    // Cidny and Benny hold two of the four seats and annie none, so she finds it among the open
    // games.
    const std::string fourSeats = Joined(*benny, CreateGame(*cid, 4, {}, true, 1, 0));
    // The id is not needed: the test reaches this game through the invitations button. Annie's
    // client must still exist here to give her player id.
    CreateGame(*benny, 2, {annie->PlayerId()}, true, 0, 0);
    // Cidny leaves a running game: the computer plays her seat.
    const std::string left = Joined(*benny, Joined(*cid, CreateGame(*annie, 3, {}, false, 0, 0)));
    // Comes after all three seats were filled, so cidny leaves a game that is already running.
    EXPECT_FALSE(Await([&](auto done) { cid->WithdrawChallenge(left, done); }));
    // Benny and cidny fill a game of two: nobody else has a seat in it.
    const std::string full = Joined(*cid, CreateGame(*benny, 2, {}, false, 0, 0));
    const auto fetched = [&](Online::OnlineClient& client, const std::string& id) {
        Online::AsynchGame found;
        EXPECT_FALSE(Await([&](auto done) {
            client.GetChallenge(id, [&, done](auto game, auto e) {
                if (game) {
                    // Copies the game out of the callback for use after the wait. If none came,
                    // the default value is returned and the error fails the test.
                    found = *game;
                }
                done(e);
            });
        }));
        return found;
    };
    // Fetched by Benny, who plays in it. The copy is shown to annie later on, so the details
    // appear as for a player without a seat in a full game.
    const Online::AsynchGame fullGame = fetched(*benny, full);
    // Annie's own game of three still has a seat open: her Play waits.
    const Online::AsynchGame waitingGame = fetched(*cid, waiting);
    // Annie's bare client has done its work; from here on the app itself signs in as her.
    annie.reset();
    // Only the account is wanted, so its client is dropped at once.
    SignedIn("nomad").reset();

    GameListApp app(appFolder.path(), Url(), GetParam().window);
    Services::LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    // A newcomer has no games of their own yet.
    app.SignIn("nomad");
    app.OpenLobby();
    ASSERT_TRUE(app.Settle([&] { return app.Shown("noGamesNote"); }, "the note on an empty list"));
    app->Screenshot("my-no-games");
    // Signs nomad out before annie signs in through the same app. Going to the main screen then
    // leaves the lobby, so that OpenLobby enters it anew for her.
    ASSERT_FALSE(Await([&](auto done) { GameListApp::Online().Client().Logout(done); }));
    GameListApp::Menu().GoTo("MainScreen");
    app->StepFrames(2);

    app.SignIn("annie");
    app.OpenLobby();
    // Waits for both the row and the invitations button, as the screenshot is meant to show the
    // two together.
    ASSERT_TRUE(app.Settle([&] { return app.Row(running) != nullptr && app.Shown("invitationsButton"); },
                           "the lists are up"));
    app->Screenshot("my-games");
    // Under the header, the tabs and the invitations, even a phone on its side shows rows, not one.
    EXPECT_GE(RowsShownWhole(app->Find("onlineGamesList")), 2) << "rows shown whole";
    app->Tap("openGamesTab");
    // Just the game of four fits: the others are full, already have annie in them, or hold their
    // last seat for her by invitation.
    ASSERT_TRUE(app.Settle([] { return GameListApp::Lists()->View().items.size() == 1; }, "the open game"));
    app->Screenshot("open-games");
    app->Tap(app.Row(fourSeats));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "the open game's details"));
    app->Screenshot("details-four-seats");
    // Puts another game into the details page that is already open, without any navigation. Annie
    // has no seat in this one and none is free, so no action is offered.
    GameListApp::Details()->Show(fullGame);
    app->StepFrames(2);
    app->Screenshot("details-full");
    // Here annie is seated but a seat is open, the case in which Play is shown and disabled.
    GameListApp::Details()->Show(waitingGame);
    app->StepFrames(2);
    app->Screenshot("details-waiting");
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    app->Tap("invitationsButton");
    // The test counts on the button leading straight to the details, with one invitation waiting.
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "the invitation's details"));
    app->Screenshot("details-invitation");
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    app->Tap("myGamesTab");
    // The tab has to show the own games again before the row of the running game can be tapped.
    ASSERT_TRUE(app.Settle([&] { return app.Row(running) != nullptr; }, "the own games again"));
    app->Tap(app.Row(running));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "the running game's details"));
    app->Screenshot("details-running");
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    ASSERT_TRUE(app.Settle([&] { return app.Row(left) != nullptr; }, "the game left by cidny"));
    app->Tap(app.Row(left));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "the left game's details"));
    app->Screenshot("details-seat-left");
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    app->Tap(app.Row(running));
    ASSERT_TRUE(app.Settle([] { return GameListApp::Details() != nullptr; }, "the running game again"));
    app->Tap("withdrawButton");
    app->Screenshot("withdraw-question");
    // Cancelling keeps annie in the game; the last check of this test still expects its row.
    app.TapPopup("cancelButton");

    // Read before the reset, after which there is no server object left to ask. The app keeps the
    // address it was started with, so the new server has to take the same port.
    const quint16 port = server->Port();
    server.reset();
    // Opening the running game needs the server, so with the server gone the tap must end in a
    // pop-up.
    app->Tap("detailsActionButton");
    ASSERT_TRUE(app.Settle([] { return GameListApp::Menu().HasPopup(); }, "the failed opening is told"));
    app->Screenshot("details-server-down");
    app.TapPopup("confirmButton");
    app->PressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.Settle([&] { return app.Shown("listsError"); }, "the lists tell the server is away"));
    app->Screenshot("lists-server-down");
    // Back where it was, the server answers the next poll and the lists say nothing more.
    options.port = port;
    StartServer();
    // Asks for both: the error note gone and the game listed. An empty list without an error would
    // not pass.
    ASSERT_TRUE(app.Settle([&] { return !app.Shown("listsError") && app.Row(running) != nullptr; },
                           "the lists once the server is back"));
}

// Four window sizes in two languages make eight runs: a phone upright and on its side, a wide
// screen and a 4:3 one.
INSTANTIATE_TEST_SUITE_P(
    Screens, GameListScreens,
    ::testing::Values(Screen{{390, 844}, Language::English}, Screen{{390, 844}, Language::German},
                      Screen{{844, 390}, Language::English}, Screen{{844, 390}, Language::German},
                      Screen{{1920, 1080}, Language::English}, Screen{{1920, 1080}, Language::German},
                      Screen{{1024, 768}, Language::English}, Screen{{1024, 768}, Language::German}),
    [](const auto& test) {
        // Gives names such as 390x844_de. GoogleTest accepts only letters, digits and underscores
        // here, and each name must be unique, so size and language both go in.
        return QStringLiteral("%1x%2_%3")
            .arg(test.param.window.width())
            .arg(test.param.window.height())
            .arg(test.param.language == Language::German ? "de" : "en")
            .toStdString();
    });
