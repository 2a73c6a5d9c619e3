#pragma once

#include <thread>

#include "ControlledMatch.h"

namespace Tav::Testing {

// A match on the match screen through the real controller: seat 0 plays at this device, the
// others are computers.
struct LocalMatch : ScreenMatch {
    explicit LocalMatch(QSize window = {1080, 1920}, int seats = 2, int layoutId = 12) {
        auto game = SeatedGame(seats, Rules::PlayerType::Human);
        game.config.boardLayoutId = layoutId;
        game.config.startingPlayer = 0;
        Open(game, window);
    }

    BoardView::TavInteractionManager& Input() { return director->Input(); }

    // Steps until the seat at this device may act and nothing is left to play.
    bool StepUntilLocalTurn(double deadline = 120) {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return Live().ActivePlayer() == 0 && Input().IsArmed() &&
                       controller->PendingConsequences() == 0;
            },
            deadline, "the local seat's turn");
    }
};

}  // namespace Tav::Testing
