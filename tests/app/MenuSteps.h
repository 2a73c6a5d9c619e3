#pragma once

// The ways through the menus that the app's stories share, by taps. Each returns whether it got
// where it leads; an item it cannot find fails the test instead of crashing it.
#include "AppSteps.h"
#include "menus/MatchOptions.h"
#include "platform/SceneIds.h"

namespace Tav::Testing::MenuSteps {

// The whole app, opened on its menus in a window of `window` over the data folder `dataDir`,
// which a second start may open again.
inline AppHarness::Options MenuAppOptions(QSize window, const QString& dataDir) {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = window;
    options.dataDir = dataDir;
    return options;
}

inline bool TapFound(AppHarness& app, QQuickItem* item, const char* what) {
    AppSteps(app).TapFound(item, what);
    app.StepFrames(2);
    return item != nullptr;
}

// From home to the saved games. The first visit offers the lessons: `declineLessons` says no and
// confirms the note that follows.
inline bool OpenLocalGames(AppHarness& app, bool declineLessons) {
    if (!TapFound(app, AppSteps::HomeButton("MENU_BTN_LOCAL"), "MENU_BTN_LOCAL")) {
        return false;
    }
    return !declineLessons || (TapFound(app, AppSteps::PopupButton("cancelButton"), "cancelButton") &&
                               TapFound(app, AppSteps::PopupButton("confirmButton"), "confirmButton"));
}

// From the saved games, a new game against `computers` computer seats, started.
inline bool StartNewGame(AppHarness& app, int computers) {
    app.Tap("newGameButton");
    app.StepFrames(2);
    for (int computer = 0; computer < computers; ++computer) {
        app.Tap("addComputerButton");
    }
    app.Tap("playButton");
    app.StepFrames(2);
    return app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene);
}

// Out of the running match through its options panel, the question confirmed.
inline bool LeaveMatch(AppHarness& app) {
    app.Tap("matchOptionsButton");
    app.StepFrames(2);
    app.Tap("leaveMatchButton");
    app.StepFrames(2);
    auto* panel =
        app.Find("matchOptionsPanel")->parentItem()->property("controller").value<Menus::MatchOptions*>();
    if (panel == nullptr || panel->Question() == nullptr) {
        ADD_FAILURE() << "no question to leave the match";
        return false;
    }
    TapFound(app, panel->Question()->findChild<QQuickItem*>("confirmButton"), "confirmButton");
    return app.Runtime().GetScenes().IsLoaded(Platform::kMenuScene);
}

// On the options page, the sound off and the language stepped on to German.
inline bool SoundOffInGerman(AppHarness& app) {
    Menus::MenuLogic::Instance()->GoTo("Options");
    app.StepFrames(2);
    app.Tap("soundToggleSwitch");
    for (int press = 0; press < 3; ++press) {
        app.Tap("languageButton");
    }
    app.StepFrames(1);
    return app.Find("languageText")->property("text").toString() == QLatin1String("Deutsch");
}

// On the saved games, the game chosen in the list deleted, the question confirmed.
inline bool DeleteChosenGame(AppHarness& app) {
    app.Tap("deleteButton");
    app.StepFrames(2);
    return TapFound(app, AppSteps::PopupButton("confirmButton"), "confirmButton");
}

// On the saved games, the game chosen in the list resumed: the match scene is loaded.
inline bool ResumeChosenGame(AppHarness& app) {
    app.Tap("resumeButton");
    app.StepFrames(2);
    return app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene);
}

}  // namespace Tav::Testing::MenuSteps
