#include <gtest/gtest.h>

#include <optional>

#include "LocalMatch.h"
#include "MatchOnScreen.h"
#include "ai/AIManager.h"
#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Scheduler.h"
#include "widgets/NumberSprites.h"

namespace Tav::Testing {
namespace {

using Rules::ConsequenceId;

QQuickItem* Balloon(BoardView::TavTurnOrderManager& ring, int seat) {
    return Platform::FindItem(ring.Slot(seat), "notificationBalloon");
}

QString Source(QQuickItem* within, const char* name) {
    auto* image = within ? Platform::FindItem(within, name) : nullptr;
    return image ? image->property("source").toString() : QString();
}

// Each notice shows its balloon over the seat's name with what it tells, and goes again.
TEST(TurnOrderNoticeTest, NoticesShowTheirBalloonWithWhatTheyTellAndGo) {
    auto app = OpenMatchScene(13, 3);
    auto& ring = PreviewOf(*app).TurnOrder();
    struct Case {
        const char* what;
        std::function<void()> notify;
        int kind;
        const char* digitImage;
        QString digit;
    };
    const auto& font = BoardView::Atlas().Tables();
    const std::vector<Case> cases = {
        {"set of 12", [&] { ring.NotifySet(1, 12); }, 1, "consolidateBaloonDigit1",
         font.At("vpSpritesFont", 2)},
        {"shrine at level 5", [&] { ring.NotifyShrine(1, 5); }, 2, "shrineBaloonScore",
         font.At("vpSpritesFont", 3)},
        {"dragon token", [&] { ring.NotifyToken(1); }, 3, nullptr, {}},
    };
    for (const auto& c : cases) {
        c.notify();
        app->Step(0.4);
        auto* balloon = Balloon(ring, 1);
        ASSERT_NE(balloon, nullptr);
        EXPECT_TRUE(balloon->isVisible()) << c.what;
        EXPECT_EQ(ring.Slot(1)->property("balloonKind").toInt(), c.kind) << c.what;
        if (c.digitImage) {
            EXPECT_EQ(Source(ring.Slot(1), c.digitImage), BoardView::ArtUrl(c.digit)) << c.what;
        }
        EXPECT_FALSE(Balloon(ring, 0)->isVisible()) << "only the seat that moved tells of it";
        app->Step(1.4);
        EXPECT_FALSE(balloon->isVisible()) << c.what << " goes again";
    }
    ring.TriggerGameOver(2);
    app->Step(0.1);
    EXPECT_TRUE(Platform::FindItem(ring.Slot(2), "lastRoundMark")->isVisible()) << "the bell stays";
    app->Step(2);
    EXPECT_TRUE(Platform::FindItem(ring.Slot(2), "lastRoundMark")->isVisible());
}

// The notice of another seat's end of consolidation lasts by how many shrines crowned its sets;
// anything else ends at once.
TEST(TurnOrderNoticeTest, TheNoticeOfAConsolidationsEndLastsByItsShrines) {
    auto app = OpenMatchScene(13, 3);
    auto& ring = PreviewOf(*app).TurnOrder();
    auto& clock = app->Runtime().GetClock();
    struct Case {
        ConsequenceId id;
        std::vector<int> parameters;
        double seconds;
    };
    for (const auto& c : std::vector<Case>{{ConsequenceId::ConsolidationPhaseEnded, {0}, 1.3},
                                           {ConsequenceId::ConsolidationPhaseEnded, {1}, 2.3},
                                           {ConsequenceId::ConsolidationPhaseEnded, {2}, 3.3},
                                           {ConsequenceId::ConsolidationPhaseEnded, {}, 0},
                                           {ConsequenceId::ConsolidationPhaseEnded, {3}, 0},
                                           {ConsequenceId::SetConsolidated, {1}, 0}}) {
        Rules::GeneralConsequence consequence;
        consequence.consequenceId = c.id;
        consequence.playerId = 2;
        consequence.parameters = c.parameters;
        const double start = clock.Time();
        auto notice = app->Runtime().GetScheduler().Start(nullptr, ring.TriggerNotification(consequence));
        ASSERT_TRUE(app->RunToEnd(notice, 5));
        EXPECT_NEAR(clock.Time() - start, c.seconds, 0.05) << c.parameters.size();
        app->Step(0.5);
    }
}

// Another seat's end of consolidation, in portrait, holds the match only half a second before the
// tiles it did not place go, whichever notice it tells; a notice longer than that plays on, not
// cut short.
TEST(TurnOrderNoticeTest, AnotherSeatsEndOfConsolidationDoesNotWaitForItsNotice) {
    LocalMatch match;
    auto& app = *match.app;
    ASSERT_TRUE(match.StepUntilLocalTurn());
    // The person's turn played out on a copy of the rules: the computer is then the seat to move.
    auto rules = match.controller->Rulebook()->CopyRulebook();
    AI::AIManager computers;
    const std::vector<Rules::PlayerType> kinds{Rules::PlayerType::AI_EASY, Rules::PlayerType::AI_EASY};
    computers.Init(*rules, kinds, AI::AIConfig::Default());
    auto job = computers.BeginTurn(0);
    job->Run();
    for (auto cause : job->TakeResult()) {
        (void)rules->CauseManager().CauseValidator(cause);
    }
    ASSERT_EQ(rules->GetReadonlySnapshot().ActivePlayer(), 1);
    auto& ring = match.director->Views()->TurnOrder();
    auto& clock = app.Runtime().GetClock();
    // Half a second after the notice, then the waiting tiles go in a second.
    const double stated = 0.5 + 1.0;
    for (const auto& [kind, outlasts] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}}) {
        Rules::GeneralConsequence end;
        end.consequenceId = ConsequenceId::ConsolidationPhaseEnded;
        end.playerId = 1;
        end.parameters = {kind};
        end.linkedSnapshot = rules->CreateSnapshot();
        const double start = clock.Time();
        auto played = app.Runtime().GetScheduler().Start(nullptr, match.director->ApplyConsequence(end));
        ASSERT_TRUE(app.RunToEnd(played, 5));
        EXPECT_NEAR(clock.Time() - start, stated, 0.05) << kind;
        EXPECT_EQ(ring.Slot(1)->property("balloonShown").toDouble() > 0.5, outlasts) << kind;
        app.Step(3.5);
        EXPECT_EQ(ring.Slot(1)->property("balloonShown").toDouble(), 0) << kind;
    }
}

// A computer's set, played through the controller in portrait, is told on its ring slot over the
// castle with the set's points while its tiles turn.
TEST(TurnOrderNoticeTest, AComputersSetIsToldOnItsAvatar) {
    MatchOnScreen match(12, 2, {1080, 1920});
    auto& ring = match.director->Views()->TurnOrder();
    std::optional<Rules::GeneralConsequence> set;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played && !set && consequence.consequenceId == ConsequenceId::SetConsolidated) {
            set = consequence;
        }
    });
    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            if (match.controller->IsThinking()) {
                std::this_thread::sleep_for(kThinkingPause);
            }
            return set.has_value();
        },
        900, "a computer's set"));
    match.app->Step(0.4);
    auto* balloon = Balloon(ring, set->playerId);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(ring.Slot(set->playerId)->property("balloonKind").toInt(), 1);
    const auto digits = Widgets::NumberWithSprites(set->FirstParameter(), 2);
    EXPECT_EQ(Source(ring.Slot(set->playerId), "consolidateBaloonDigit1"),
              BoardView::ArtUrl(BoardView::Atlas().Tables().At("vpSpritesFont", digits.digits[1])));
    match.app->Screenshot("set-notice");
}

class LastRoundBellTest : public ::testing::TestWithParam<QSize> {};

// Through a whole computer match: each seat that passes once the last round has been triggered
// rings its bell (on its ring slot in portrait, on its panel in landscape) and keeps it to the end;
// no seat rings it before.
TEST_P(LastRoundBellTest, SeatsThatPassInTheLastRoundRingTheirBell) {
    MatchOnScreen match(12, 2, GetParam());
    auto& views = *match.director->Views();
    const auto bell = [&](int seat) {
        auto* holder =
            views.IsLandscape() ? views.Boards().Panel(seat)->Item() : views.TurnOrder().Slot(seat);
        return holder->property("lastRound").toBool();
    };
    std::vector<bool> passedLate(2, false);
    bool rangEarly = false;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played || consequence.consequenceId != ConsequenceId::TurnPassed) {
            return;
        }
        if (consequence.linkedSnapshot->LastRoundTriggered()) {
            passedLate[static_cast<std::size_t>(consequence.playerId)] = true;
        }
        for (int seat = 0; seat < 2; ++seat) {
            rangEarly = rangEarly || (bell(seat) && !passedLate[static_cast<std::size_t>(seat)]);
        }
    });
    ASSERT_TRUE(match.PlayToEnd(6000));
    EXPECT_FALSE(rangEarly);
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(bell(seat), passedLate[static_cast<std::size_t>(seat)]) << seat;
    }
    EXPECT_TRUE(passedLate[0] || passedLate[1]) << "the last round was played";
}

INSTANTIATE_TEST_SUITE_P(Orientations, LastRoundBellTest,
                         ::testing::Values(QSize(1080, 1920), QSize(1920, 1080)));

}  // namespace
}  // namespace Tav::Testing
