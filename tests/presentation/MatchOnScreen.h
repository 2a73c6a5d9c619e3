#pragma once

#include <thread>

#include "ControlledMatch.h"

namespace Tav::Testing {

// A whole match on the match screen through the real controller: seat 0 is `first`, the others
// are computers.
struct MatchOnScreen : ScreenMatch {
    MatchOnScreen(int layoutId, int seats, QSize window, Rules::PlayerType first = Rules::PlayerType::AI_EASY,
                  int dragons = 0) {
        auto game = SeatedGame(seats, first);
        game.config.boardLayoutId = layoutId;
        game.config.availableDragons = dragons;
        Open(game, window);
    }

    // Steps until the match is over and every consequence has been played.
    bool PlayToEnd(double deadline) {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return Live().IsOver() && controller->PendingConsequences() == 0 && !controller->IsThinking();
            },
            deadline, "the match to end on screen");
    }
};

}  // namespace Tav::Testing
