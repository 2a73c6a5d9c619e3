// The online page in the game itself against the real server, by taps and keys: signing up,
// signing in, the remembered login, password recovery and its ways out, the avatar, the
// leaderboard with a friend request that a second copy of the game sees, and all of it with the
// server gone.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "ClientFixture.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "harness/TextFit.h"
#include "lobby/Leaderboard.h"
#include "lobby/OnlineLobby.h"
#include "lobby/RememberedLogin.h"
#include "lobby/SocialSignIn.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "platform/SceneIds.h"
#include "server/SignInProvider.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Limits in real milliseconds, not in frames: 30 seconds for one wait.
constexpr int kRealDeadlineMs = 30000;
// The peer makes two waits of at most 30 seconds each, 60 together. With 120 here it has time to
// start and normally gives up first, which tells in its own output what was missing.
constexpr int kPeerDeadlineMs = 120000;
// What the test hands the second device's process.
constexpr char kPeerBackend[] = "TAV_PEER_BACKEND";
// The name is enough to sign in with, because test passwords are "secret-" followed by the name.
constexpr char kPeerUser[] = "TAV_PEER_USER";
// The server's test provider and the tokens made below are given the same value.
constexpr char kProviderSecret[] = "provider-secret";

// The device's side of the server's local test provider: the player is "maria" there.
class TestProvider : public Lobby::SocialSignIn {
  public:
    QString Provider() const override { return QString::fromLatin1(Wire::TestProvider); }
    // There is no dialog to wait for: `done` runs before SignIn returns, with the token and the
    // name "maria".
    void SignIn(Done done) override {
        done({QString::fromStdString(Server::LocalTestProvider::MakeToken(kProviderSecret, "maria")),
              "maria"});
    }
};

// Goes by the text key instead of the shown text, so it finds the button in any language. Null
// when no button has that key.
QQuickItem* HomeButton(const char* labelKey) {
    for (QQuickItem* child : Menus::MenuLogic::Instance()->Element("MainButtons")->childItems()) {
        if (child->property("labelKey").toString() == QLatin1String(labelKey)) {
            return child;
        }
    }
    return nullptr;
}

// Null without a popup as well as for a popup without such a button, so a caller can use it to ask
// whether a certain popup is there.
QQuickItem* PopupButton(const char* name) {
    auto* popup = Menus::MenuLogic::Instance()->CurrentPopup();
    return popup ? popup->findChild<QQuickItem*>(name) : nullptr;
}

QString Text(const char* key) {
    return Services::LocalizationManager::Instance()->Text(key);
}

// The game, started on its menus, with its backend on the test's server.
std::unique_ptr<AppHarness> StartApp(const QUrl& backend, const QString& dataDir, QSize window = {390, 844}) {
    // The address is written and synced to disk before the harness starts the game on the same
    // folder, as the game is to find it there when it starts.
    QSettings file(QDir(dataDir).filePath(App::OnlinePlay::kSettingsFile), QSettings::IniFormat);
    file.setValue("online/backend", backend.toString());
    file.sync();
    AppHarness::Options launch;
    launch.dataDir = dataDir;
    launch.window = window;
    launch.scene = Platform::kMenuScene;
    launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
    auto app = std::make_unique<AppHarness>(launch);
    app->StepFrames(2);
    return app;
}

// What a player does on the online page.
class Visitor {
  public:
    // Keeps only a reference to the harness, which has to outlive the visitor.
    explicit Visitor(AppHarness& harness) : app(harness) {}

    // From the home page; a first visit's offer of the lessons is declined.
    void OpenOnlinePage() {
        app.Tap(HomeButton("MENU_BTN_ONLINE"));
        app.StepFrames(2);
        // Only a first visit has the offer with its cancel button. Declining it brings up a note
        // that is confirmed in turn, and the frames between the taps give each popup time to come
        // and go. On later visits the whole step is passed over.
        if (PopupButton("cancelButton") && PopupButton("cancelButton")->isVisible()) {
            app.Tap(PopupButton("cancelButton"));
            app.StepFrames(2);
            app.Tap(PopupButton("confirmButton"));
            app.StepFrames(2);
        }
        // ASSERT leaves only this method, so the calling test goes on after a failure here.
        ASSERT_TRUE(app.Find("onlinePageContent")->isVisible());
    }
    void Type(const QString& field, const QString& text) {
        // An input field is found by the name of its field with "Input" added, so "loginUsername"
        // leads to "loginUsernameInput".
        QQuickItem* input = app.Find(field + "Input");
        app.Tap(input);
        // The old text is selected and deleted first, since a field may still hold the remembered
        // login or an earlier try. An empty text therefore just clears the field.
        QTest::keyClick(&app.Window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&app.Window(), Qt::Key_Backspace);
        for (const QChar c : text) {
            // Characters are sent as Latin-1, so the text has to stay within that set. The check
            // at the end catches a character that did not arrive.
            QTest::keyClick(&app.Window(), c.toLatin1());
        }
        app.StepFrames(1);
        EXPECT_EQ(input->property("text").toString(), text) << field.toStdString();
    }
    // One frame is stepped first, so that a change just made has reached the items. An item that
    // does not exist counts as not visible.
    bool Visible(const QString& name) {
        app.StepFrames(1);
        QQuickItem* item = app.Find(name);
        return item && item->isVisible();
    }
    // Unlike Visible(), this needs the item to exist from the start; it waits only for it to show.
    bool WaitVisible(const QString& name, const QString& what) {
        // The text that qPrintable points to lives until the end of the full expression, so it
        // stays valid for the whole wait.
        return WaitReal([&] { return app.Find(name)->isVisible(); }, qPrintable(what));
    }
    // Until done holds in real time: the client's deadlines run on the system's timers.
    bool WaitReal(const std::function<bool()>& done, const char* what, int deadlineMs = kRealDeadlineMs) {
        QElapsedTimer timer;
        timer.start();
        // The condition is checked before the clock, so one that already holds costs no frame.
        // Each round steps the game by one frame and gives Qt's event loop up to 5 ms for what has
        // come in, such as a reply. On a timeout the test is marked as failed and false is
        // returned, so that the caller can stop with ASSERT.
        while (!done()) {
            if (timer.elapsed() > deadlineMs) {
                ADD_FAILURE() << what << " did not happen within " << deadlineMs << " ms";
                return false;
            }
            app.StepFrames(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    bool WaitPopup(const QString& what) {
        return WaitReal([] { return Menus::MenuLogic::Instance()->HasPopup(); }, qPrintable(what));
    }
    QString ErrorShown() { return app.Find("signInError")->property("text").toString(); }
    bool Interactable(const QString& name) { return app.Find(name)->property("interactable").toBool(); }
    // Off screen a click now and then does not reach the window: a player would tap again.
    void TapUntil(const QString& name, const std::function<bool()>& done) {
        // At most three taps, with `done` asked before each. It should hold within two frames of a
        // tap that worked, or the next tap repeats the action and would turn a toggle back. The
        // result is not reported, so callers check for themselves what they need.
        for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
            app.Tap(name);
            app.StepFrames(2);
        }
    }

    // Fills the sign-up panel, accepts the terms and sends it.
    void SignUp(const QString& name, const QString& email) {
        Type("signupUsername", name);
        Type("signupPassword", "secret-" + name);
        Type("signupEmail", email);
        // If the terms are still accepted from an earlier try, the button can already be used and
        // the toggle is left alone.
        TapUntil("privacyToggle", [&] { return Interactable("signupButton"); });
        // Returns once the request is out or refused, not when it has been answered; the caller
        // waits for the outcome. A shown error may count here because a newly opened panel starts
        // without one.
        TapUntil("signupButton",
                 [&] { return Lobby::OnlineLobby::Instance()->Busy() || !ErrorShown().isEmpty(); });
    }

    void SignIn(const QString& name, const QString& password) {
        Type("loginUsername", name);
        Type("loginPassword", password);
        // An error is not taken as a sign that the tap worked: after a refused password the old
        // one may still be shown when the next try begins. Being signed in counts as well, because
        // a quick answer may arrive within the two frames and end the busy state.
        TapUntil("loginButton", [] {
            return Lobby::OnlineLobby::Instance()->Busy() || Lobby::OnlineLobby::Instance()->SignedIn();
        });
    }

    AppHarness& app;
};

Lobby::OnlineLobby& Page() {
    return *Lobby::OnlineLobby::Instance();
}

class OnlineSignInAppTest : public ClientFixture {
  protected:
    void SetUp() override {
        // The options are set before the base class's SetUp, which starts the server with them.
        options.outboxPath = folder.filePath("outbox");
        options.testProviderSecret = kProviderSecret;
        ClientFixture::SetUp();
    }
    // The provider is set for the class and not for one page, so without this it would carry over
    // into the next test.
    void TearDown() override { Lobby::OnlineLobby::SetSocialSignIn(nullptr); }
    // The code of the newest recovery mail.
    QString MailedToken() {
        QDir outbox(options.outboxPath);
        // The names are sorted and the last one taken, which relies on mail files whose names sort
        // in the order of sending.
        const auto mails = outbox.entryList(QDir::Files, QDir::Name);
        if (mails.isEmpty()) {
            return {};
        }
        QFile mail(outbox.filePath(mails.back()));
        mail.open(QIODevice::ReadOnly);
        // The code is 64 small hexadecimal digits. Without such a run in the mail the capture is
        // empty, the same answer as for an empty outbox.
        return QRegularExpression("([0-9a-f]{64})").match(QString::fromUtf8(mail.readAll())).captured(1);
    }
    void Register(const QString& name) {
        // A client of its own makes the account, so the game under test knows nothing of it and
        // starts signed out.
        Online::OnlineClient client(Url());
        ASSERT_FALSE(Await(
            [&](auto done) { client.RegisterPlayer(name, "secret-" + name, name + "@example.org", done); }));
    }

    // New for each test, so the game starts on a first visit and without a remembered login.
    QTemporaryDir appFolder;
};

}  // namespace

TEST_F(OnlineSignInAppTest, SignUpSignInRememberAndRecoverAPasswordByTaps) {
    // The deployment's optional settings name a newer version.
    QSettings remote(appFolder.filePath(Lobby::OnlineLobby::kRemoteSettingsFile), QSettings::IniFormat);
    // Written before the game starts, and higher than the running version, so that the alert has
    // something to announce.
    remote.setValue(Lobby::OnlineLobby::kCurrentVersionKey, "99.0");
    remote.sync();
    auto app = StartApp(Url(), appFolder.path());
    Visitor player(*app);
    player.OpenOnlinePage();
    EXPECT_TRUE(player.Visible("updateAlert"));
    EXPECT_TRUE(player.Visible("signInSide"));
    EXPECT_TRUE(player.Visible("loginPanel"));
    // The fallback is 1, so a value that was never stored would fail the check too.
    EXPECT_EQ(app->Runtime().GetPreferences().GetInt("FirstTime", 1), 0);

    // Sign-up waits for the terms to be accepted, then signs in by itself.
    app->Tap("signupTab");
    ASSERT_TRUE(player.Visible("signupPanel"));
    player.Type("signupUsername", "annie");
    player.Type("signupPassword", "secret-annie");
    player.Type("signupEmail", "annie@example.org");
    // All the fields are filled by now, so only the terms still hold the button back.
    EXPECT_FALSE(player.Interactable("signupButton"));
    app->Tap("termsLink");
    ASSERT_TRUE(player.Visible("termsText")) << "the terms open from the sign-up";
    app->PressKey(Qt::Key_Escape);
    ASSERT_TRUE(player.Visible("signupPanel")) << "and the back key returns to the typed fields";
    EXPECT_EQ(app->Find("signupUsernameInput")->property("text").toString(), "annie");
    player.TapUntil("privacyToggle", [&] { return player.Interactable("signupButton"); });
    EXPECT_TRUE(player.Interactable("signupButton"));
    // The popup counts as well as the busy state, because the sign-up may be finished within the
    // frames that follow the tap.
    player.TapUntil("signupButton", [] { return Page().Busy() || Menus::MenuLogic::Instance()->HasPopup(); });
    ASSERT_TRUE(player.WaitPopup("the welcome")) << Page().Error().toStdString();
    app->Tap(PopupButton("confirmButton"));
    ASSERT_TRUE(player.WaitVisible("lobbySide", "the lobby after the sign-up"));
    EXPECT_EQ(app->Find("loggedName")->property("text").toString(), "annie");

    // The new account got an avatar from 1 to 24, kept here and at the backend.
    auto& online = *App::OnlinePlay::Instance();
    const int avatar = Match::DataManager::Instance()->GameSetup().LastAvatarOnline();
    EXPECT_GE(avatar, 1);
    EXPECT_LE(avatar, 24);
    // The avatar is kept on the device at once, but it reaches the backend by a request of its
    // own. The first can be checked directly, the second has to be awaited.
    ASSERT_TRUE(player.WaitReal(
        [&] { return online.Client().CurrentSession()->avatarCode == std::to_string(avatar); },
        "the avatar at the backend"));
    EXPECT_EQ(online.Remembered().Read().userName, "annie");
    EXPECT_EQ(online.Remembered().Read().password, "secret-annie");

    // Another avatar, on the picker's second page; the header shows it at once.
    Menus::MenuLogic::Instance()->GoTo("#OnlineAvatar");
    app->StepFrames(2);
    // The picker shows 15 avatars to a page and opens on the page of the current one. An avatar
    // from 1 to 14 gives 0 and needs the tap; 15 to 24 give 1 and are on the second page already.
    // Avatar 17, chosen below, is on that page too (17 / 15 = 1).
    if (avatar / 15 == 0) {
        app->Tap("nextAvatarPage");
    }
    EXPECT_EQ(app->Find("avatarPageLabel")->property("text").toString(), "2/2");
    app->Tap("avatarChoice17");
    EXPECT_EQ(Match::DataManager::Instance()->GameSetup().LastAvatarOnline(), 17);
    ASSERT_TRUE(player.WaitReal([&] { return online.Client().CurrentSession()->avatarCode == "17"; },
                                "the chosen avatar at the backend"));
    app->Tap("avatarOkButton");
    ASSERT_TRUE(player.Visible("lobbySide"));
    EXPECT_TRUE(app->Find("avatarButton")->property("picture").toString().contains("choice_17"));

    // Signed out, the page comes back with the remembered login in its fields.
    ASSERT_FALSE(Await([&](auto done) { online.Client().Logout(done); }));
    // The page is left and opened again, as it fills in the remembered login when it opens.
    Menus::MenuLogic::Instance()->GoTo("MainScreen");
    app->StepFrames(2);
    player.OpenOnlinePage();
    EXPECT_EQ(app->Find("loginUsernameInput")->property("text").toString(), "annie");
    EXPECT_EQ(app->Find("loginPasswordInput")->property("text").toString(), "secret-annie");
    // 2 is the value of TextInput.Password.
    EXPECT_EQ(app->Find("loginPasswordInput")->property("echoMode").toInt(), 2) << "masked";

    // A wrong password: said in the panel, the remembered login untouched, the panel usable.
    player.SignIn("annie", "not-her-password");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the refusal"));
    EXPECT_FALSE(Page().Busy());
    EXPECT_TRUE(player.ErrorShown().startsWith(Text("ONLINE_ERROR_UNRECOGNISED").left(8)) ||
                !player.ErrorShown().startsWith("ONLINE_ERROR_"));
    // Only a sign-in that worked may replace the remembered password, or one typing error would
    // cost the player the good one.
    EXPECT_EQ(online.Remembered().Read().password, "secret-annie");

    // Recovery can be left at either step.
    app->Tap("forgotPasswordButton");
    ASSERT_TRUE(player.Visible("recoveryEmailPanel"));
    EXPECT_FALSE(player.Visible("signInTabs"));
    app->Tap("quitRecoveryEmailButton");
    ASSERT_TRUE(player.Visible("loginPanel"));
    app->Tap("forgotPasswordButton");
    player.Type("recoveryEmail", "annie@example.org");
    app->Tap("sendEmailButton");
    ASSERT_TRUE(player.WaitVisible("recoveryTokenPanel", "the code step"));
    // The mail is read only after the code step has appeared, which follows the server's answer to
    // the request.
    const QString token = MailedToken();
    ASSERT_FALSE(token.isEmpty());
    // Far shorter than a real code, so it cannot match by chance.
    player.Type("recoveryToken", "0000");
    player.Type("recoveryPassword", "fresh-password");
    app->Tap("changePasswordButton");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "a wrong code"));
    EXPECT_TRUE(player.Visible("recoveryTokenPanel")) << "a wrong code leaves the step open";
    EXPECT_TRUE(player.Interactable("quitRecoveryTokenButton")) << "with its way out";
    // Only the code is typed again: the new password must still be in its field after the refusal,
    // or this second try would fail.
    player.Type("recoveryToken", token);
    app->Tap("changePasswordButton");
    ASSERT_TRUE(player.WaitVisible("loginPanel", "the sign-in after the new password"));
    // The entry stays empty until the next sign-in stores the new password, which the last lines
    // check.
    EXPECT_EQ(online.Remembered().Read().password, "") << "the old password is stale";

    player.SignIn("annie", "fresh-password");
    ASSERT_TRUE(player.WaitVisible("lobbySide", "the lobby"));
    EXPECT_EQ(online.Remembered().Read().password, "fresh-password");
}

TEST_F(OnlineSignInAppTest, AProviderAccountChoosesItsNicknameUntilOneIsFree) {
    // Takes the name in advance, so that the first choice of nickname below is refused.
    Register("taken");
    auto app = StartApp(Url(), appFolder.path());
    Visitor player(*app);
    player.OpenOnlinePage();
    EXPECT_FALSE(player.Visible("providerButton")) << "no provider on this device";
    // The button was absent on a page opened without a provider. The page is left before the
    // provider is set and then opened again, so that it takes the change up.
    Menus::MenuLogic::Instance()->GoTo("MainScreen");
    app->StepFrames(2);
    Lobby::OnlineLobby::SetSocialSignIn(std::make_shared<TestProvider>());
    player.OpenOnlinePage();
    player.TapUntil("providerButton",
                    [] { return Page().Busy() || Menus::MenuLogic::Instance()->HasPopup(); });
    ASSERT_TRUE(player.WaitPopup("the nickname question"));
    QQuickItem* field = app->Find("nicknameInput");
    // The proposal is "maria" followed by four digits, which makes it likely to be free. It is
    // only a proposal, and the test replaces it.
    EXPECT_TRUE(QRegularExpression("^maria\\d{4}$").match(field->property("text").toString()).hasMatch())
        << field->property("text").toString().toStdString();
    player.Type("nickname", "");
    EXPECT_FALSE(player.Interactable("confirmButton")) << "no name, no confirm";

    player.Type("nickname", "taken");
    app->Tap("confirmButton");
    // The refusal is shown inside the popup, not in the sign-in panel behind it, so the wait looks
    // at the popup's own text.
    ASSERT_TRUE(player.WaitReal(
        [&] { return !app->Find("nicknamePopupView")->property("feedback").toString().isEmpty(); },
        "the refusal"));
    EXPECT_EQ(app->Find("nicknamePopupView")->property("feedback").toString(), Text("ONLINE_ERROR_TAKEN"));
    EXPECT_TRUE(Menus::MenuLogic::Instance()->HasPopup()) << "the question stays for another name";
    app->Screenshot("nickname-refused");

    player.Type("nickname", "mariak");
    app->Tap("confirmButton");
    ASSERT_TRUE(player.WaitReal([] { return !Menus::MenuLogic::Instance()->HasPopup(); }, "the name taken"));
    EXPECT_TRUE(player.Visible("lobbySide"));
    EXPECT_EQ(app->Find("loggedName")->property("text").toString(), "mariak");
    // The account was made with a provider's token and has no password that a later sign-in could
    // use, so no login is stored.
    EXPECT_EQ(App::OnlinePlay::Instance()->Remembered().Read().userName, "") << "no password to remember";
}

TEST_F(OnlineSignInAppTest, AProviderTheServerDoesNotKnowIsSaidToBeUnavailable) {
    // The fixture's server already runs with the provider. It is replaced by one without, and the
    // game is started afterwards so that Url() gives it the address of the new one.
    server.reset();
    options.testProviderSecret.clear();
    StartServer();
    Lobby::OnlineLobby::SetSocialSignIn(std::make_shared<TestProvider>());
    auto app = StartApp(Url(), appFolder.path());
    Visitor player(*app);
    // The lessons' offer and its note both left by the back key: the page is ready behind them.
    app->Tap(HomeButton("MENU_BTN_ONLINE"));
    app->StepFrames(2);
    ASSERT_TRUE(Menus::MenuLogic::Instance()->HasPopup());
    EXPECT_FALSE(player.Visible("signInSide")) << "nothing behind the offer";
    // The first press closes the offer and brings up its note, and the second closes the note.
    // Each needs its frames before the next key, or that key could meet the popup that is just
    // leaving.
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    EXPECT_FALSE(Menus::MenuLogic::Instance()->HasPopup());
    ASSERT_TRUE(player.Visible("signInSide"));
    // The refusal may arrive within the frames after the tap, so a shown error ends the tapping as
    // well as the busy state does.
    player.TapUntil("providerButton", [&] { return Page().Busy() || !player.ErrorShown().isEmpty(); });
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the refusal"));
    EXPECT_EQ(player.ErrorShown(), Text("ONLINE_ERROR_NOT_CONFIGURED"));
    EXPECT_TRUE(player.Visible("loginPanel"));
}

// The second copy of the game for the test below, which runs it as a process of its own: it signs
// in on its online page and waits for the friend request's badge on its avatar.
TEST(OnlineSignInPeer, DISABLED_SeesAFriendRequestOnItsAvatar) {
    // The DISABLED_ prefix keeps this out of ordinary runs, where no server address would be in
    // the environment. It has a folder of its own, so the two games share no settings and no
    // login.
    QTemporaryDir folder;
    auto app = StartApp(QUrl(qEnvironmentVariable(kPeerBackend)), folder.path());
    Visitor player(*app);
    player.OpenOnlinePage();
    const QString name = qEnvironmentVariable(kPeerUser);
    player.SignIn(name, "secret-" + name);
    ASSERT_TRUE(player.WaitVisible("lobbySide", "the peer's lobby"));
    ASSERT_TRUE(player.WaitVisible("requestsBadge", "the friend request's badge"));
}

TEST_F(OnlineSignInAppTest, TheLeaderboardPagesAndAFriendRequestReachesTheOtherDevice) {
    // The ratings run down from 2000 in steps of 10, so the twelve players have 2000 to 1890 and
    // no two are equal. The names are padded to two digits, "rank00" to "rank11".
    constexpr int kOthers = 12;
    for (int i = 0; i < kOthers; ++i) {
        auto other = Player(QString("rank%1").arg(i, 2, 10, QChar('0')));
        server->Database().SetRating(other->playerId, 2000 - i * 10, 10);
    }
    Register("zoey");
    auto app = StartApp(Url(), appFolder.path());
    Visitor player(*app);
    player.OpenOnlinePage();
    player.SignIn("zoey", "secret-zoey");
    ASSERT_TRUE(player.WaitVisible("lobbySide", "the lobby"));
    // Ranked below ten of them: the second page.
    server->Database().SetRating(App::OnlinePlay::Instance()->Client().PlayerId(), 1905, 10);

    app->Tap("leaderboardButton");
    // The controller belongs to the leaderboard's page. The test only borrows the pointer, and
    // looks it up again after the page has been left and reopened.
    auto* board = qobject_cast<Lobby::Leaderboard*>(
        Menus::MenuLogic::Instance()->Element("Leaderboard")->property("controller").value<QObject*>());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(player.WaitReal([&] { return !board->Loading(); }, "the board"));
    // 1905 lies between the tenth player's 1910 and the eleventh's 1900, so zoey is 11th of 13.
    EXPECT_EQ(board->OwnRow().value("rank").toInt(), 11);
    EXPECT_EQ(board->PageLabel(), "2 / 2") << "it opens on the player's own page";
    EXPECT_FALSE(board->Unranked());
    EXPECT_FALSE(app->Find("unrankedWarning")->isVisible());
    const QVariantList own = board->Rows();
    ASSERT_EQ(own.size(), 4);  // ranks 10 to 13
    // Page two starts with rank 10, so index 1 is rank 11, zoey's own row. One cannot befriend
    // oneself, so it offers no request.
    EXPECT_TRUE(own[1].toMap().value("mine").toBool());
    EXPECT_FALSE(own[1].toMap().value("canAddFriend").toBool());
    EXPECT_FALSE(player.Interactable("nextPageButton"));

    app->Tap("previousPageButton");
    ASSERT_TRUE(player.WaitReal([&] { return board->PageLabel() == "1 / 2"; }, "page one"));
    ASSERT_EQ(board->Rows().size(), Lobby::Leaderboard::kRowsPerPage);
    EXPECT_EQ(board->Rows()[0].toMap().value("rank").toInt(), 1);
    EXPECT_TRUE(app->Find("leaderboardRow0")->findChild<QQuickItem*>("rank")->isVisible());
    EXPECT_TRUE(player.Interactable("nextPageButton"));
    EXPECT_FALSE(player.Interactable("previousPageButton"));

    // A friend request from the third row; its button goes, and the other device hears of it.
    ASSERT_TRUE(board->Rows()[2].toMap().value("canAddFriend").toBool());
    app->Tap(app->Find("leaderboardRow2")->findChild<QQuickItem*>("addFriendButton"));
    // The notice alone is not enough: the rows are read next, and they may still be loading.
    ASSERT_TRUE(
        player.WaitReal([&] { return !board->Notice().isEmpty() && !board->Loading(); }, "the request sent"));
    EXPECT_FALSE(board->Rows()[2].toMap().value("canAddFriend").toBool());
    // The game's pages are reached through single instances, so two games cannot run side by side
    // in one process. The second device is this same program, started again with a filter for the
    // peer test.
    QProcess peer;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPeerBackend, Url().toString());
    // The peer signs in as the player in the row that was just tapped, so it is the one the
    // request was sent to.
    environment.insert(kPeerUser, board->Rows()[2].toMap().value("name").toString());
    peer.setProcessEnvironment(environment);
    // The peer's output goes straight into this test's, so a failure there can be read here.
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=OnlineSignInPeer.*"});
    ASSERT_TRUE(peer.waitForStarted());
    // WaitReal keeps this process's frames and events going while the peer works; a blocking
    // waitForFinished() would stop them.
    const bool peerDone = player.WaitReal([&] { return peer.state() == QProcess::NotRunning; },
                                          "the other device", kPeerDeadlineMs);
    // The peer is stopped before the ASSERT below can leave the test, so no second game stays
    // behind.
    if (!peerDone) {
        peer.kill();
        peer.waitForFinished();
    }
    ASSERT_TRUE(peerDone);
    // Google Test ends with a code other than 0 when a test has failed, so 0 means that the peer
    // saw the badge.
    EXPECT_EQ(peer.exitCode(), 0);

    app->Tap("ownPageButton");
    ASSERT_TRUE(player.WaitReal([&] { return board->PageLabel() == "2 / 2"; }, "back to my page"));

    // With the server gone a refused request is said, and the page stays usable.
    const quint16 port = server->Port();
    server.reset();
    app->Tap("previousPageButton");
    ASSERT_TRUE(player.WaitReal([&] { return !board->Error().isEmpty(); }, "the failure"));
    EXPECT_FALSE(board->Error().startsWith("ONLINE_ERROR_"));
    EXPECT_TRUE(player.Visible("retryButton"));
    EXPECT_EQ(board->PageLabel(), "2 / 2") << "the rows stay as they were";
    // Back where it was, the server answers the retry.
    options.port = port;
    StartServer();
    player.TapUntil("retryButton", [&] { return board->Loading() || board->Error().isEmpty(); });
    ASSERT_TRUE(player.WaitReal([&] { return board->Error().isEmpty() && !board->Loading(); }, "the retry"));
    EXPECT_FALSE(board->Rows().isEmpty());
    // The retry may bring either page, the one asked for or the one that was shown. The test moves
    // to page one in both cases, so that the reopened board cannot pass merely by staying where it
    // was.
    if (board->PageLabel() != "1 / 2") {
        app->Tap("previousPageButton");
        ASSERT_TRUE(player.WaitReal([&] { return board->PageLabel() == "1 / 2"; }, "page one again"));
    }
    app->PressKey(Qt::Key_Escape);
    EXPECT_TRUE(player.Visible("lobbySide"));

    // Opened again, the board starts on the player's own page, not on the page shown last.
    app->Tap("leaderboardButton");
    auto* again = qobject_cast<Lobby::Leaderboard*>(
        Menus::MenuLogic::Instance()->Element("Leaderboard")->property("controller").value<QObject*>());
    ASSERT_NE(again, nullptr);
    // A page just opened may not have begun to load, and "not loading" would then hold too early.
    // The label is filled only once there are rows to count.
    ASSERT_TRUE(
        player.WaitReal([&] { return !again->Loading() && !again->PageLabel().isEmpty(); }, "the board"));
    EXPECT_EQ(again->PageLabel(), "2 / 2") << "it opens on the player's own page";
}

TEST_F(OnlineSignInAppTest, WithTheServerDownTheSignInSaysSoAndStaysUsable) {
    Register("annie");
    auto app = StartApp(Url(), appFolder.path());
    Visitor player(*app);
    player.OpenOnlinePage();
    const quint16 port = server->Port();
    // The page is open already and no request is out, so the sign-in is the first thing to meet
    // the missing server.
    server.reset();
    player.SignIn("annie", "secret-annie");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the failure"));
    // A text that starts with the prefix would be a bare key, that is, an error without words in
    // the current language.
    EXPECT_FALSE(player.ErrorShown().startsWith("ONLINE_ERROR_")) << player.ErrorShown().toStdString();
    EXPECT_FALSE(Page().Busy());
    EXPECT_TRUE(player.Interactable("loginButton"));
    app->Tap("signupTab");
    EXPECT_TRUE(player.Visible("signupPanel"));
    EXPECT_TRUE(player.ErrorShown().isEmpty()) << "another panel starts without the last error";

    // Each of the other requests fails in words too, and leaves its panel with its way out.
    player.SignUp("newcomer", "newcomer@example.org");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the sign-up's failure"));
    EXPECT_FALSE(player.ErrorShown().startsWith("ONLINE_ERROR_"));
    EXPECT_TRUE(player.Interactable("signupButton"));
    // The way to the recovery is on the login panel, so that one is opened first.
    app->Tap("loginTab");
    app->Tap("forgotPasswordButton");
    player.Type("recoveryEmail", "annie@example.org");
    app->Tap("sendEmailButton");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the recovery's failure"));
    EXPECT_FALSE(player.ErrorShown().startsWith("ONLINE_ERROR_"));
    EXPECT_TRUE(player.Visible("recoveryEmailPanel"));
    EXPECT_TRUE(player.Interactable("quitRecoveryEmailButton"));
    app->Tap("quitRecoveryEmailButton");
    ASSERT_TRUE(player.Visible("loginPanel"));

    // The server back where it was: the same tap signs in.
    options.port = port;
    StartServer();
    // The account was made before the server stopped and must still be known, so the accounts have
    // to outlast the server object.
    player.SignIn("annie", "secret-annie");
    ASSERT_TRUE(player.WaitVisible("lobbySide", "the lobby once the server is back"));
}

namespace {

// One run of the test below: a language and the size of the game's window.
struct Look {
    Services::Language language;
    QSize window;
};

// Takes the server, the accounts and the provider's cleanup from the fixture above and adds only
// the parameter. Each Look becomes a test of its own, with a new server and folder.
class OnlineSignInLooks : public OnlineSignInAppTest, public ::testing::WithParamInterface<Look> {};

// A name as long as most players choose, so that the header and the leaderboard's own row show
// whether it fits.
const QString kLooker = QStringLiteral("annielindqvist");

}  // namespace

// Every page of the sign-in side, the lobby header, the leaderboard, the avatar picker and the
// terms, with the server up and then gone; each saved as a picture and checked for cut text.
TEST_P(OnlineSignInLooks, EveryPageShowsItsTextsWhole) {
    // Made in advance, so that the sign-up with the same name further down is refused as taken and
    // shows its error.
    Register(kLooker);
    // Ranked players above and below the one who looks.
    const QStringList names{"Ilse",   "Tomasz",    "Akosua", "Wenli",  "Rafaela",   "Bjorn",
                            "Nikita", "Gwendolyn", "Odette", "Yukiko", "Marguerite"};
    for (int i = 0; i < names.size(); ++i) {
        auto other = Player(names[i]);
        server->Database().SetRating(other->playerId, 1800 - 25 * i, 12);
    }
    auto app = StartApp(Url(), appFolder.path(), GetParam().window);
    // Set before the online page is opened, so that the first picture is already in the language
    // under test.
    Services::LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    Visitor player(*app);
    auto* menu = Menus::MenuLogic::Instance();
    // Three frames let the layout and the new texts settle before the picture is taken and the
    // texts are measured.
    const auto check = [&](const QString& shot) {
        app->StepFrames(3);
        ExpectTextsWhole(*app, shot);
    };
    player.OpenOnlinePage();
    EXPECT_FALSE(player.Visible("updateAlert")) << "no remote settings, nothing to say";
    check("sign-in");
    Page().goSignup();
    check("sign-up");
    Page().openTerms();
    check("terms");
    // The paper tells that more text follows until the reader reaches its end.
    EXPECT_TRUE(player.Visible("termsFade") && player.Visible("termsScrollBar")) << "more text below";
    QQuickItem* terms = app->Find("termsText");
    // The furthest position is the height of the text less that of the view: a text of 3000 in a
    // view of 600 ends at 2400.
    terms->setProperty("contentY", terms->property("contentHeight").toReal() - terms->height());
    check("terms-end");
    EXPECT_FALSE(player.Visible("termsFade")) << "the end of the text";
    menu->GoTo("Online");
    Page().goRecovery();
    check("recovery-mail");
    player.Type("recoveryEmail", kLooker + "@example.org");
    app->Tap("sendEmailButton");
    ASSERT_TRUE(player.WaitVisible("recoveryTokenPanel", "the code step"));
    check("recovery-code");
    // Too short to be a real code, so the refusal is certain and its text can be looked at.
    player.Type("recoveryToken", "0000");
    player.Type("recoveryPassword", "fresh-password");
    app->Tap("changePasswordButton");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "a wrong code"));
    check("recovery-code-refused");
    Page().goSignup();
    // SignUp() ends its tapping on a shown error. Changing the panel has removed the one left by
    // the recovery, so the error awaited next belongs to this request.
    player.SignUp(kLooker, kLooker + "@example.org");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "a taken name"));
    check("sign-up-refused");
    Page().goLogin();
    player.SignIn(kLooker, "wrong-password");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the refusal"));
    check("sign-in-refused");
    // The same panel is used again straight after the refusal, with the old error still in place.
    player.SignIn(kLooker, "secret-" + kLooker);
    ASSERT_TRUE(player.WaitVisible("lobbySide", "the lobby"));
    // Set only now, because the player's id is known to the game's client once it is signed in.
    // 1690 lies between the fifth player's 1700 and the sixth's 1675, which puts the looker sixth
    // of twelve with rows above and below.
    server->Database().SetRating(App::OnlinePlay::Instance()->Client().PlayerId(), 1690, 12);
    check("lobby");
    Page().openLeaderboard();
    auto* board = qobject_cast<Lobby::Leaderboard*>(
        menu->Element("Leaderboard")->property("controller").value<QObject*>());
    ASSERT_TRUE(player.WaitReal([&] { return !board->Loading(); }, "the board"));
    check("leaderboard");
    menu->GoTo("Online");
    menu->GoTo("#OnlineAvatar");
    check("avatar");
    app->Tap("avatarOkButton");

    // From here on the pages are seen in their failed state. The player is still signed in, so the
    // leaderboard comes first, and the sign-in panels follow after the sign-out.
    server.reset();
    Page().openLeaderboard();
    // The board has been closed since the first look, so its controller is asked for again instead
    // of using the old pointer.
    board = qobject_cast<Lobby::Leaderboard*>(
        menu->Element("Leaderboard")->property("controller").value<QObject*>());
    ASSERT_TRUE(player.WaitReal([&] { return !board->Error().isEmpty(); }, "the board's failure"));
    check("leaderboard-offline");
    menu->GoTo("Online");
    // The message is announced before the sign-out that writes it. The sign-out must end without
    // an error even though no server answers, or the player could not leave the account offline.
    app->Log().Expect("sign-out not confirmed");  // signed out here all the same
    ASSERT_FALSE(Await([&](auto done) { App::OnlinePlay::Instance()->Client().Logout(done); }));
    // OpenOnlinePage() starts with a button of the home page, so that page has to be in front.
    menu->GoTo("MainScreen");
    app->StepFrames(2);
    player.OpenOnlinePage();
    player.SignIn(kLooker, "secret-" + kLooker);
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the failure"));
    check("sign-in-offline");
    Page().goSignup();
    player.SignUp("newcomer", "newcomer@example.org");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the sign-up's failure"));
    check("sign-up-offline");
    Page().goRecovery();
    player.Type("recoveryEmail", kLooker + "@example.org");
    // The page takes no tap while a request of its own is out.
    ASSERT_TRUE(
        player.WaitReal([&] { return app->Find("sendEmailButton")->property("interactable").toBool(); },
                        "the send button to take a tap"));
    app->Tap("sendEmailButton");
    ASSERT_TRUE(player.WaitReal([&] { return !player.ErrorShown().isEmpty(); }, "the recovery's failure"));
    check("recovery-offline");
}

// Four windows, two upright or nearly square and two wide, in two languages make eight runs. A
// text can fit in one language or shape and be cut in another, so both vary.
INSTANTIATE_TEST_SUITE_P(Languages, OnlineSignInLooks,
                         ::testing::Values(Look{Services::Language::English, {390, 844}},
                                           Look{Services::Language::English, {1920, 1080}},
                                           Look{Services::Language::English, {1024, 768}},
                                           Look{Services::Language::English, {844, 390}},
                                           Look{Services::Language::German, {390, 844}},
                                           Look{Services::Language::German, {844, 390}},
                                           Look{Services::Language::German, {1920, 1080}},
                                           Look{Services::Language::German, {1024, 768}}),
                         [](const auto& param) {
                             // Gives names that consist of the language followed by, for example,
                             // "390x844". Google Test wants them unique and made of letters,
                             // digits and underscores only, hence the plain "x" between the
                             // numbers.
                             return Services::LanguageName(param.param.language).toStdString() +
                                    std::to_string(param.param.window.width()) + "x" +
                                    std::to_string(param.param.window.height());
                         });
