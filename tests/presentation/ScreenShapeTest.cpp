#include <gtest/gtest.h>

#include <thread>

#include "CastleZoom.h"
#include "ControlledMatch.h"
#include "boardview/boards/TavPlayerBoardSeason.h"
#include "match/OptionsPrefs.h"
#include "platform/YUp.h"

namespace Tav::Testing {
namespace {

// Seat 0 plays here and moves first, against a computer, with the Bravery dragon and the Wind
// spirit in play: both have their buttons on the boards page.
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

QString Name(QSize window) {
    return QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
}

// A window narrower than 0.52 of its height (the tests' own 390 x 844 is one) is extra tall: the
// castle's zoom draws it closer by 0.88 of the usual 1.5, and every seat's dragon counter stands
// with its centre 140 below its panel's centre. A 9:16 window and a landscape one keep both as the
// screen is drawn.
TEST(ScreenShapeTest, AnExtraTallWindowZoomsTheCastleLessAndLowersTheDragonCounters) {
    struct Shape {
        QSize window;
        bool extraTall;
    };
    std::optional<double> counterX;
    for (const Shape shape :
         {Shape{{390, 844}, true}, Shape{{1080, 1920}, false}, Shape{{844, 390}, false}}) {
        SCOPED_TRACE(Name(shape.window).toStdString());
        DragonMatch match(shape.window);
        auto& app = *match.app;
        Match::OptionsPrefs(app.Runtime().GetPreferences()).SetZoomEnabled(true);
        ASSERT_TRUE(match.StepUntilLocalTurn());

        auto& boards = match.director->Views()->Boards();
        for (int seat = 0; seat < 2; ++seat) {
            auto* counter = boards.Panel(seat)->DragonCounter();
            ASSERT_NE(counter, nullptr);
            const QPointF anchored = Platform::AnchoredPosition(counter);
            if (shape.extraTall) {
                EXPECT_DOUBLE_EQ(anchored.y(), -140) << "seat " << seat;
            } else {
                EXPECT_GT(anchored.y(), -100) << "seat " << seat << ": within the panel";
            }
            EXPECT_DOUBLE_EQ(anchored.x(), counterX.value_or(anchored.x())) << "x unchanged";
            counterX = anchored.x();
        }

        const auto cell = FreeTop(match.Live());
        ASSERT_TRUE(cell.has_value());
        app.Tap(match.director->Views()->Castle().TileAt(*cell)->Item());
        ASSERT_TRUE(app.StepUntil([&] { return ZoomOf(app) > 1.0; }, 5, "the zoom"));
        app.Step(2);
        EXPECT_DOUBLE_EQ(ZoomOf(app), shape.extraTall ? 1.5 * 0.88 : 1.5);
        app.Screenshot("zoomed-" + Name(shape.window));

        if (!match.director->Views()->IsLandscape()) {
            boards.GoToPlayerCastle(true, 0);
            app.Step(1);
        }
        auto* counter = boards.Panel(0)->DragonCounter();
        EXPECT_TRUE(counter->isVisible());
        const QRectF drawn = counter->mapRectToScene(counter->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(), app.Window().size()).contains(drawn)) << "on screen";
        for (const char* button : {"spiritButtonHolder", "dragonButtonHolder"}) {
            auto* holder = app.Find(button);
            ASSERT_TRUE(holder->isVisible()) << button;
            EXPECT_FALSE(holder->mapRectToScene(holder->boundingRect()).intersects(drawn))
                << "the counter is clear of " << button;
        }
        app.Screenshot("board-" + Name(shape.window));
    }
}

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
