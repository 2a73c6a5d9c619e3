#pragma once

#include <QTemporaryDir>
#include <memory>
#include <thread>

#include "ControlledMatch.h"
#include "MatchSceneFixture.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Preferences.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Testing {

// While a computer seat thinks on its worker, each stepped frame waits this long in real time, so
// a slow machine (or a sanitizer build) costs stepped time only in proportion to its slowness.
inline constexpr auto kThinkingPause = std::chrono::milliseconds(10);

// A whole match on the match screen through the real controller: seat 0 is `first`, the others
// are computers.
struct MatchOnScreen {
    QTemporaryDir dir;
    std::unique_ptr<Platform::Preferences> preferences;
    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<AppHarness> app;
    Presentation::TavGraphicManager* director = nullptr;
    Match::MatchController* controller = nullptr;

    MatchOnScreen(int layoutId, int seats, QSize window, Rules::PlayerType first = Rules::PlayerType::AI_EASY,
                  int dragons = 0) {
        preferences = std::make_unique<Platform::Preferences>(dir.filePath("preferences.ini"));
        data = std::make_unique<Match::DataManager>(dir.path(), *preferences);
        Rules::GameInstance game;
        game.config = Presentation::MatchPreview::DefaultConfig();
        game.config.boardLayoutId = layoutId;
        game.config.playerCount = seats;
        game.config.availableDragons = dragons;
        const char* names[] = {"Ayla", "Bruno", "Chen", "Dana"};
        for (int i = 0; i < seats; ++i) {
            game.playerInstanceList.push_back(
                {names[i], i == 0 ? first : Rules::PlayerType::AI_EASY, i == 0 ? 0 : -1, 0});
        }
        data->SetCurrentGame(game);
        app = OpenControlledMatch(*data, window, director, controller);
    }

    // Steps until the match is over and every consequence has been played.
    bool PlayToEnd(double deadline) {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return controller->Rulebook()->GetReadonlySnapshot().IsOver() &&
                       controller->PendingConsequences() == 0 && !controller->IsThinking();
            },
            deadline, "the match to end on screen");
    }
};

}  // namespace Tav::Testing
