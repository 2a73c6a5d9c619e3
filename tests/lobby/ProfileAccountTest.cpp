// The account on the profile page against the real server: a new password, signing out after a
// question, and deleting the account behind its typed word; every refusal is told in words.
#include <QSignalSpy>

#include "FriendsFixture.h"
#include "lobby/ProfileAccount.h"
#include "lobby/RememberedLogin.h"
#include "platform/TapArea.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;
using Lobby::ProfileAccount;

namespace {

// The suffix is joined to a fixed prefix to make the lookup key, so "FIELDTOOSHORT" reads
// ONLINE_ERROR_FIELDTOOSHORT. Expected texts come from the localization table, so rewording a
// message does not break the tests.
QString ErrorText(const char* name) {
    return Services::LocalizationManager::Instance()->Text(QStringLiteral("ONLINE_ERROR_") + name);
}

class ProfileAccountTest : public FriendsFixture {
  protected:
    // Takes the menu and the online requests from the running app, so StartApp has to come first.
    // The caller owns the result and must keep it alive while its pop-up is in use.
    std::unique_ptr<ProfileAccount> Account() {
        return std::make_unique<ProfileAccount>(&Menu(), ProfileAccount::RequestsOf(Online()));
    }
    // False means either that no such button is found or that it cannot be tapped now; the cast
    // gives null for a missing item and for one of another type.
    bool Confirmable() {
        auto* button = qobject_cast<Platform::TapArea*>(PopupItem("confirmButton"));
        return button != nullptr && button->IsInteractable();
    }
};

TEST_F(ProfileAccountTest, APasswordChangeTellsEachRefusalAndForgetsTheRememberedPasswordOnSuccess) {
    StartApp();
    SignInApp("annie");
    // Guards the later check: an empty password after the change proves something only if one was
    // stored before it.
    ASSERT_EQ(Online().Remembered().Read().password, "secret-annie");
    auto account = Account();
    account->openChangePassword();
    ASSERT_NE(PopupItem("newPassword"), nullptr);
    EXPECT_EQ(PopupItem("newPassword")->property("echoMode").toInt(), 2) << "typed passwords are masked";

    struct Attempt {
        const char* oldPassword;
        const char* newPassword;
        const char* error;
    };
    // Each attempt has one thing wrong: no old password, a new one of seven characters, then a
    // wrong old one beside a new one of eight, which is long enough. The pop-up stays open between
    // them, so both fields are retyped each time.
    for (const Attempt& attempt : {Attempt{"", "long-enough", "LOGIN_MISSING_FIELD_PASSWORD"},
                                   Attempt{"secret-annie", "seven77", "FIELDTOOSHORT"},
                                   Attempt{"not-my-password", "eight888", "UNRECOGNISED"}}) {
        SCOPED_TRACE(attempt.error);
        Type("oldPassword", attempt.oldPassword);
        Type("newPassword", attempt.newPassword);
        TapPopup("confirmButton");
        ASSERT_TRUE(Settle([&] { return PopupItem("feedback")->isVisible(); }, "the refusal is told"));
        EXPECT_EQ(PopupText("feedback"), ErrorText(attempt.error));
        EXPECT_TRUE(Confirmable());
    }
    Type("oldPassword", "secret-annie");
    Type("newPassword", "eight888");
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() == nullptr; }, "the change closes the pop-up"));
    EXPECT_EQ(Online().Remembered().Read().password, "");
    // A separate client shows that the server itself took the new password. Await gives false here
    // because the login brings back no error.
    Online::OnlineClient other(Url());
    EXPECT_FALSE(Await([&](auto done) { other.Login("annie", "eight888", done); }));
}

TEST_F(ProfileAccountTest, SigningOutAsksFirstAndEndsOnTheHomePage) {
    StartApp();
    SignInApp("annie");
    auto account = Account();
    // The spy must exist before the sign-out starts, since it counts only signals sent after its
    // creation.
    QSignalSpy out(account.get(), &ProfileAccount::signedOut);
    account->openLogout();
    EXPECT_EQ(PopupText("playerName"), "annie");
    TapPopup("cancelButton");
    EXPECT_EQ(Menu().CurrentPopup(), nullptr);
    EXPECT_TRUE(Online().Client().HasAuthenticatedPlayer());

    account->openLogout();
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return out.count() == 1; }, "signed out"));
    EXPECT_EQ(Menu().CurrentPopup(), nullptr);
    EXPECT_FALSE(Online().Client().HasAuthenticatedPlayer());
    EXPECT_EQ(Menu().LastPageIdentifier(), Menus::MenuLogic::kMainScreen);
    // Unlike a password change, which empties the stored password, or a deletion, which also drops
    // the user name.
    EXPECT_EQ(Online().Remembered().Read().password, "secret-annie") << "signing out keeps the login";
}

TEST_F(ProfileAccountTest, DeletingWaitsForTheExactWordThenSignsOutForgetsTheLoginAndGoesHome) {
    StartApp();
    SignInApp("annie");
    auto account = Account();
    QSignalSpy out(account.get(), &ProfileAccount::signedOut);
    account->openDeleteAccount();
    EXPECT_FALSE(Confirmable()) << "nothing typed yet";
    const QString word = ProfileAccount::ConfirmationWord();
    EXPECT_TRUE(PopupText("description").contains(word));
    // Near misses: wrong case, a space after, a space before, and the last letter missing. The
    // first differs from the word only while the word holds a capital letter.
    for (const QString& typed : {word.toLower(), word + " ", " " + word, word.left(word.size() - 1)}) {
        Type("inputField", typed);
        EXPECT_FALSE(Confirmable()) << typed.toStdString();
    }
    Type("inputField", word);
    EXPECT_TRUE(Confirmable());
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return out.count() == 1; }, "signed out"));
    EXPECT_EQ(Menu().CurrentPopup(), nullptr);
    EXPECT_EQ(Menu().LastPageIdentifier(), Menus::MenuLogic::kMainScreen);
    EXPECT_EQ(Online().Remembered().Read().userName, "");
    Online::OnlineClient other(Url());
    // True means the login came back with an error, although this password worked at the start of
    // the test.
    EXPECT_TRUE(Await([&](auto done) { other.Login("annie", "secret-annie", done); }))
        << "the account is gone";
}

TEST_F(ProfileAccountTest, WithTheServerDownADeletionIsRefusedInWordsAndASignOutStillGoesHome) {
    StartApp();
    SignInApp("annie");
    auto account = Account();
    // The server goes away only after signing in, which needs it.
    server.reset();
    account->openDeleteAccount();
    Type("inputField", ProfileAccount::ConfirmationWord());
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return PopupItem("feedback") != nullptr && PopupItem("feedback")->isVisible(); },
                       "the refusal is told"));
    EXPECT_FALSE(Menu().CurrentPopup()->property("busy").toBool()) << "it does not spin";
    // A refused deletion locks the button again, whereas a refused password change leaves it ready
    // for another try.
    EXPECT_FALSE(Confirmable()) << "until the word is typed again";
    EXPECT_FALSE(PopupText("feedback").isEmpty());
    TapPopup("cancelButton");
    EXPECT_EQ(Menu().CurrentPopup(), nullptr);

    QSignalSpy out(account.get(), &ProfileAccount::signedOut);
    // Announced before the sign-out that writes this line to the log.
    app->Log().Expect("sign-out not confirmed by the server");
    account->openLogout();
    TapPopup("confirmButton");
    // Looked at straight after the tap, before Settle waits for the outcome, so the request is
    // still pending and cancelling must be blocked.
    auto* cancel = qobject_cast<Platform::TapArea*>(PopupItem("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->IsInteractable()) << "the question waits for the answer";
    ASSERT_TRUE(Settle([&] { return out.count() == 1; }, "signed out"));
    EXPECT_EQ(Menu().CurrentPopup(), nullptr);
    EXPECT_EQ(Menu().LastPageIdentifier(), Menus::MenuLogic::kMainScreen);
    EXPECT_FALSE(Online().Client().HasAuthenticatedPlayer());
}

}  // namespace
