#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "LocalMatch.h"
#include "MatchOnScreen.h"
#include "platform/Animator.h"
#include "platform/Scheduler.h"
#include "rules/Powers.h"

namespace Tav::Testing {
namespace {

using Rules::ConsequenceId;

// The length of each storyboard as its storyboard gives it, in the match's scaled seconds: a set
// turns a tile every 0.07 s, lies turned 1 s and flies its points 0.5 s; a shrine taken is held
// 1.95 s; the discard slot shows 2 s and settles 1 s; a dragon token is shown 1.5 s; another seat's
// tile is given a second on its board; a pass in landscape, without a dragon to tell its points,
// turns the ring and announces the new turn in a second.
double StatedLength(const Rules::GeneralConsequence& consequence) {
    switch (consequence.consequenceId) {
        case ConsequenceId::SetConsolidated:
            return static_cast<double>(consequence.cellIndexes.size()) * 0.07 + 1.0 + 0.5;
        case ConsequenceId::CentralBoardShrinePicked:
            return 1.95;
        case ConsequenceId::CentralBoardDiscardPicked:
            return 2.0 + 1.0;
        case ConsequenceId::CentralBoardCountdownPicked:
            return 1.5;
        case ConsequenceId::PlayerBoardTilePlaced:
            return 1.0;
        case ConsequenceId::TurnPassed:
            return consequence.linkedSnapshot->MatchStateConfig().availableDragons == 0 ? 1.0 : -1;
        default:
            return -1;
    }
}

// Computer seats play in landscape: every storyboard lasts as long as it says, numbers wait for
// their points to land, and a board rebuilt in the middle of a set leaves the set's later steps
// nothing stale to reach.
TEST(DirectorSequenceTest, StoryboardsTakeTheirStatedTimeAndNumbersWaitForTheirLanding) {
    MatchOnScreen match(12, 2, {1920, 1080});
    auto& clock = match.app->Runtime().GetClock();
    const double frame = Platform::Clock::kFrameSeconds;
    std::map<ConsequenceId, int> timed;
    double started = 0;
    bool rebuilt = false;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        auto& views = *match.director->Views();
        const auto& shown = *consequence.linkedSnapshot;
        const int seat = consequence.playerId;
        if (!played) {
            started = clock.Time();
            if (consequence.consequenceId == ConsequenceId::SetConsolidated) {
                const auto& player = shown.Player(seat);
                EXPECT_NE(views.Boards().Panel(seat)->ShownScore(),
                          player.PlayerScore() - player.PlayerScoreRef().DragonScore())
                    << "a set's points are drawn when they land, not when it starts";
                if (!rebuilt) {
                    // Half-way through the wave the boards are rebuilt under the sequence.
                    rebuilt = true;
                    struct Rebuild {
                        static Platform::Routine After(double seconds,
                                                       QPointer<Presentation::TavGraphicManager> d,
                                                       std::shared_ptr<const Rules::TavMatchState> state) {
                            co_await Platform::Seconds(seconds);
                            if (d && d->Views()) {
                                d->Views()->Boards().Clear();
                                d->Views()->Boards().ApplyPlayerBoardGraphic(*state);
                            }
                        }
                    };
                    Platform::Scheduler::Current()->Start(
                        match.director, Rebuild::After(0.6, match.director, consequence.linkedSnapshot));
                }
            }
            return;
        }
        const double stated = StatedLength(consequence);
        const bool othersTile = consequence.consequenceId != ConsequenceId::PlayerBoardTilePlaced ||
                                !match.director->IsHumanSeat(shown.ActivePlayer());
        if (stated < 0 || !othersTile) {
            return;
        }
        const double length = clock.Time() - started;
        // Each wait ends on the frame that reaches it.
        const double slack = static_cast<double>(consequence.cellIndexes.size() + 4) * frame;
        EXPECT_GE(length, stated - frame) << consequence.ToString();
        EXPECT_LE(length, stated + slack) << consequence.ToString();
        ++timed[consequence.consequenceId];
    });
    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            if (match.controller->IsThinking()) {
                std::this_thread::sleep_for(kThinkingPause);
            }
            return timed[ConsequenceId::SetConsolidated] >= 2 &&
                   timed[ConsequenceId::PlayerBoardTilePlaced] >= 4;
        },
        900, "two sets and some placements"));
    EXPECT_TRUE(rebuilt);
}

// In portrait, a computer's pass holds the screen as it stood for four seconds while the boards
// change behind it; then the picture goes and the ring turns to the next seat. A panel the player
// has open above the table is not frozen into the picture: it stays live above it.
TEST(DirectorSequenceTest, AComputersPassInPortraitHoldsTheScreen) {
    MatchOnScreen match(12, 2, {1080, 1920});
    QQuickItem panel(match.app->Find("matchScene"));
    panel.setZ(1000);
    panel.setSize({400, 400});
    std::optional<double> passed;
    auto& clock = match.app->Runtime().GetClock();
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played && !passed && consequence.consequenceId == ConsequenceId::TurnPassed) {
            passed = clock.Time();
        }
    });
    const auto frozen = [&] {
        auto* freeze = match.app->Find("matchScene")->findChild<QQuickItem*>("screenFreeze");
        return freeze != nullptr && freeze->isVisible();
    };
    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            if (match.controller->IsThinking()) {
                std::this_thread::sleep_for(kThinkingPause);
            }
            return passed.has_value();
        },
        300, "a computer's pass"));
    match.app->Step(0.5);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_GT(panel.z(), match.app->Find("matchScene")->findChild<QQuickItem*>("screenFreeze")->z());
    match.app->Screenshot("held");
    match.app->Step(4.0 - 0.5 - 0.2);  // held 4 s
    EXPECT_TRUE(frozen());
    match.app->Step(0.4);
    EXPECT_FALSE(frozen());
}

// The castle takes the colour of the seat to move half a second into a consequence; a computer's
// pass in portrait recolours only after three seconds, under the held screen.
TEST(DirectorSequenceTest, TheCastleTakesTheNextSeatsColourAfterItsDelay) {
    for (const QSize window : {QSize(1920, 1080), QSize(1080, 1920)}) {
        SCOPED_TRACE(window.width() > window.height() ? "landscape" : "portrait");
        MatchOnScreen match(12, 2, window);
        const double delay = window.width() > window.height() ? 0.5 : 3.0;
        const auto colour = [&] {
            auto* castle = match.director->Views()->Castle().Castle();
            auto* animator =
                castle ? castle->findChild<Platform::Animator*>("backgroundColorAnimator") : nullptr;
            return animator ? animator->GetInt(QStringLiteral("activePlayer")) : -2;
        };
        std::vector<int> seen;
        int next = -1;
        match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
            if (played || next >= 0 || consequence.consequenceId != ConsequenceId::TurnPassed) {
                return;
            }
            next = consequence.linkedSnapshot->ActivePlayer();
            struct Probe {
                static Platform::Routine At(double seconds, std::function<int()> read,
                                            std::vector<int>& into) {
                    into.push_back(read());
                    co_await Platform::Seconds(seconds - Platform::Clock::kFrameSeconds);
                    into.push_back(read());
                    co_await Platform::Seconds(3 * Platform::Clock::kFrameSeconds);
                    into.push_back(read());
                }
            };
            Platform::Scheduler::Current()->Start(match.director, Probe::At(delay, colour, seen));
        });
        ASSERT_TRUE(match.app->StepUntil(
            [&] {
                if (match.controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return seen.size() == 3;
            },
            300, "a computer's pass and its delay"));
        EXPECT_NE(seen[0], next) << "the seat that passed keeps its colour at first";
        EXPECT_NE(seen[1], next) << "not before the delay";
        EXPECT_EQ(seen[2], next);
    }
}

// The side lit for the person to move is the one the next tap belongs on: the castle for both
// tiles of the pair, then the seat's own panel while the pair waits to be placed.
TEST(DirectorSequenceTest, TheCastleStaysLitUntilThePairIsTakenThenTheSeatsPanel) {
    for (const QSize window : {QSize(1920, 1080), QSize(1080, 1920)}) {
        SCOPED_TRACE(window.width() > window.height() ? "landscape" : "portrait");
        LocalMatch match(window);
        ASSERT_TRUE(match.StepUntilLocalTurn());
        std::optional<Rules::GeneralCause> first;
        std::optional<Rules::GeneralCause> second;
        const auto free = match.Live().CentralBoard().GetAllAvailableCells();
        for (std::size_t a = 0; a < free.size() && !second; ++a) {
            for (std::size_t b = 0; b < free.size() && !second; ++b) {
                if (a == b || free[a].Value() != free[b].Value()) {
                    continue;
                }
                auto sandbox = match.controller->Rulebook()->CopyRulebook();
                first =
                    Rules::GeneralCause::WithIndexes(0, Rules::CauseId::FirstTilePick, {}, {free[a].Index()});
                auto pair = Rules::GeneralCause::WithIndexes(0, Rules::CauseId::PairPickClosure, {},
                                                             {free[b].Index()});
                if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(*first)) &&
                    !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(pair))) {
                    second = pair;
                }
            }
        }
        ASSERT_TRUE(second.has_value());
        const auto castleColour = [&] {
            auto* castle = match.director->Views()->Castle().Castle();
            auto* animator =
                castle ? castle->findChild<Platform::Animator*>("backgroundColorAnimator") : nullptr;
            return animator ? animator->GetInt(QStringLiteral("activePlayer")) : -2;
        };
        const auto panelColour = [&] {
            return match.director->Views()->Boards().Panel(0)->PersonalColorAnimator()->GetInt(
                QStringLiteral("activePlayer"));
        };
        int picked = 0;
        match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
            picked += played && consequence.consequenceId == ConsequenceId::CentralBoardTilePicked ? 1 : 0;
        });
        const auto play = [&](const Rules::GeneralCause& cause) {
            const int before = picked;
            match.controller->EnqueueCause(cause);
            ASSERT_TRUE(match.app->StepUntil([&] { return picked > before; }, 10, "the pick played"));
            match.app->Step(0.5 + 0.1);  // the colour follows after half a second
        };
        play(*first);
        ASSERT_TRUE(match.Live().IsPossible(Rules::CauseId::PairPickClosure));
        EXPECT_EQ(castleColour(), 0) << "the pair tile is taken on the castle";
        EXPECT_EQ(panelColour(), -1);
        match.app->Screenshot(window.width() > window.height() ? "first-pick-landscape"
                                                               : "first-pick-portrait");
        play(*second);
        ASSERT_TRUE(match.Live().IsPossible(Rules::CauseId::TilePlaced));
        EXPECT_EQ(castleColour(), -1);
        EXPECT_EQ(panelColour(), 0) << "the pair is placed on the seat's own board";
    }
}

// While a person may take a first tile, the free top floor shakes at once and every five seconds,
// the floors below never; taking the tile ends it.
TEST(DirectorSequenceTest, TheTopFloorShakesWhileAPersonMayTakeAFirstTile) {
    LocalMatch match;
    ASSERT_TRUE(match.StepUntilLocalTurn());
    auto& castle = match.director->Views()->Castle();
    std::map<int, int> shakes;  // by floor
    for (const auto& cell : match.Live().CentralBoard().GetAllCellReadOnly()) {
        auto* tile = castle.TileAt(cell.Index());
        if (auto* animator = tile ? tile->GetAnimator() : nullptr) {
            QObject::connect(animator, &Platform::Animator::stateChanged,
                             [&shakes, z = cell.Index().z](const QString& state) {
                                 if (state == QLatin1String("shake")) {
                                     ++shakes[z];
                                 }
                             });
        }
    }
    const auto tiles = [&](int z) {
        int n = 0;
        for (const auto& cell : match.Live().CentralBoard().GetAllCellReadOnly()) {
            n += cell.Index().z == z ? 1 : 0;
        }
        return n;
    };
    const int top = tiles(2);
    ASSERT_GT(top, 0);
    struct Wait {
        static Platform::Routine For(double seconds, bool& done) {
            co_await Platform::Seconds(seconds);
            done = true;
        }
    };
    bool waited = false;
    Platform::Scheduler::Current()->Start(match.director, Wait::For(2 * 5.0 + 0.5, waited));
    ASSERT_TRUE(match.app->StepUntil([&] { return waited; }, 60, "two glows"));
    EXPECT_EQ(shakes[2], 2 * top) << "every free top tile, every five seconds";
    EXPECT_EQ(shakes[1] + shakes[0], 0);
    // The first pick: the shaking stops with it.
    for (const auto& cell : match.Live().CentralBoard().GetAllCellReadOnly()) {
        if (cell.Index().z == 2 && match.Live().PickedList().empty()) {
            match.Input().SendIndexToCauseMaker(cell.Index());
            match.Input().SendIndexToCauseMaker(cell.Index());
        }
    }
    ASSERT_EQ(match.Live().PickedList().size(), 1U);
    shakes.clear();
    waited = false;
    Platform::Scheduler::Current()->Start(match.director, Wait::For(2 * 5.0, waited));
    ASSERT_TRUE(match.app->StepUntil([&] { return waited; }, 60, "time after the pick"));
    EXPECT_EQ(shakes[2], 0);
}

class SetOnScreenTest : public ::testing::TestWithParam<QSize> {};

// A computer's set, watched as it plays: the tiles turn in a wave, the points fly as a coin to
// the seat's number, and the number changes once the coin has landed.
TEST_P(SetOnScreenTest, ASetTurnsInAWaveAndItsPointsFlyToTheScore) {
    MatchOnScreen match(12, 2, GetParam());
    std::optional<Rules::GeneralConsequence> set;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played && !set && consequence.consequenceId == ConsequenceId::SetConsolidated &&
            consequence.cellIndexes.size() >= 3) {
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
        900, "a set of three or more"));
    auto& views = *match.director->Views();
    const int seat = set->playerId;
    if (!views.IsLandscape()) {
        // Paged to the seat's board, as a player following the computer would.
        views.Boards().GoToPlayerCastle(true, seat);
    }
    match.app->Step(0.1);
    const auto turned = [&] {
        int down = 0;
        for (const auto& cell : set->cellIndexes) {
            down += views.Boards().TileAt(seat, cell)->Item()->property("faceDown").toBool() ? 1 : 0;
        }
        return down;
    };
    const int early = turned();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, static_cast<int>(set->cellIndexes.size())) << "the tiles turn one after another";
    match.app->Screenshot("set-turning");
    const auto& player = set->linkedSnapshot->Player(seat);
    const int score = player.PlayerScore() - player.PlayerScoreRef().DragonScore();
    auto* layer = views.Boards().FlightLayer();
    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            for (auto* item : layer->childItems()) {
                if (item->objectName() == "pointToken") {
                    return true;
                }
            }
            return false;
        },
        3, "the set's points in the air"));
    match.app->Step(0.2);
    EXPECT_EQ(turned(), static_cast<int>(set->cellIndexes.size()));
    EXPECT_NE(views.Boards().Panel(seat)->ShownScore(), score) << "not yet landed";
    match.app->Screenshot("points-flying");
    match.app->Step(0.6);
    // Landed; a shrine placed right after may already have added its points too.
    EXPECT_GE(views.Boards().Panel(seat)->ShownScore(), score);
}

struct Flight {
    Rules::CauseId closure;
    ConsequenceId kind;
    double after;  // seconds from the storyboard's start to a moment the flier is in the air: the
                   // discard's point and the shrine leave after 1.55 s
    const char* picture;
};

// Picks that earn something send it flying: the discard's point, the shrine to the reserve. The
// person's first pick and its closure on a side slot are sent as causes, so both always play.
TEST_P(SetOnScreenTest, PicksSendTheirPointsAndShrinesFlying) {
    for (const auto& flight : {Flight{Rules::CauseId::DiscardPickClosure,
                                      ConsequenceId::CentralBoardDiscardPicked, 1.55 + 0.2, "discard-point"},
                               Flight{Rules::CauseId::ShrinePickClosure,
                                      ConsequenceId::CentralBoardShrinePicked, 1.55 + 0.2, "shrine-taken"}}) {
        SCOPED_TRACE(flight.picture);
        LocalMatch match(GetParam());
        ASSERT_TRUE(match.StepUntilLocalTurn());
        match.app->Runtime().GetClock().SetTimeScale(2);
        const auto accepted = [&](Rules::GeneralCause cause) {
            auto sandbox = match.controller->Rulebook()->CopyRulebook();
            return !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(cause));
        };
        std::optional<Rules::GeneralCause> first;
        for (const auto& cell : match.Live().CentralBoard().GetAllAvailableCells()) {
            auto pick =
                Rules::GeneralCause::WithIndexes(0, Rules::CauseId::FirstTilePick, {}, {cell.Index()});
            if (!first && accepted(pick)) {
                first = pick;
            }
        }
        ASSERT_TRUE(first.has_value());
        bool picked = false;
        bool seen = false;
        match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
            picked = picked || (played && consequence.consequenceId == ConsequenceId::CentralBoardTilePicked);
            seen = seen || (!played && consequence.consequenceId == flight.kind);
        });
        match.controller->EnqueueCause(*first);
        ASSERT_TRUE(match.app->StepUntil([&] { return picked; }, 10, "the first pick played"));
        const auto closure = Rules::GeneralCause::Plain(0, flight.closure, {0});
        ASSERT_TRUE(accepted(closure)) << "the side slot closes the pick";
        match.controller->EnqueueCause(closure);
        ASSERT_TRUE(match.app->StepUntil([&] { return seen; }, 10, "the closure to play"));
        // Stepped in the match's time: the clock runs twice as fast as the stated waits.
        match.app->Step(flight.after / 2);
        int fliers = 0;
        for (auto* item : match.director->Views()->Boards().FlightLayer()->childItems()) {
            fliers += item->isVisible() ? 1 : 0;
        }
        EXPECT_GT(fliers, 0);
        match.app->Screenshot(flight.picture);
        match.director->WatchConsequences({});
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, SetOnScreenTest,
                         ::testing::Values(QSize(1080, 1920), QSize(1920, 1080), QSize(390, 844),
                                           QSize(1024, 768)));

}  // namespace
}  // namespace Tav::Testing
