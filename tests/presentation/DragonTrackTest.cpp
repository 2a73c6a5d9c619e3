#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "MatchOnScreen.h"
#include "boardview/boards/MatchArt.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/SplineMover.h"
#include "rules/MatchText.h"

namespace Tav::Testing {
namespace {

using Rules::ConsequenceId;

QString StateOf(Platform::Animator* animator) {
    return animator ? animator->CurrentState() : QStringLiteral("(none)");
}

QString DigitSource(QQuickItem* within, const QString& name) {
    auto* image = within ? Platform::FindItem(within, name) : nullptr;
    return image ? image->property("source").toString() : QString();
}

// Steps the match's own (scaled) time.
void StepScaled(AppHarness& app, double seconds) {
    auto& clock = app.Runtime().GetClock();
    const double until = clock.Time() + seconds;
    ASSERT_TRUE(app.StepUntil([&] { return clock.Time() >= until; }, seconds * 4 + 1, "the match's time"));
}

// A tap on the dragon itself, head or body, opens its card as its round button does.
TEST(DragonTrackTest, ATapOnTheDragonOpensItsCard) {
    for (const QSize window : {QSize(1080, 1920), QSize(1920, 1080)}) {
        MatchOnScreen match(13, 3, window, Rules::PlayerType::Human,
                            static_cast<int>(Rules::DragonType::Harmony));
        ASSERT_TRUE(
            match.app->StepUntil([&] { return match.director->Input().IsArmed(); }, 60, "the person's turn"));
        auto* card = match.director->Spirits()->DragonPopup();
        ASSERT_NE(card, nullptr);
        for (const char* part : {"dragonButton", "dragonBodyButton"}) {
            auto* button = match.director->Views()->TurnOrder().DragonObject()->findChild<QQuickItem*>(part);
            ASSERT_NE(button, nullptr) << part;
            match.app->Tap(button);
            match.app->StepFrames(3);
            EXPECT_TRUE(card->IsOpen()) << part;
            card->ClosePopup();
            match.app->StepFrames(3);
        }
    }
}

struct Watched {
    QSize window;
    bool loss;  // the turn whose dragon points fall, else the one whose points rise
};

// Two turns of Bruno (seat 1) with the Bravery dragon, three seats on castle 13, found once by
// computer play and kept as causes: the match before the turn, and the turn. The first turn
// earns two dragon points; the later one loses one.
struct DragonTurn {
    const char* before;
    const char* turn;
};
constexpr DragonTurn kGain{"0,0,0,5,3,2/0,1,0,7,5,1/0,8,0,2,4,0/0,8,0,3,4,0/0,256,0/",
                           "1,0,0,4,5,2/1,1,0,7,8,0/1,8,0,2,5,0/1,8,0,4,2,0/1,256,0/"};
constexpr DragonTurn kLoss{
    "0,0,0,5,3,2/0,1,0,7,5,1/0,8,0,2,4,0/0,8,0,3,4,0/0,256,0/1,0,0,4,5,2/1,1,0,7,8,0/1,8,0,2,5,0/"
    "1,8,0,4,2,0/1,256,0/2,0,0,7,4,2/2,1,0,9,5,0/2,8,0,2,5,0/2,8,0,4,2,0/2,256,0/0,0,0,6,4,2/"
    "0,1,0,2,4,2/0,8,0,4,1,0/0,8,0,1,2,0/0,256,0/1,0,0,5,4,2/1,1,0,1,1,0/1,8,0,1,4,0/1,8,0,3,1,0/"
    "1,256,0/2,0,0,4,4,2/2,2,0/2,8,0,3,4,0/2,256,0/0,0,0,5,5,2/0,2,0/0,8,0,5,2,0/0,256,0/"
    "1,0,0,3,4,2/1,2,0/1,8,0,2,2,0/1,256,0/2,0,0,4,3,2/2,2,0/2,8,0,2,2,0/2,256,0/0,0,0,7,3,1/"
    "0,1,0,0,5,0/0,8,0,0,3,0/0,8,0,2,1,0/0,256,0/",
    "1,0,0,8,4,1/1,1,0,2,8,0/1,8,0,0,2,0/1,8,0,2,4,0/1,256,0/"};

class DragonTrackTest : public ::testing::TestWithParam<Watched> {};

// The match opens before Bruno's turn and the turn's causes are sent; its dragon points are
// watched on screen: the head and body rear (or lunge), the head tells how many, the badge waits
// on the head, then flies to the seat 2 s later and is back on the head, hidden, 4 s after the
// start; a loss shows on the seat's pearl at once and the dragon strikes 2 s later.
TEST_P(DragonTrackTest, TheDragonsPointsOfATurnPlayOnItsTrackAtTheirTimes) {
    const QSize window = GetParam().window;
    const bool watchLoss = GetParam().loss;
    const bool landscape = window.width() > window.height();
    const auto& script = watchLoss ? kLoss : kGain;
    auto game = SeatedGame(3, Rules::PlayerType::Human);
    game.config.boardLayoutId = 13;
    game.config.availableDragons = static_cast<int>(Rules::DragonType::Bravery);
    for (auto& seat : game.playerInstanceList) {
        seat.playerType = Rules::PlayerType::Human;  // the turn is sent as causes, not planned
    }
    ScreenMatch match;
    match.OpenAt(game, Rules::MatchText::StringToCauses(script.before), window);
    auto& ring = match.director->Views()->TurnOrder();
    ASSERT_NE(ring.DragonObject(), nullptr) << "a match with a dragon shows its track";
    ASSERT_NE(ring.DragonHead().root.Get(), nullptr);
    ASSERT_NE(ring.DragonBody().animator.Get(), nullptr) << "the body answers with its own animator";
    EXPECT_TRUE(ring.DragonHead().vpImage->property("source").toString().contains("tint="))
        << "the head's pearl wears the dragon's colour";
    EXPECT_TRUE(ring.DragonObject()->property("pearlSource").toString().contains("tint="));
    // A spirit paid by a tile sends the dragon aside, and its end brings it back.
    auto* aside = Platform::FindChild<Platform::Animator>(ring.DragonObject(), "dragonAnimator");
    ring.SetSpiritMode(false, true);
    EXPECT_TRUE(aside->GetBool("out"));
    ring.SetSpiritMode(false, false);
    EXPECT_FALSE(aside->GetBool("out"));

    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            return match.Live().ActivePlayer() == 1 && match.director->Input().IsArmed() &&
                   match.controller->PendingConsequences() == 0;
        },
        30, "Bruno's turn"));
    const int before = match.Live().Player(1).PlayerScoreRef().DragonScore();
    std::optional<int> seat;
    int delta = 0;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played && consequence.consequenceId == ConsequenceId::TurnPassed && !seat) {
            seat = consequence.playerId;
            delta = consequence.linkedSnapshot->Player(*seat).PlayerScoreRef().DragonScore() - before;
            // Nothing earlier may stand on the head: the storyboard writes anew.
            Platform::FindItem(ring.DragonHead().root.Get(), "dragonVpDigit0")
                ->setProperty("source", QString());
        }
    });
    for (auto cause : Rules::MatchText::StringToCauses(script.turn)) {
        match.controller->EnqueueCause(cause);
    }
    ASSERT_TRUE(match.app->StepUntil(
        [&] { return seat && !DigitSource(ring.DragonHead().root.Get(), "dragonVpDigit0").isEmpty(); }, 30,
        "the turn's dragon points told on the head"));
    ASSERT_EQ(*seat, 1);
    ASSERT_TRUE(watchLoss ? delta < 0 : delta > 0) << delta;
    auto* headAnimator = ring.DragonHead().animator.Get();
    auto* badgeAnimator = ring.DragonSplineAnimator();
    const auto& font = BoardView::Atlas().Tables();
    EXPECT_EQ(DigitSource(ring.DragonHead().root.Get(), "dragonVpDigit0"),
              BoardView::ArtUrl(font.At("vpSpritesFont", std::abs(delta) % 10)))
        << "the head tells how many points, without a sign";
    match.app->Step(Platform::Clock::kFrameSeconds);
    if (delta > 0) {
        EXPECT_EQ(StateOf(headAnimator), "give");
        EXPECT_EQ(StateOf(ring.DragonBody().animator.Get()), "give");
        StepScaled(*match.app, 0.5);
        EXPECT_EQ(StateOf(badgeAnimator), "waiting") << "the badge waits on the head with the points";
        EXPECT_EQ(ring.DragonBadge()->parentItem(), ring.DragonHead().vpSlot.Get());
        StepScaled(*match.app, 2.0 - 0.5 + 0.6);  // shown 2 s
        EXPECT_EQ(StateOf(badgeAnimator), "flying") << "2 s after the start the badge leaves the head";
        EXPECT_GT(ring.DragonBadgeMover()->Position(), 0.05);
        EXPECT_LT(ring.DragonBadgeMover()->Position(), 0.95);
        match.app->Screenshot("dragon-gives");
        auto* marker = Platform::FindItem(ring.DragonObject(), "splinePointVictoryPoint");
        if (!marker) {
            marker = match.app->Find("matchScene")->findChild<QQuickItem*>("splinePointVictoryPoint");
        }
        ASSERT_NE(marker, nullptr);
        auto* destination = landscape ? match.director->Views()->Boards().Panel(*seat)->DragonCounter()
                                      : Platform::FindItem(ring.Slot(*seat), "victoryPointPosition");
        EXPECT_EQ(marker->parentItem(), destination) << "the badge flies to the seat that earned the points";
        StepScaled(*match.app, 2.0 - 0.6 + 0.1);  // flown and settled in 2 s more
        EXPECT_EQ(ring.DragonBadge()->parentItem(), ring.DragonHead().vpSlot.Get()) << "back on the head";
        EXPECT_DOUBLE_EQ(ring.DragonBadgeMover()->Position(), 0);
        StepScaled(*match.app, 0.4);
        EXPECT_FALSE(ring.DragonBadge()->isVisible());
    } else {
        EXPECT_EQ(StateOf(headAnimator), "idle") << "a loss is told before the dragon strikes";
        if (!landscape) {
            EXPECT_EQ(DigitSource(ring.Slot(*seat), "dragonVpScore0"),
                      BoardView::ArtUrl(font.At("vpSpritesFont", std::abs(delta) % 10)))
                << "the seat's pearl tells how many points it loses";
        }
        StepScaled(*match.app, 0.5);
        match.app->Screenshot("dragon-takes");
        StepScaled(*match.app, 2.0 - 0.5 + 0.1);
        EXPECT_EQ(StateOf(headAnimator), "take") << "the dragon strikes 2 s later";
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, DragonTrackTest,
                         ::testing::Values(Watched{{1080, 1920}, false}, Watched{{1920, 1080}, false},
                                           Watched{{390, 844}, false}, Watched{{1024, 768}, false},
                                           Watched{{1080, 1920}, true}, Watched{{1920, 1080}, true}));

}  // namespace
}  // namespace Tav::Testing
