/*
 * Runs the game off screen against a given server and creates online games for it to list. A
 * GameListApp writes the server address to the settings file, then launches the menu scene through
 * the harness; SignIn and OpenLobby, called in that order, bring it to the lists. Settle keeps
 * both the app and the network replies moving, so tests wait through it before they read what a
 * request has changed. CreateGame works apart from the app, through a bare client, and returns the
 * id by which Row later finds the game on screen.
 */
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include "ClientFixture.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "lobby/GameDetailsOnline.h"
#include "lobby/OnlineGameListsPage.h"
#include "menus/MenuLogic.h"
#include "online/WireNames.h"
#include "platform/ItemTools.h"
#include "platform/Preferences.h"
#include "platform/SceneIds.h"
#include "rules/MatchText.h"

namespace Tav::Testing {

// The game on its menus, off screen, on a backend, signed in and on its online lobby.
class GameListApp {
  public:
    // Real time in milliseconds, so 40 seconds; a caller of Settle can pass its own limit.
    static constexpr int kSettleMs = 40000;

    GameListApp(const QString& folder, const QUrl& backend, QSize window = {1080, 1920}) {
        // Must lie in the folder that is also passed as dataDir, and be written before the harness
        // is made, so that the app finds the address when it starts.
        QSettings file(folder + "/" + App::OnlinePlay::kSettingsFile, QSettings::IniFormat);
        file.setValue("online/backend", backend.toString());
        // QSettings may hold back its writes; this puts the value on disk before the launch.
        file.sync();
        AppHarness::Options launch;
        launch.dataDir = folder;
        launch.window = window;
        launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
        launch.scene = Platform::kMenuScene;
        harness = std::make_unique<AppHarness>(launch);
        // The lessons were offered on an earlier visit.
        harness->Runtime().GetPreferences().SetInt("FirstTime", 0);
        harness->StepFrames(2);
    }

    // With these two operators `app->` reaches the harness, while `app.` reaches the helpers of
    // this class.
    AppHarness& operator*() { return *harness; }
    AppHarness* operator->() { return harness.get(); }

    static App::OnlinePlay& Online() { return *App::OnlinePlay::Instance(); }
    static Menus::MenuLogic& Menu() { return *Menus::MenuLogic::Instance(); }
    static Lobby::OnlineGameListsPage* Lists() { return Lobby::OnlineGameListsPage::Current(); }
    // Null while the page has not been made, and also when its controller is of another type, so a
    // test can wait on it with Settle.
    static Lobby::GameDetailsOnline* Details() {
        QQuickItem* page = Menu().Element(Lobby::GameDetailsOnline::kPageId);
        return page != nullptr
                   ? qobject_cast<Lobby::GameDetailsOnline*>(page->property("controller").value<QObject*>())
                   : nullptr;
    }

    void SignIn(const QString& name) {
        // The password rule has to match the one used when the account was signed up. A failure
        // here returns only from this method, not from the test.
        ASSERT_FALSE(ClientFixture::Await([&](auto done) { Online().SignIn(name, "secret-" + name, done); }));
    }

    void OpenLobby() {
        Menu().GoTo("Online");
        // The lists come up some time after the page change, and Lists() is null until then.
        Settle([] { return Lists() != nullptr; }, "the lobby's lists are up");
    }

    // An item of the window by name, or none (unlike the harness's Find, missing is no failure).
    QQuickItem* Item(const QString& name) {
        return Platform::FindItem(harness->Window().contentItem(), name);
    }
    // The rows are named by this prefix and the game's id; RowsShownWhole in the screens test
    // relies on the same prefix.
    QQuickItem* Row(const std::string& id) { return Item(QString::fromStdString("onlineGame_" + id)); }
    bool Shown(const QString& name) {
        QQuickItem* item = Item(name);
        // A missing item counts as not shown, so a negated check also passes when the item was
        // never made.
        return item != nullptr && item->isVisible();
    }

    // Steps the app, answers from the server included, until `done` holds.
    bool Settle(const std::function<bool()>& done, const char* what, int waitMs = kSettleMs) {
        QElapsedTimer timer;
        timer.start();
        // The condition is tried before the clock, so one that already holds costs no waiting. The
        // limit runs on real time, independent of the 0.05 by which each pass steps the app.
        while (!done()) {
            if (timer.elapsed() > waitMs) {
                ADD_FAILURE() << "never: " << what;
                return false;
            }
            harness->Step(0.05);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Gives the scene two more frames after the condition holds, so that a screenshot or tap
        // that follows meets the updated items.
        harness->StepFrames(2);
        return true;
    }

    void TapPopup(const char* name) {
        QQuickItem* popup = Menu().CurrentPopup();
        QQuickItem* item = popup != nullptr ? popup->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        ASSERT_NE(item, nullptr) << name;
        harness->Tap(item);
        harness->StepFrames(2);
    }
    static QString PopupText(const char* name) {
        QQuickItem* popup = Menu().CurrentPopup();
        auto* item = popup != nullptr ? popup->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        return item != nullptr ? item->property("text").toString() : QString();
    }

  private:
    std::unique_ptr<AppHarness> harness;
};

// A game as the new-game screen makes it: the configuration text in the metadata.
inline std::string CreateGame(Online::OnlineClient& client, int seats,
                              const std::vector<std::string>& invites, bool ranked = false, int dragons = 0,
                              int spirit = 0) {
    Online::NewGameConfig config;
    config.playerCount = seats;
    config.randomSeed = 11;
    config.isRanked = ranked;
    // In minutes: 24 * 60 = 1440, one day of playing time for each player.
    config.maxPlayerGameTimeInMinutes = 24 * 60;
    Rules::GameInstance record;
    // A castle made for this many seats.
    const int layout = seats == 2 ? 0 : seats == 3 ? 3 : 7;
    // Takes the same seed and number of seats as the server's configuration above, so that both
    // describe one and the same game.
    record.config = Rules::TavRulesConfig::Make(config.randomSeed, seats, 0, 1, layout, dragons, spirit);
    for (int seat = 0; seat < seats; ++seat) {
        // One online player for each seat, named p0, p1 and so on.
        record.playerInstanceList.push_back({"p" + std::to_string(seat), Rules::PlayerType::Online, 0, 0});
    }
    // The details page is built from the game's configuration; BuildDetails returns nothing for a
    // challenge that has none.
    Online::DedicatedMetadata meta;
    meta.namedStringProperties[Wire::ConfigEntry] = Rules::MatchText::ConfigAsString(record);
    std::string id;
    const auto error = ClientFixture::Await([&](auto done) {
        client.CreateGame(config, invites, &meta, [&, done](auto game, Online::MaybeError e) {
            // A failed request may bring no game; the id is then empty and the error is reported
            // below.
            id = game ? game->id : std::string();
            done(e);
        });
    });
    // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
    EXPECT_FALSE(error);
    return id;
}

}  // namespace Tav::Testing
