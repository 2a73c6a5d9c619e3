#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "MatchOnScreen.h"
#include "boardview/boards/MatchArt.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/SplineMover.h"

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
    bool loss;  // the first turn whose dragon points fall, else the first whose points change
};

class DragonTrackTest : public ::testing::TestWithParam<Watched> {};

// Computers play with a dragon; the first turn whose dragon points change is watched on screen:
// the head and body rear (or lunge), the head tells how many, the badge waits on the head, then
// flies to the seat 2 s later and is back on the head, hidden, 4 s after the start; a loss shows
// on the seat's pearl at once and the dragon strikes 2 s later.
TEST_P(DragonTrackTest, TheDragonsPointsOfATurnPlayOnItsTrackAtTheirTimes) {
    const QSize window = GetParam().window;
    const bool watchLoss = GetParam().loss;
    const bool landscape = window.width() > window.height();
    MatchOnScreen match(13, 3, window, Rules::PlayerType::AI_EASY,
                        static_cast<int>(Rules::DragonType::Bravery));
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

    std::vector<int> atTurnStart(3, -1);
    std::optional<int> seat;
    int delta = 0;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        const auto& shown = *consequence.linkedSnapshot;
        const auto id = consequence.consequenceId;
        if (!played && id == ConsequenceId::TurnPassed && !seat) {
            const int passed = consequence.playerId;
            const int now = shown.Player(passed).PlayerScoreRef().DragonScore();
            const int before = atTurnStart[static_cast<std::size_t>(passed)];
            if (before >= 0 && (watchLoss ? now < before : now != before)) {
                seat = passed;
                delta = now - before;
                // An earlier turn's points may still stand on the head: the storyboard writes anew.
                Platform::FindItem(ring.DragonHead().root.Get(), "dragonVpDigit0")
                    ->setProperty("source", QString());
            }
        }
        if (played && (id == ConsequenceId::TurnPassed || id == ConsequenceId::Startgame)) {
            atTurnStart[static_cast<std::size_t>(shown.ActivePlayer())] =
                shown.Player(shown.ActivePlayer()).PlayerScoreRef().DragonScore();
        }
    });
    auto* headAnimator = ring.DragonHead().animator.Get();
    auto* badgeAnimator = ring.DragonSplineAnimator();
    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            if (match.controller->IsThinking()) {
                std::this_thread::sleep_for(kThinkingPause);
            }
            // The storyboard starts when the head is told the points (after the portrait's hold).
            return (seat && !DigitSource(ring.DragonHead().root.Get(), "dragonVpDigit0").isEmpty()) ||
                   match.controller->Rulebook()->GetReadonlySnapshot().IsOver();
        },
        1500, "a turn that changes the dragon's points"));
    if (!seat) {
        GTEST_SKIP() << "no turn changed the dragon's points";
    }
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
