// Two copies of the game, each in its own process, against the real server, played by taps and
// keys: a friend request by name and its acceptance, an invitation to a ranked game, then a new
// password and the account's deletion.
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest/QTest>

#include "FriendsFixture.h"
#include "lobby/FriendList.h"
#include "lobby/ProfileAccount.h"
#include "match/DataManager.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Name the two environment variables that link the processes: the first tells the child which
// server to use, the second names the file it writes its answer to. Parent and child are the same
// program, so both ends share these constants.
constexpr char kPeerBackend[] = "TAV_FRIENDS_PEER_BACKEND";
constexpr char kPeerOut[] = "TAV_FRIENDS_PEER_OUT";
// Two minutes, used as the limit of three separate waits: the child's polling for an invitation,
// the parent's wait for the friend request, and the parent's wait for the child to exit. The
// child's polling has to outlast everything the parent does between accepting the request and
// creating the game.
constexpr int kPeerWaitMs = 120000;

class FriendsAppTest : public FriendsFixture {
  protected:
    // Taps the named item once it is shown, stepping the app meanwhile.
    void TapWhenShown(const QString& name) {
        // Filled in by the condition below through its reference capture, so the item tapped is
        // the one the last successful check found. A failed ASSERT leaves only this helper; the
        // calling test carries on with its next line.
        QQuickItem* item = nullptr;
        ASSERT_TRUE(Settle(
            [&] {
                // Searched again on each pass, since the page that holds the item may not exist
                // yet when the wait begins.
                item = app->Window().contentItem()->findChild<QQuickItem*>(name);
                return item != nullptr && item->isVisible();
            },
            name.toLatin1().constData()));
        app->Tap(item);
        app->StepFrames(2);
    }
    // Taps a field and types into it with the keyboard.
    void TypeInto(const char* field, const QString& text) {
        QQuickItem* input = PopupItem(field);
        ASSERT_NE(input, nullptr) << field;
        // The tap gives the field the keyboard focus; the key clicks go to the window and reach
        // whatever item has that focus.
        app->Tap(input);
        for (const QChar c : text) {
            // One key per character, so the text must stay within Latin-1: any other character
            // turns into 0 here.
            QTest::keyClick(&app->Window(), c.toLatin1());
        }
        app->StepFrames(1);
        // Compares the whole content, so it holds only for a field that was empty before the
        // typing.
        EXPECT_EQ(input->property("text").toString(), text);
    }
    // The tap area of the shown list row of that player; list rows live in the item tree only.
    static QQuickItem* RowIn(QQuickItem* item, const QString& name) {
        // A hidden item rules out its whole subtree, so rows left on a hidden page or panel are
        // not found.
        if (!item->isVisible()) {
            return nullptr;
        }
        if (item->objectName() == QLatin1String("friendName") && item->property("text").toString() == name) {
            // The name label sits two levels below the item that takes the tap. Nesting the row
            // differently in its QML means changing this climb too.
            return item->parentItem()->parentItem();
        }
        // Depth first, and the first match wins: if two shown rows carry the same name, the
        // earlier one in child order is returned.
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = RowIn(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    QQuickItem* RowNamed(const QString& name) { return RowIn(app->Window().contentItem(), name); }
    // Call it after OpenProfile: the page must exist and its controller must be a FriendList, as
    // the result is dereferenced at once.
    static Lobby::FriendList& Profile() {
        return *qobject_cast<Lobby::FriendList*>(
            Menu().Element("Profile")->property("controller").value<QObject*>());
    }
    // Opens the profile page from the lobby header.
    void OpenProfile() {
        TapWhenShown("avatarButton");
        ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == "Profile"; }, "the profile opens"));
    }
};

}  // namespace

// The other player's copy of the game for the test below, which runs it as a process of its own.
TEST_F(FriendsAppTest, DISABLED_PeerAsksForFriendshipByNameAndWaitsForTheInvitation) {
    const QUrl backend(qEnvironmentVariable(kPeerBackend));
    // StartApp replaces an empty address with the fixture's own server, where no annie would ever
    // answer. Stopping here also ends a run of this test that was not started by the parent test.
    ASSERT_FALSE(backend.isEmpty());
    StartApp(backend);
    // Await hands back the error, if there is one, so false means success. The account itself is
    // registered by the parent before it starts this process.
    ASSERT_FALSE(Await([&](auto done) { Online().SignIn("bobby", "secret-bobby", done); }));
    Menu().GoTo("Online");
    OpenProfile();
    TapWhenShown("profileAddFriendButton");
    TypeInto("inputField", "annie");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() == nullptr; }, "the request is sent"));
    app->Screenshot("peer-request-sent");

    std::string invited;
    QElapsedTimer timer;
    timer.start();
    // Each pass asks once and then lets the app run on. The result of Await is not looked at, so a
    // failed request simply leads to the next try, until an invitation comes or the time is up.
    while (invited.empty() && timer.elapsed() < kPeerWaitMs) {
        Await([&](auto done) {
            // `done` is copied because the reply can come after the outer lambda has returned;
            // `invited` lives in the test body and is written by reference.
            Online().Client().GetInvitesList(
                [&, done](std::vector<Online::AsynchGame> games, Online::MaybeError error) {
                    if (!games.empty()) {
                        // Bobby's account is new and gets a single invitation in this scenario, so
                        // the first entry is the one the parent is asking about.
                        invited = games.front().id;
                    }
                    done(error);
                });
        });
        app->Step(0.5);
    }
    ASSERT_FALSE(invited.empty()) << "no invitation came";
    QFile out(qEnvironmentVariable(kPeerOut));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file is flushed and closed when `out` goes out of scope, before the process exits, so
    // the parent may read it once the process has ended.
    out.write(QByteArray::fromStdString(invited));
}

TEST_F(FriendsAppTest, TwoCopiesBecomeFriendsAndOneInvitesTheOtherThenChangesItsPasswordAndLeaves) {
    // Both accounts must exist before either app signs in. The passwords follow from the names,
    // such as secret-annie, and are typed out again further down and in the child's test.
    for (const char* name : {"annie", "bobby"}) {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(Await([&](auto done) {
            signUp.RegisterPlayer(name, QStringLiteral("secret-") + name, QString(name) + "@example.org",
                                  done);
        }));
    }
    // Declared before the process and the guard, so it is destroyed last: the guard stops the
    // child first, and only then does the folder with its output file disappear.
    QTemporaryDir outFolder;
    QProcess peer;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The child gets the address of this test's server on top of the inherited environment, so
    // both apps meet on the same one.
    environment.insert(kPeerBackend, Url().toString());
    environment.insert(kPeerOut, outFolder.filePath("invited"));
    peer.setProcessEnvironment(environment);
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this very executable again. GoogleTest skips tests named DISABLED_ unless the first
    // flag is given, which keeps the child's part out of ordinary runs; the filter then picks that
    // test alone.
    peer.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=FriendsAppTest.DISABLED_Peer*"});
    ASSERT_TRUE(peer.waitForStarted());
    // However this test ends, the other copy goes with it.
    auto stopPeer = qScopeGuard([&] {
        // Does nothing on the normal path, where the child has already exited by itself.
        if (peer.state() != QProcess::NotRunning) {
            peer.kill();
            peer.waitForFinished();
        }
    });

    StartApp();
    ASSERT_FALSE(Await([&](auto done) { Online().SignIn("annie", "secret-annie", done); }));
    Menu().GoTo("Online");
    OpenProfile();
    // The request arrives while the page is open: back to the lobby and in again fetches anew.
    QElapsedTimer waited;
    waited.start();
    // HasFatalFailure is needed because a failed ASSERT inside OpenProfile returns only from
    // OpenProfile; without it the loop would go on for the full two minutes.
    while (RowNamed("bobby") == nullptr && waited.elapsed() < kPeerWaitMs && !HasFatalFailure()) {
        app->PressKey(Qt::Key_Escape);
        app->StepFrames(2);
        OpenProfile();
        app->Step(1);
        // Waits for the reload to finish, so the loop condition looks at the new lists and not at
        // half-loaded ones.
        Settle([&] { return !Profile().Loading(); }, "the lists");
    }
    ASSERT_NE(RowNamed("bobby"), nullptr) << "Bobby's request never showed";
    app->Screenshot("request-received");
    app->Tap(RowNamed("bobby"));
    app->StepFrames(2);
    // Makes sure the pop-up is about Bobby before the next tap confirms it.
    EXPECT_EQ(PopupText("playerName"), "bobby");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() == nullptr; }, "accepted"));

    // A ranked game with Bobby invited.
    app->PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == "Online"; }, "back in the lobby"));
    TapWhenShown("newOnlineGameButtonPortrait");
    ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == "NewGameOnline"; }, "the new game opens"));
    TapWhenShown("inviteFriendButton");
    ASSERT_TRUE(Settle([&] { return RowNamed("bobby") != nullptr; }, "Bobby is offered"));
    app->Screenshot("invite-panel");
    app->Tap(RowNamed("bobby"));
    app->StepFrames(2);
    TapWhenShown("rankedToggleSwitch");
    app->Screenshot("new-game-invited");
    TapWhenShown("createButton");
    ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == "Online"; }, "the game is made"));
    // Kept now for the comparison at the end: the save path of an online game has to equal the id
    // the child finds in its invitations.
    const std::string created = Match::DataManager::Instance()->CurrentGame().savePath;
    EXPECT_TRUE(Match::DataManager::Instance()->CurrentGame().isRanked);

    QElapsedTimer timer;
    timer.start();
    while (peer.state() != QProcess::NotRunning && timer.elapsed() < kPeerWaitMs) {
        app->Step(0.05);
        // QProcess learns that the child has ended through the event loop, so without this the
        // state could stay at running until the time is up.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(peer.state(), QProcess::NotRunning);
    // GoogleTest exits with a nonzero code when a test fails, so the child's own checks count here
    // as well.
    EXPECT_EQ(peer.exitCode(), 0);
    QFile invited(outFolder.filePath("invited"));
    ASSERT_TRUE(invited.open(QIODevice::ReadOnly));
    EXPECT_EQ(invited.readAll().toStdString(), created);

    // A new password, then the account goes.
    OpenProfile();
    TapWhenShown("profilePasswordButton");
    TypeInto("oldPassword", "secret-annie");
    TypeInto("newPassword", "brand-new-one");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() == nullptr; }, "the password is changed"));
    {
        // A separate client logs in with the new password, which shows that the server took it and
        // not just that the pop-up closed.
        Online::OnlineClient check(Url());
        EXPECT_FALSE(Await([&](auto done) { check.Login("annie", "brand-new-one", done); }));
    }
    TapWhenShown("profileDeleteButton");
    // Taken from the code under test, so a changed word needs no change here as long as TypeInto
    // can type it.
    TypeInto("inputField", Lobby::ProfileAccount::ConfirmationWord());
    app->Screenshot("delete-typed");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == Menus::MenuLogic::kMainScreen; }, "home"));
    Online::OnlineClient check(Url());
    // The same name and password worked a moment ago, so an error now comes from the deletion and
    // not from wrong credentials.
    EXPECT_TRUE(Await([&](auto done) { check.Login("annie", "brand-new-one", done); }))
        << "the account is gone";
}
