#pragma once

#include <QTemporaryDir>
#include <chrono>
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

// A match on the match screen through the real controller: seat 0 plays at this device, the
// others are computers.
struct LocalMatch {
    QTemporaryDir dir;
    std::unique_ptr<Platform::Preferences> preferences;
    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<AppHarness> app;
    Presentation::TavGraphicManager* director = nullptr;
    Match::MatchController* controller = nullptr;

    explicit LocalMatch(QSize window = {1080, 1920}, int seats = 2, int layoutId = 12) {
        preferences = std::make_unique<Platform::Preferences>(dir.filePath("preferences.ini"));
        data = std::make_unique<Match::DataManager>(dir.path(), *preferences);
        Rules::GameInstance game;
        game.config = Presentation::MatchPreview::DefaultConfig();
        game.config.boardLayoutId = layoutId;
        game.config.playerCount = seats;
        game.config.startingPlayer = 0;
        const char* names[] = {"Ayla", "Bruno", "Chen", "Dana"};
        for (int i = 0; i < seats; ++i) {
            game.playerInstanceList.push_back({names[i],
                                               i == 0 ? Rules::PlayerType::Human : Rules::PlayerType::AI_EASY,
                                               i == 0 ? 0 : -1, 0});
        }
        data->SetCurrentGame(game);
        app = OpenControlledMatch(*data, window, director, controller);
    }

    const Rules::TavMatchState& Live() const { return controller->Rulebook()->GetReadonlySnapshot(); }
    BoardView::TavInteractionManager& Input() { return director->Input(); }

    // Steps until the seat at this device may act and nothing is left to play.
    bool StepUntilLocalTurn(double deadline = 120) {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                return Live().ActivePlayer() == 0 && Input().IsArmed() &&
                       controller->PendingConsequences() == 0;
            },
            deadline, "the local seat's turn");
    }
};

}  // namespace Tav::Testing
