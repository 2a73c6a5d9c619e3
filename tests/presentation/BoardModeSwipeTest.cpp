#include <gtest/gtest.h>

#include <QTest>

#include "ControlledMatch.h"
#include "LocalMatch.h"
#include "MatchSceneFixture.h"
#include "boardview/spirits/TavSpiritPopup.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Testing {
namespace {

using BoardView::TavTurnOrderManager;

// Scaled seconds of the match clock, which the strip's waits count in.
double Now(AppHarness& app) {
    return app.Runtime().GetClock().Time();
}

// A slow one-finger drag across most of the window's width, frame by frame.
void Swipe(AppHarness& app, bool right) {
    static QPointingDevice* finger = QTest::createTouchDevice();
    const double w = app.Window().width();
    const int y = app.Window().height() / 2;
    const int from = static_cast<int>(right ? w * 0.1 : w * 0.9);
    const int to = static_cast<int>(right ? w * 0.9 : w * 0.1);
    QTest::touchEvent(&app.Window(), finger).press(0, {from, y}, &app.Window());
    for (int step = 1; step <= 4; ++step) {
        app.StepFrames(1);
        QTest::touchEvent(&app.Window(), finger).move(0, {from + (to - from) * step / 4, y}, &app.Window());
    }
    app.StepFrames(1);
    QTest::touchEvent(&app.Window(), finger).release(0, {to, y}, &app.Window());
    QCoreApplication::processEvents();
    app.Step(0.6);
}

// The local seat has picked a pair; the boards show for it to place.
bool PickAPair(LocalMatch& match) {
    const auto& state = match.Live();
    const auto free = state.CentralBoard().GetAllAvailableCells();
    for (const auto& a : free) {
        for (const auto& b : free) {
            if (a.Index() == b.Index() || a.Value() != b.Value()) {
                continue;
            }
            auto sandbox = match.controller->Rulebook()->CopyRulebook();
            auto first = Rules::GeneralCause::WithIndexes(0, Rules::CauseId::FirstTilePick, {}, {a.Index()});
            auto second =
                Rules::GeneralCause::WithIndexes(0, Rules::CauseId::PairPickClosure, {}, {b.Index()});
            if (Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(first)) ||
                Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(second))) {
                continue;
            }
            match.controller->EnqueueCause(first);
            match.controller->EnqueueCause(second);
            return true;
        }
    }
    return false;
}

// Boards shown by the turn itself (a person placing a pair) page by swipes only once the strip
// has followed them, 1.1 s later; on the castle a swipe does nothing.
TEST(BoardModeSwipeTest, SwipesPageTheBoardsOnlyOnceTheStripFollowsThem) {
    LocalMatch match({1080, 1920}, 3);
    auto& app = *match.app;
    auto* scene = app.Find("matchScene");
    auto* strip = app.Find("boardStrip");
    auto& ring = match.director->Views()->TurnOrder();
    auto& boards = match.director->Views()->Boards();
    ASSERT_TRUE(match.StepUntilLocalTurn());
    Swipe(app, true);
    EXPECT_EQ(scene->property("boardsShown").toDouble(), 0.0) << "no swipe on the castle";
    EXPECT_EQ(ring.CurrentlyVisualized(), 0);

    ASSERT_TRUE(PickAPair(match));
    ASSERT_TRUE(app.StepUntil([&] { return boards.IsBoardShown(); }, 20, "the boards for the placement"));
    const double shown = Now(app);
    EXPECT_FALSE(ring.ReadyToSwipe());
    ASSERT_TRUE(
        app.StepUntil([&] { return scene->property("boardsShown").toDouble() == 1.0; }, 2, "the board"));
    Swipe(app, true);
    EXPECT_EQ(ring.CurrentlyVisualized(), 0) << "the strip does not follow the boards yet";
    EXPECT_EQ(strip->property("page").toDouble(), 0.0);

    ASSERT_TRUE(app.StepUntil([&] { return ring.ReadyToSwipe(); }, 2, "the strip to follow the boards"));
    EXPECT_GE(Now(app) - shown, TavTurnOrderManager::kSwitchDelay - 0.02);
    EXPECT_LE(Now(app) - shown, TavTurnOrderManager::kSwitchDelay + 0.1);
    // A finger moving right brings the board to the left: the seat before.
    // Once the picks have played: each one ends by showing the placing seat its own board.
    ASSERT_TRUE(app.StepUntil(
        [&] {
            const int played = match.director->PlayedConsequences();
            app.Step(0.5);
            return played == match.director->PlayedConsequences() && match.Input().IsArmed();
        },
        10, "the picks to play"));
    Swipe(app, true);
    EXPECT_EQ(ring.CurrentlyVisualized(), 2);
    EXPECT_EQ(strip->property("page").toDouble(), 2.0);
    app.Screenshot("swiped-to-seat-2");
    Swipe(app, false);
    Swipe(app, false);
    EXPECT_EQ(ring.CurrentlyVisualized(), 1);
    EXPECT_EQ(strip->property("page").toDouble(), 1.0);
}

// The way back to the castle is offered 1.1 s after the boards show, shut the moment it is
// used, and offered again only as long after the next showing.
TEST(BoardModeSwipeTest, TheWayBackWaitsForTheBoardsAndShutsWhenTaken) {
    LocalMatch match({390, 844});
    auto& app = *match.app;
    auto* scene = app.Find("matchScene");
    auto* back = qobject_cast<Platform::TapArea*>(app.Find("castleButton"));
    auto* avatar = Platform::FindChild<Platform::TapArea>(app.Find("turnOrder1"), "switchBoardButton");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(match.StepUntilLocalTurn());
    for (int showing = 0; showing < 2; ++showing) {
        app.Tap(avatar);
        const double shown = Now(app);
        ASSERT_TRUE(
            app.StepUntil([&] { return scene->property("boardsShown").toDouble() == 1.0; }, 2, "the board"));
        EXPECT_FALSE(back->isVisible()) << "showing " << showing << ": not offered at once";
        ASSERT_TRUE(app.StepUntil([&] { return back->isVisible(); }, 2, "the way back"));
        EXPECT_GE(Now(app) - shown, TavTurnOrderManager::kSwitchDelay - 0.02);
        app.Step(0.3);
        if (showing == 0) {
            app.Screenshot("board-with-the-way-back");
        }
        app.Tap(back);
        EXPECT_FALSE(back->IsInteractable()) << "a second tap on the way back is refused";
        ASSERT_TRUE(
            app.StepUntil([&] { return scene->property("boardsShown").toDouble() == 0.0; }, 2, "the castle"));
        ASSERT_TRUE(app.StepUntil([&] { return avatar->IsInteractable(); }, 2, "the avatars back"));
    }
    EXPECT_TRUE(match.Input().IsArmed()) << "looking round takes nothing from the turn";
}

// A step of the ring fades only the avatar that crosses its far side (from the last place before
// the front, or the front itself with two seats), and that one is whole again from mid-move on.
TEST(BoardModeSwipeTest, TheRingsStepFadesOnlyTheAvatarCrossingItsFarSide) {
    for (const int seats : {2, 3, 4}) {
        auto app = OpenMatchScene(12, seats);
        auto& ring = PreviewOf(*app).TurnOrder();
        const int first = ring.CurrentPlayer();
        const int crossing = seats == 2 ? first : (first + seats - 1) % seats;
        const auto faded = [&](int seat) {
            return ring.Slot(seat)->property("boolInOut").toBool() ||
                   ring.Slot(seat)->parentItem()->opacity() < 1;
        };
        const double start = Now(*app);
        auto step =
            app->Runtime().GetScheduler().Start(nullptr, ring.RotateAvatar(true, (first + 1) % seats));
        const auto until = [&](double part) {
            while (Now(*app) - start < part * TavTurnOrderManager::kRotateSeconds) {
                app->StepFrames(1);
            }
        };
        until(0.3);
        app->Screenshot(QStringLiteral("ring-step-%1-seats").arg(seats));
        for (int seat = 0; seat < seats; ++seat) {
            EXPECT_EQ(faded(seat), seat == crossing)
                << seats << " seats, seat " << seat << " early in the step";
        }
        until(0.6);
        for (int seat = 0; seat < seats; ++seat) {
            EXPECT_FALSE(faded(seat)) << seats << " seats, seat " << seat << " after mid-move";
        }
        ASSERT_TRUE(app->RunToEnd(step, 2));
    }
}

Rules::TavRulesConfig WithSpiritAndDragon() {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.availableSpirit = static_cast<std::int32_t>(Rules::SpiritType::Destruction);
    config.availableDragons = static_cast<std::int32_t>(Rules::DragonType::Power);
    return config;
}

class SpiritStripTest : public ::testing::TestWithParam<QSize> {};

// A person calling the spirit: the boards show, every avatar steps aside (portrait) and the
// dragon slips out; leaving the payment puts the ring back as it was and the dragon with it.
// Paid with a shrine, a spirit that works on the castle keeps the ring standing, avatars in.
TEST_P(SpiritStripTest, APersonsSpiritSetsTheStripAside) {
    const bool portrait = GetParam().height() > GetParam().width();
    QTemporaryDir dir;
    Platform::Preferences preferences(dir.filePath("preferences.ini"));
    Match::DataManager data(dir.path(), preferences);
    Rules::GameInstance game;
    game.config = WithSpiritAndDragon();
    game.playerInstanceList.push_back({"Ayla", Rules::PlayerType::Human, 0, 0});
    game.playerInstanceList.push_back({"Bruno", Rules::PlayerType::AI_EASY, -1, 0});
    data.SetCurrentGame(game);
    Presentation::TavGraphicManager* director = nullptr;
    Match::MatchController* controller = nullptr;
    auto app = OpenControlledMatch(data, GetParam(), director, controller);
    const auto& live = [&]() -> const Rules::TavMatchState& {
        return controller->Rulebook()->GetReadonlySnapshot();
    };
    const auto settled = [&] {
        return live().ActivePlayer() == 0 && director->Input().IsArmed() &&
               controller->PendingConsequences() == 0;
    };
    ASSERT_TRUE(app->StepUntil(settled, 60, "the person's turn"));
    app->Step(1);
    ASSERT_TRUE(live().IsPossible(Rules::CauseId::ActivateSpirit));
    auto& ring = director->Views()->TurnOrder();
    auto& spirits = *director->Spirits();
    auto* dragon = Platform::FindChild<Platform::Animator>(ring.DragonObject(), "dragonAnimator");
    ASSERT_NE(dragon, nullptr);
    const auto avatarsOut = [&] {
        int out = 0;
        for (int seat = 0; seat < 2 && portrait; ++seat) {
            out += ring.Slot(seat)->property("boolInOut").toBool() ? 1 : 0;
        }
        return out;
    };
    const auto call = [&] {
        app->Tap(app->Find("spiritPopupButton"));
        app->Step(0.5);
        app->Tap(static_cast<QQuickItem*>(spirits.Popup()->SummonButton()));
        app->Step(1);
    };

    // The spirit's button stands over free table: off the castle while the boards cover it.
    auto* spiritButton = app->Find("spiritButtonHolder");
    const QPointF besideCastle = spiritButton->position();
    call();
    ASSERT_TRUE(director->Input().Modes().tileDiscarding);
    EXPECT_TRUE(ring.IsSpiritMode());
    EXPECT_TRUE(director->Views()->Boards().IsBoardShown()) << "the person pays from their board";
    EXPECT_TRUE(dragon->GetBool("out"));
    if (portrait) {
        EXPECT_EQ(avatarsOut(), 2) << "every avatar steps aside on the boards' side";
        EXPECT_TRUE(ring.ReadyToSwipe()) << "the boards still page";
        app->Step(1.5);
        EXPECT_FALSE(app->Find("castleButton")->isVisible()) << "leaving the payment is the way back";
        EXPECT_NE(spiritButton->position(), besideCastle) << "the spirit's button moved to the boards";
    }
    app->Screenshot("spirit-payment");

    app->Tap(app->Find("cancelDiscardButton"));
    app->Step(1.5);
    EXPECT_FALSE(ring.IsSpiritMode());
    EXPECT_FALSE(dragon->GetBool("out")) << "the dragon is back";
    if (portrait) {
        EXPECT_FALSE(director->Views()->Boards().IsBoardShown()) << "the pick is made on the castle";
        EXPECT_EQ(spiritButton->position(), besideCastle) << "the spirit's button back by the castle";
        EXPECT_EQ(avatarsOut(), 0);
        EXPECT_FALSE(ring.ReadyToSwipe()) << "the ring turns again";
        EXPECT_DOUBLE_EQ(ring.PositionOf(1), TavTurnOrderManager::RingPosition(2, 1));
    }

    call();
    auto* shrine = spirits.PanelInUse()->ShrinePaymentButton();
    ASSERT_NE(shrine, nullptr);
    app->Tap(shrine);
    app->Step(0.4);
    EXPECT_TRUE(shrine->parentItem()->property("selected").toBool()) << "the first tap chooses the shrine";
    app->Screenshot("shrine-payment-chosen");
    // Leaving the choice for a tile of the board takes the shrine's look away with it.
    director->Input().DeselectTile();
    EXPECT_FALSE(shrine->parentItem()->property("selected").toBool());
    app->Tap(shrine);
    app->Step(0.4);
    app->Tap(shrine);
    ASSERT_TRUE(app->StepUntil(
        [&] {
            return settled() && (live().IsPossible(Rules::CauseId::SpiritEffect) ||
                                 live().IsPossible(Rules::CauseId::SpiritStep));
        },
        10, "the spirit's step"));
    app->Step(1);
    EXPECT_TRUE(ring.IsSpiritMode());
    EXPECT_TRUE(dragon->GetBool("out"));
    if (portrait) {
        EXPECT_FALSE(director->Views()->Boards().IsBoardShown()) << "this spirit works on the castle";
        EXPECT_EQ(avatarsOut(), 0) << "the ring stands, every avatar in";
    }
    app->Screenshot("spirit-on-castle");
}

INSTANTIATE_TEST_SUITE_P(BoardModeSwipeTest, SpiritStripTest,
                         ::testing::Values(QSize{390, 844}, QSize{1024, 768}));

}  // namespace
}  // namespace Tav::Testing
