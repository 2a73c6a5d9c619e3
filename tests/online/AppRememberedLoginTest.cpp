// The game's remembered login against the real server: what a sign-in keeps, and what a
// password change and an account deletion take away.
#include <QFile>
#include <QSettings>

#include <sys/stat.h>

#include "ClientFixture.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "lobby/RememberedLogin.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Points an app with its own data folder at the test server, then takes one account through a
// refused and a good sign-in, a refused and a good password change, a new sign-in and its
// deletion. The remembered login is read back after each step, so the order matters: every
// expectation rests on what the steps before it left.
class AppRememberedLoginTest : public ClientFixture {
  protected:
    std::unique_ptr<AppHarness> StartApp() {
        QSettings file(appFolder.filePath(App::OnlinePlay::kSettingsFile), QSettings::IniFormat);
        file.setValue("online/backend", Url().toString());
        // Written out before the launch, because the app reads its backend from this file.
        file.sync();
        AppHarness::Options launch;
        launch.dataDir = appFolder.path();
        launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
        return std::make_unique<AppHarness>(launch);
    }

    QTemporaryDir appFolder;
};

TEST_F(AppRememberedLoginTest, ASignInIsRememberedUntilItsPasswordChangesOrItsAccountGoes) {
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    auto app = StartApp();
    auto& online = *App::OnlinePlay::Instance();
    const auto remembered = [&] { return online.Remembered().Read(); };

    struct stat info {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(appFolder.filePath(App::OnlinePlay::kSecureStoreFile)).constData(), &info),
        0);
    // The mask drops the file type bits; 0600 lets only the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(Await([&](auto done) { online.SignIn("annie", "wrong-password", done); }));
    EXPECT_EQ(remembered().userName, "");

    ASSERT_FALSE(Await([&](auto done) { online.SignIn("annie", "secret-annie", done); }));
    EXPECT_EQ(remembered().userName, "annie");
    EXPECT_EQ(remembered().password, "secret-annie");
    QFile preferences(app->Runtime().GetPreferences().FilePath());
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    // The password belongs in the secure store alone, never in the plain preferences file.
    EXPECT_FALSE(preferences.readAll().contains("secret-annie"));

    ASSERT_TRUE(Await([&](auto done) { online.ChangePassword("not-the-password", "next-annie", done); }));
    EXPECT_EQ(remembered().password, "secret-annie") << "a refused change keeps it";
    ASSERT_FALSE(Await([&](auto done) { online.ChangePassword("secret-annie", "next-annie", done); }));
    EXPECT_EQ(remembered().userName, "annie");
    // A good change forgets the old password but keeps the name, and the new password is
    // remembered only at the next sign-in.
    EXPECT_EQ(remembered().password, "");

    ASSERT_FALSE(Await([&](auto done) { online.SignIn("annie", "next-annie", done); }));
    EXPECT_EQ(remembered().password, "next-annie");
    ASSERT_FALSE(Await([&](auto done) { online.DeleteAccount(done); }));
    EXPECT_EQ(remembered().userName, "");
    EXPECT_EQ(remembered().password, "");
}

}  // namespace
