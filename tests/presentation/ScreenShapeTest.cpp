#include <gtest/gtest.h>

#include <thread>

#include "ControlledMatch.h"

namespace Tav::Testing {
namespace {

// Seat 0 plays here and moves first, against a computer, with the Bravery dragon and the Wind
// spirit in play.
struct DragonMatch : ScreenMatch {
    explicit DragonMatch(QSize window) {
        auto game = SeatedGame(2, Rules::PlayerType::Human);
        game.config.boardLayoutId = 12;
        game.config.startingPlayer = 0;
        game.config.availableDragons = static_cast<int>(Rules::DragonType::Bravery);
        game.config.availableSpirit = static_cast<int>(Rules::SpiritType::Wind);
        Open(game, window);
    }

    bool StepUntilLocalTurn() {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return Live().ActivePlayer() == 0 && director->Input().IsArmed() &&
                       controller->PendingConsequences() == 0;
            },
            120, "the local seat's turn");
    }
};

// A square window is not landscape: the director builds the portrait views, the scene draws the
// portrait layout, and the canvas scales the portrait design.
TEST(ScreenShapeTest, ASquareWindowGetsThePortraitLayoutEverywhere) {
    DragonMatch match({900, 900});
    auto& app = *match.app;
    ASSERT_TRUE(match.StepUntilLocalTurn());
    EXPECT_FALSE(match.director->Views()->IsLandscape());
    EXPECT_TRUE(app.Find("matchScene")->property("portrait").toBool());
    EXPECT_TRUE(app.Runtime().GetCanvas().IsPortrait());
    app.Screenshot("square");
}

}  // namespace
}  // namespace Tav::Testing
