#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include "ClientFixture.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "menus/MenuLogic.h"
#include "online/FriendsService.h"
#include "platform/SceneIds.h"

namespace Tav::Testing {

// The game on its menus, off screen, against the real server, with bare clients for the other
// players.
class FriendsFixture : public ClientFixture {
  protected:
    // The app on the menus, its backend this test's server (or `backend` when given).
    void StartApp(const QUrl& backend = {}, QSize window = {1080, 1920}) {
        QSettings file(appFolder.filePath(App::OnlinePlay::kSettingsFile), QSettings::IniFormat);
        file.setValue("online/backend", (backend.isEmpty() ? Url() : backend).toString());
        file.sync();
        AppHarness::Options launch;
        launch.dataDir = appFolder.path();
        launch.window = window;
        launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
        launch.scene = Platform::kMenuScene;
        app = std::make_unique<AppHarness>(launch);
        // The lobby's first-visit offer of the lessons is not what these tests are about.
        app->Runtime().GetPreferences().SetInt("FirstTime", 0);
        app->StepFrames(2);
    }

    // Signs up `name` and signs the app in as that player.
    void SignInApp(const QString& name) {
        {
            Online::OnlineClient signUp(Url());
            ASSERT_FALSE(Await([&](auto done) {
                signUp.RegisterPlayer(name, "secret-" + name, name + "@example.org", done);
            }));
        }
        ASSERT_FALSE(Await([&](auto done) { Online().SignIn(name, "secret-" + name, done); }));
    }

    static App::OnlinePlay& Online() { return *App::OnlinePlay::Instance(); }
    static Menus::MenuLogic& Menu() { return *Menus::MenuLogic::Instance(); }

    // Steps the app until `done` holds, answers from the server included.
    bool Settle(const std::function<bool()>& done, const char* what) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > kWaitMs) {
                ADD_FAILURE() << "never: " << what;
                return false;
            }
            app->Step(0.02);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // The text of a named item inside the pop-up on top.
    static QString PopupText(const char* name) {
        QQuickItem* popup = Menu().CurrentPopup();
        auto* item = popup != nullptr ? popup->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        return item != nullptr ? item->property("text").toString() : QString();
    }
    static QQuickItem* PopupItem(const char* name) {
        QQuickItem* popup = Menu().CurrentPopup();
        return popup != nullptr ? popup->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    // Types into a named field of the pop-up on top, as the keyboard would.
    void Type(const char* field, const QString& text) {
        QQuickItem* input = PopupItem(field);
        ASSERT_NE(input, nullptr) << field;
        input->setProperty("text", text);
        app->StepFrames(1);
    }
    void TapPopup(const char* name) {
        QQuickItem* item = PopupItem(name);
        ASSERT_NE(item, nullptr) << name;
        app->Tap(item);
    }

    QTemporaryDir appFolder;
    std::unique_ptr<AppHarness> app;
};

}  // namespace Tav::Testing
