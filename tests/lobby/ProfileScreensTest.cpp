// The profile page, its pop-ups and the new online game in English and German, both
// orientations, with the server up and down: screenshots to look at, and no text cut short.
#include "FriendsFixture.h"
#include "harness/TextFit.h"
#include "lobby/FriendList.h"
#include "lobby/NewGameOnline.h"
#include "lobby/ProfileAccount.h"
#include "match/DataManager.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;
using Services::Language;

namespace {

// One run of the suite: the interface language and the window size in pixels. The same steps run
// for all eight pairs, so {390, 844} and {844, 390} show one layout upright and on its side.
struct Screen {
    Language language;
    QSize window;
};

class ProfileScreens : public FriendsFixture, public ::testing::WithParamInterface<Screen> {
  protected:
    void Check(const QString& shot) {
        app->Step(0.6);  // the pickers' strips settle on their choices
        // Player names elide by design.
        ExpectTextsWhole(*app, shot, {"friendName", "seatName"});
    }
    // Each picker's strip rests on its chosen choice, whatever width the window gave it: a strip
    // left between two choices shows no name at all.
    void ExpectChoicesShown() {
        // The ASSERT below leaves only this helper. A strip without a current item therefore skips
        // the strips after it, while the calling test carries on.
        for (const char* name : {"castleChoiceStrip", "dragonChoiceStrip", "spiritChoiceStrip"}) {
            QQuickItem* strip = app->Find(name);
            auto* shown = strip->property("currentItem").value<QQuickItem*>();
            ASSERT_NE(shown, nullptr) << name;
            // The item's x counts from the start of the strip's content and contentX is how far
            // that content is scrolled, so the difference is the item's distance from the left
            // edge. An item at 240 with contentX 240 gives 0 and passes; contentX 200 gives 40 and
            // fails. One pixel is left for rounding.
            EXPECT_NEAR(shown->x() - strip->property("contentX").toDouble(), 0, 1.0) << name;
        }
    }
    template <class T>
    T* Controller(const char* page) {
        // The result is null both when the page is not there and when its controller has another
        // type.
        QQuickItem* view = Menu().Element(page);
        return view != nullptr ? qobject_cast<T*>(view->property("controller").value<QObject*>()) : nullptr;
    }
};

TEST_P(ProfileScreens, ShowTheirTextsWholeWithTheServerUpAndDown) {
    StartApp({}, GetParam().window);
    Services::LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    SignInApp("annie");
    auto bob = SignedIn("bobby");
    auto cara = SignedIn("carla");
    auto dave = SignedIn("david");
    // An empty answer from Await means success. Seen from annie, these calls leave a request from
    // bobby waiting, a request to david unanswered and carla as a friend, so the profile has a
    // person in each state to show.
    ASSERT_FALSE(Await([&](auto done) { bob->SendFriendshipRequestWithUserName("annie", done); }));
    ASSERT_FALSE(
        Await([&](auto done) { Online().Client().SendFriendshipRequestWithUserName("david", done); }));
    // Carla has to ask before the app can accept, because the acceptance names the sender by
    // player id.
    ASSERT_FALSE(Await([&](auto done) { cara->SendFriendshipRequestWithUserName("annie", done); }));
    ASSERT_FALSE(
        Await([&](auto done) { Online().Client().AcceptFriendshipRequest(cara->PlayerId(), done); }));

    Menu().GoTo("Online");
    Menu().GoTo("#Profile");
    auto* profile = Controller<Lobby::FriendList>("Profile");
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(Settle([&] { return !profile->Loading(); }, "the lists"));
    Check("profile");
    profile->openAddFriend();
    Check("add-friend");
    // No player of this name was signed in, so the refusal has to come back before the feedback
    // can be photographed.
    Type("inputField", "nobody-here");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return PopupItem("feedback")->isVisible(); }, "the refusal"));
    Check("add-friend-refused");
    Menu().ClosePopup();
    auto* account = qobject_cast<Lobby::ProfileAccount*>(profile->Account());
    account->openChangePassword();
    Type("oldPassword", "secret-annie");
    // This refusal gets no Settle of its own: it has to show within the time that Check lets pass.
    Type("newPassword", "short");
    TapPopup("confirmButton");
    Check("password-refused");
    Menu().ClosePopup();
    account->openDeleteAccount();
    Check("delete-account");
    Menu().ClosePopup();
    account->openLogout();
    Check("logout-question");
    Menu().ClosePopup();
    // The avatar opens the picker over the page, which returns to it.
    app->Tap(app->Find("profileAvatarButton"));
    ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == "OnlineAvatar"; }, "the picker"));
    EXPECT_FALSE(app->Find("profileContent")->isVisible());
    Check("avatar-picker");
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);

    Menu().GoTo("Online");
    Menu().GoTo("#NewGameOnline");
    auto* setup = Controller<Lobby::NewGameOnline>("NewGameOnline");
    ASSERT_NE(setup, nullptr);
    Check("new-game");
    ExpectChoicesShown();
    setup->showFriends(true);
    // The invite panel uses the same list class as the profile page but its own load, so it is
    // waited for separately.
    auto* invite = qobject_cast<Lobby::FriendList*>(setup->FriendListObject());
    ASSERT_TRUE(Settle([&] { return !invite->Loading(); }, "the friends"));
    Check("invite-panel");
    // front() needs at least one row, which the friendship with carla provides.
    setup->AddFriendToGame(invite->RowList().front().entry);
    setup->nextTimer();
    setup->SetRanked(true);
    Check("new-game-invited");
    ExpectChoicesShown();
    setup->removeOnlineSeat(1);
    setup->addOpenSeat();
    setup->addOpenSeat();
    setup->addOpenSeat();
    Check("new-game-open-full");

    // From here on no request gets an answer, so steps that need the server belong above this
    // line. The app itself keeps running with annie signed in.
    server.reset();
    setup->create();
    // A failed create opens a pop-up of its own, whereas the password and deletion failures below
    // appear as feedback inside the pop-up already open.
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() != nullptr; }, "the error"));
    Check("server-down-create");
    Menu().ClosePopup();
    Menu().GoTo("Online");
    Menu().GoTo("#Profile");
    // The page was left and opened again, so its controller is looked up anew, and the account
    // object after it, instead of using the earlier pointers.
    profile = Controller<Lobby::FriendList>("Profile");
    ASSERT_TRUE(Settle([&] { return !profile->ErrorText().isEmpty(); }, "the error"));
    Check("server-down-profile");
    account = qobject_cast<Lobby::ProfileAccount*>(profile->Account());
    account->openChangePassword();
    Type("oldPassword", "secret-annie");
    // Long enough to get past the check that refused "short" above, so the failure shown is that
    // of the request.
    Type("newPassword", "long-enough-new");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return PopupItem("feedback")->isVisible(); }, "the change's failure"));
    Check("server-down-password");
    EXPECT_FALSE(Menu().CurrentPopup()->property("busy").toBool()) << "it does not spin";
    Menu().ClosePopup();
    account->openDeleteAccount();
    // The word is asked of the class, so the step does not depend on the language of the run.
    Type("inputField", Lobby::ProfileAccount::ConfirmationWord());
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return PopupItem("feedback")->isVisible(); }, "the deletion's failure"));
    Check("server-down-delete");
    Menu().ClosePopup();
    app->Tap(app->Find("profileAvatarButton"));
    ASSERT_TRUE(Settle([&] { return Menu().LastPageIdentifier() == "OnlineAvatar"; }, "the picker"));
    // Picks an avatar other than the current one, so that the tap is a real change: 3 leads to 4,
    // and any other value, such as 7, leads to 3.
    const int pick = Match::DataManager::Instance()->GameSetup().LastAvatarOnline() == 3 ? 4 : 3;
    app->Tap(app->Find(QString("avatarChoice%1").arg(pick)));
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() != nullptr; }, "the avatar's failure"));
    Check("server-down-avatar");
    EXPECT_EQ(PopupText("description").toStdString(),
              Services::LocalizationManager::Instance()->Text("ONLINE_ERROR_TIMEOUT").toStdString())
        << "the error's own words, not wrapped in another sentence";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProfileScreens,
    ::testing::Values(Screen{Language::English, {390, 844}}, Screen{Language::English, {844, 390}},
                      Screen{Language::English, {1920, 1080}}, Screen{Language::English, {1024, 768}},
                      Screen{Language::German, {390, 844}}, Screen{Language::German, {844, 390}},
                      Screen{Language::German, {1920, 1080}}, Screen{Language::German, {1024, 768}}),
    [](const auto& param) {
        // GoogleTest takes only letters, digits and underscores in these names and needs each to
        // be unique, hence a form like the language name followed by _390x844.
        return Services::LanguageName(param.param.language).toStdString() + "_" +
               std::to_string(param.param.window.width()) + "x" + std::to_string(param.param.window.height());
    });

}  // namespace
