#pragma once

// The game itself as an online player, off screen: started on a backend, signed in, a match
// opened and begun, and moves made by a random player whenever the rules hand it the turn.
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>

#include "ClientFixture.h"
#include "ai/SimpleEngines.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "match/online/OnlineTurnExchange.h"
#include "platform/SceneIds.h"
#include "presentation/director/TavGraphicManager.h"
#include "presentation/flow/MatchFlow.h"
#include "presentation/flow/TurnOrderIntro.h"

namespace Tav::Testing {

// The app in `folder` on `backend`, signed in later as `userName`, the developer account of its
// settings file.
inline std::unique_ptr<AppHarness> StartOnlineApp(const QTemporaryDir& folder, const QUrl& backend,
                                                  const QString& userName, QSize window = {}) {
    EXPECT_TRUE(folder.isValid());
    QSettings file(folder.filePath(App::OnlinePlay::kSettingsFile), QSettings::IniFormat);
    file.beginGroup("online");
    file.setValue("backend", backend.toString());
    file.beginWriteArray("testPlayers");
    file.setArrayIndex(0);
    file.setValue("userName", userName);
    file.setValue("password", "secret-" + userName);
    file.endArray();
    file.endGroup();
    file.sync();
    AppHarness::Options launch;
    launch.dataDir = folder.path();
    if (window.isValid()) {
        launch.window = window;
    }
    launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
    return std::make_unique<AppHarness>(launch);
}

inline Match::MatchController* OnlineController(AppHarness& app) {
    auto* root = app.Runtime().GetScenes().Root(Platform::kGameplayScene);
    return root != nullptr ? root->findChild<Match::MatchController*>() : nullptr;
}

// Signs the app in and opens the game `id`; the match waits on its turn-order intro.
inline void SignInAndOpenGame(AppHarness& app, const std::string& id) {
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(ClientFixture::Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    ASSERT_FALSE(ClientFixture::Await([&](auto done) { online.OpenGame(id, done); }));
    ASSERT_TRUE(app.StepUntil([&] { return online.CurrentMatch() != nullptr; }, 10, "the match is bound"));
}

// Past the turn-order intro, by its start button once it takes taps. A tap before that, which
// a busy machine made likely, left the match waiting on the intro for good.
inline void BeginOnlineMatch(AppHarness& app) {
    auto* root = app.Runtime().GetScenes().Root(Platform::kGameplayScene);
    auto* director = root != nullptr ? root->findChild<Presentation::TavGraphicManager*>() : nullptr;
    ASSERT_NE(director, nullptr) << "no match on screen";
    ASSERT_TRUE(app.StepUntil([&] { return director->Flow() && director->Flow()->Intro().IsArmed(); }, 10,
                              "the intro's start button"));
    auto& intro = director->Flow()->Intro();
    for (int attempt = 0; attempt < 3 && !intro.IsLeaving(); ++attempt) {
        app.Tap("introStartButton");
        app.StepFrames(2);
    }
    ASSERT_TRUE(intro.IsLeaving()) << "the intro took no tap";
}

// One frame of `frame` seconds: a random legal cause when the rules hand this device's player the
// turn and what it sent so far has been answered. The causes drawn follow `seed` and `draws`.
inline void PlayAnOnlineFrame(AppHarness& app, int seed, std::int32_t& draws, double frame) {
    auto* controller = OnlineController(app);
    auto* match = App::OnlinePlay::Instance()->CurrentMatch();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(match, nullptr) << "the match scene lost its binding";
    if (!controller->Rulebook()->GetReadonlySnapshot().IsOver() && controller->IsLocalPlayerActive() &&
        !match->Exchange().SendInFlight()) {
        auto copy = controller->Rulebook()->CopyRulebook();
        const int seat = copy->GetReadonlySnapshot().ActivePlayer();
        AI::RandomAIEngine engine(seat, *copy, seed + seat * 1000 + draws++);
        engine.Prepare(*copy);
        const auto chosen = engine.ChooseCauses();
        ASSERT_FALSE(chosen.empty());
        controller->EnqueueCause(chosen.front());
    }
    app.Step(frame);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

}  // namespace Tav::Testing
