/*
 * Plays matches through the real screen objects and compares what is drawn with the rules' state,
 * cell by cell and number by number. The parameterised test lets computer players finish a match
 * and checks from a callback after played consequences. The tap test drives seat 0 through three
 * turns, and the random test sends a seeded mix of stray and sensible input until the match is
 * over. The tests share the Mismatches count, and the last two use FreePair to find a legal pick.
 * Input may be sent only while the director's input is armed, so the tests step the app until it
 * is.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <thread>

#include "MatchOnScreen.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Preferences.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/Powers.h"

namespace Tav::Testing {
namespace {

// Panels whose score, dragon points or reserve shrines differ from the rules'.
int NumberMismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state) {
    // Returns a count instead of asserting, so a caller can expect 0 and add its own context to
    // the failure. One seat can add up to three.
    int mismatches = 0;
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        const auto& player = state.Player(seat);
        const auto* panel = views.Boards().Panel(seat);
        const int dragon = player.PlayerScoreRef().DragonScore();
        // The panel shows the score without the dragon's points, which have a number of their own.
        // With a player score of 12, of which 3 are the dragon's, the panel must read 9.
        mismatches += panel->ShownScore() != player.PlayerScore() - dragon ? 1 : 0;
        mismatches += panel->ShownShrines() != player.ShrinesQuantity() ? 1 : 0;
        // The dragon's number is compared only when the match has dragons. The whole `&&`
        // expression is the condition of the `?:`, so a match without dragons adds 0 here whatever
        // the panel says.
        mismatches +=
            state.MatchStateConfig().availableDragons != 0 && panel->ShownDragonScore() != dragon ? 1 : 0;
    }
    return mismatches;
}

// Tiles on screen that the rules do not have, or tiles the rules have that the screen lacks.
// Faces are compared when asked: a cause's consequences share the state after it, so a set lies
// face down in the rules before its own consequence turns it on screen.
int Mismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state, bool faces = true) {
    // Counts differences in both directions: a view without a rules tile and a rules tile without
    // a view each add 1, so the two can't cancel out.
    int mismatches = 0;
    auto& castle = views.Castle();
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                const bool holds = !state.CentralBoard().IsCellNull({x, y, z});
                mismatches += (castle.TileAt({x, y, z}) != nullptr) != holds ? 1 : 0;
            }
        }
    }
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 6; ++z) {
                    // The layout is asked about the column at level 0, whatever z is being
                    // visited. The check comes first so that IsCellNull is not called for a column
                    // outside the board; there `holds` is false, and a view found in such a place
                    // still counts.
                    const bool holds = Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) &&
                                       !state.Player(seat).IsCellNull({x, y, z});
                    auto* view = views.Boards().TileAt(seat, {x, y, z});
                    mismatches += (view != nullptr) != holds ? 1 : 0;
                    // Face and kind are compared only where both sides have a tile. A one-sided
                    // tile was already counted above and has nothing to compare with.
                    if (view && holds) {
                        // A finished set lies face down; a shrine is drawn as one.
                        const auto cell = *state.Player(seat).GetCellReadOnly({x, y, z});
                        const bool down = view->Item()->property("faceDown").toBool();
                        // `down` and IsUpside are opposites when screen and rules agree, so
                        // equality is the mismatch: a view lying face down (true) over an upside
                        // cell (true) adds 1. Shrines are left out, and so are all faces when the
                        // caller passes false.
                        mismatches += faces && !cell.IsShrine() && down == cell.IsUpside() ? 1 : 0;
                        // A view must carry a valid `seat` property exactly when its cell is a
                        // shrine. This is checked even when faces are not.
                        mismatches += cell.IsShrine() != view->Item()->property("seat").isValid() ? 1 : 0;
                    }
                }
            }
        }
    }
    return mismatches;
}

struct Table {
    int layoutId;
    int seats;
    QSize window;
    // Defaults to 0 so that entries without a dragon can leave it out; the dragon entries pass a
    // cast DragonType.
    int dragons = 0;
};

class WholeMatchTest : public ::testing::TestWithParam<Table> {};

TEST_P(WholeMatchTest, AComputerMatchPlaysToItsEndOnScreenAndTheScreenMatchesTheRules) {
    const auto table = GetParam();
    MatchOnScreen match(table.layoutId, table.seats, table.window, Rules::PlayerType::AI_EASY, table.dragons);
    // The clock runs at four times its normal rate, so a whole match fits into the limit given to
    // PlayToEnd.
    match.app->Runtime().GetClock().SetTimeScale(4);
    // After every consequence the tiles stand as the rules have them; by the end of each turn
    // every number has landed too.
    int turns = 0;
    // The watcher captures locals by reference and runs while PlayToEnd steps the app.
    // Consequences that were not played, or that have no linked snapshot, are passed over because
    // there is no drawn state to compare them with.
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played || !consequence.linkedSnapshot) {
            return;
        }
        const auto& shown = *consequence.linkedSnapshot;
        const bool turnEnds = consequence.consequenceId == Rules::ConsequenceId::TurnPassed;
        // `turnEnds` is passed as the `faces` argument: in mid-turn only the places and kinds of
        // tiles must agree, while at TurnPassed the faces must too. The snapshot linked to the
        // consequence is used, not the live state, which may already be further on.
        EXPECT_EQ(Mismatches(*match.director->Views(), shown, turnEnds), 0)
            << "after " << consequence.ToString();
        if (turnEnds) {
            ++turns;
            EXPECT_EQ(NumberMismatches(*match.director->Views(), shown), 0)
                << "after " << consequence.ToString();
        }
    });
    ASSERT_TRUE(match.PlayToEnd(900));
    // Guards against an empty success: if the watcher were not called, the expectations inside it
    // would never run and the test would pass without comparing anything.
    EXPECT_GT(turns, 10);
    // Two more seconds let movement left over from the last consequence settle before the live
    // state is compared, this time with faces.
    match.app->Step(2);
    const auto& state = match.controller->Rulebook()->GetReadonlySnapshot();
    EXPECT_EQ(Mismatches(*match.director->Views(), state), 0);
    EXPECT_GT(match.director->PlayedConsequences(), 20);
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        const auto& player = state.Player(seat);
        EXPECT_EQ(match.director->Views()->Boards().Panel(seat)->ShownScore(),
                  player.PlayerScore() - player.PlayerScoreRef().DragonScore());
    }
    match.app->Screenshot("end");
}

INSTANTIATE_TEST_SUITE_P(
    SeatsAndShapes, WholeMatchTest,
    ::testing::Values(Table{12, 2, {1080, 1920}}, Table{13, 3, {1920, 1080}}, Table{14, 4, {390, 844}},
                      Table{0, 4, {1024, 768}},
                      // The dragon's points of each turn, both orientations.
                      Table{12, 3, {720, 1280}, static_cast<int>(Rules::DragonType::Power)},
                      Table{13, 2, {1920, 1080}, static_cast<int>(Rules::DragonType::Majesty)}));

// A pair of free tiles on the castle's highest floor that the rules would take, first tap first.
std::optional<std::pair<Rules::CellIndex, Rules::CellIndex>> FreePair(const Rules::TavRules& rules) {
    const auto& state = rules.GetReadonlySnapshot();
    const auto free = state.CentralBoard().GetAllAvailableCells();
    for (const auto& a : free) {
        for (const auto& b : free) {
            // Skips a tile paired with itself and pairs of unequal value before the costlier
            // question to the rules. Both (a, b) and (b, a) are reached, since the order of the
            // picks is part of the answer.
            if (a.Index() == b.Index() || a.Value() != b.Value()) {
                continue;
            }
            // Each candidate pair gets a rulebook copy of its own. The second cause is put to the
            // same copy that received the first, so it is judged as the follow-up to that pick,
            // and a refused pair leaves nothing behind for the next one.
            auto sandbox = rules.CopyRulebook();
            auto first = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), Rules::CauseId::FirstTilePick,
                                                          {}, {a.Index()});
            if (Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(first))) {
                continue;
            }
            auto second = Rules::GeneralCause::WithIndexes(state.ActivePlayer(),
                                                           Rules::CauseId::PairPickClosure, {}, {b.Index()});
            if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(second))) {
                return std::pair{a.Index(), b.Index()};
            }
        }
    }
    return std::nullopt;
}

// A person plays whole turns by touch against a computer: two taps per pick, two per placement,
// then the pass button; after each of their turns the screen shows the rules' state.
TEST(HumanTurnTest, APersonPlaysTurnsByTapsInPortrait) {
    MatchOnScreen match(12, 2, {1080, 1920}, Rules::PlayerType::Human);
    auto& app = *match.app;
    auto& views = *match.director->Views();
    // The explicit return type matters: without it the lambda would return a copy of the state.
    // Calling it each time also reads the current snapshot, not one kept from before a move.
    const auto& live = [&]() -> const Rules::TavMatchState& {
        return match.controller->Rulebook()->GetReadonlySnapshot();
    };
    // Being the active seat is not enough. Input must be armed and the queue of consequences
    // empty, or a tap could fall into a move that is still playing.
    const auto myTurnArmed = [&] {
        return live().ActivePlayer() == 0 && match.director->Input().IsArmed() &&
               match.controller->PendingConsequences() == 0;
    };
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(app.StepUntil(
            [&] {
                // Sleeps in real time while a move is being worked out, so the stepping loop
                // doesn't run through its limit before the computer has answered.
                if (match.controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return myTurnArmed() && live().IsPossible(Rules::CauseId::FirstTilePick);
            },
            120, "the person's turn"));
        app.Step(0.6);
        const auto pair = FreePair(*match.controller->Rulebook());
        ASSERT_TRUE(pair.has_value());
        for (const auto cell : {pair->first, pair->second}) {
            // The view is looked up inside the loop, after the previous pick has played, so no
            // pointer is carried over from before that pick.
            auto* tile = views.Castle().TileAt(cell);
            ASSERT_NE(tile, nullptr);
            app.Tap(tile->Item());
            app.StepFrames(2);
            EXPECT_EQ(match.director->Input().LastClicked(), cell) << "a first tap selects";
            app.Step(0.5);
            app.Tap(tile->Item());
            // Checked with no step in between: sending the pick disarms the input within the tap
            // itself. The wait that follows needs this, because an input still armed would satisfy
            // it at once.
            ASSERT_FALSE(match.director->Input().IsArmed()) << "a second tap sends the pick";
            ASSERT_TRUE(app.StepUntil([&] { return myTurnArmed(); }, 10, "the pick to play"));
            if (cell == pair->first) {
                auto* partner = views.Castle().TileAt(pair->second);
                ASSERT_NE(partner, nullptr);
                EXPECT_TRUE(partner->IsHinted()) << "the tiles that close the pair are hinted";
            }
        }
        // One round for each of the two picked tiles. The ghosts are read again each time, since a
        // placement changes which cells are offered; the first tap selects a ghost and the second
        // places the tile.
        for (int placed = 0; placed < 2; ++placed) {
            ASSERT_TRUE(app.StepUntil([&] { return myTurnArmed() && !views.Boards().Ghosts().empty(); }, 10,
                                      "ghosts to place on"));
            app.Step(0.8);
            auto* ghost = views.Boards().Ghosts().front().Get();
            ASSERT_NE(ghost, nullptr);
            app.Tap(ghost->Item());
            app.Step(0.5);
            app.Tap(ghost->Item());
            ASSERT_TRUE(app.StepUntil([&] { return myTurnArmed(); }, 10, "the placement to play"));
        }
        if (turn == 0) {
            app.Screenshot("after-placing");
        }
        ASSERT_TRUE(app.StepUntil([&] { return myTurnArmed() && match.director->Input().CanPass(); }, 10,
                                  "the pass button"));
        app.Step(0.5);
        app.Tap(app.Find("passButton"));
        // The wait ends as soon as seat 0 is no longer active, and the comparison follows
        // directly, with faces included.
        ASSERT_TRUE(app.StepUntil([&] { return live().ActivePlayer() != 0; }, 5, "the turn to pass"));
        EXPECT_EQ(Mismatches(views, live()), 0);
    }
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

// Taps at random on whatever the match screen shows — castle tiles, ghosts, side slots, the
// buttons, empty table — through whole matches: nothing may crash or stall, and each match ends.
TEST(RandomTappingTest, RandomTapsNeverCrashOrStallAMatch) {
    // qEnvironmentVariableIntValue gives 0 for a variable that is unset or not a number, so those
    // cases, and negative counts, fall back to two matches. The offset below uses the same 0 as
    // its default.
    const int matches = qEnvironmentVariableIntValue("TAV_RANDOM_TAP_MATCHES") > 0
                            ? qEnvironmentVariableIntValue("TAV_RANDOM_TAP_MATCHES")
                            : 2;
    // A long run may be split over processes, each from its own first match.
    const int first = qEnvironmentVariableIntValue("TAV_RANDOM_TAP_OFFSET");
    for (int m = first; m < first + matches; ++m) {
        // Layout, seats and window follow from the match number: 0 gives layout 12 with two seats
        // in portrait, 1 gives layout 13 with three seats in landscape, 2 gives layout 12 with
        // four. The combinations repeat after six matches.
        MatchOnScreen match(m % 2 == 0 ? 12 : 13, 2 + m % 3, m % 2 == 0 ? QSize(720, 1280) : QSize(1024, 768),
                            Rules::PlayerType::Human);
        auto& app = *match.app;
        app.Runtime().GetClock().SetTimeScale(4);
        // The seed depends only on the match number, so match 3 draws from seed 1003 whether it
        // runs alone through the offset or after others.
        QRandomGenerator random(static_cast<quint32>(1000 + m));
        const auto& live = [&]() -> const Rules::TavMatchState& {
            return match.controller->Rulebook()->GetReadonlySnapshot();
        };
        int idle = 0;
        for (int step = 0; step < 6000 && !live().IsOver(); ++step) {
            if (match.controller->IsThinking()) {
                std::this_thread::sleep_for(kThinkingPause);
            }
            auto& input = match.director->Input();
            // Waiting for the input draws no random number and leaves `idle` alone, but it does
            // use up one of the 6000 steps.
            if (!input.IsArmed()) {
                app.StepFrames(2);
                continue;
            }
            // Mostly sensible taps, so matches progress; some anywhere on the table.
            const int roll = random.bounded(10);
            // The branches below are tried in order: rolls 0 to 2 tap anywhere, 3 to 5 pass if
            // allowed, 3 to 6 quit a consolidation if allowed. Otherwise the step falls through to
            // ghosts and picks; a roll of 4 with no pass on offer may still place a tile.
            const int idleBefore = idle;
            auto* views = match.director->Views();
            if (roll < 3) {
                const QPointF point(random.bounded(app.Window().width()),
                                    random.bounded(app.Window().height()));
                app.TapAt(point);
            } else if (roll < 6 && input.CanPass()) {
                input.Pass();
            } else if (roll < 7 && input.CanQuitConsolidation()) {
                input.QuitConsolidation();
            } else if (!views->Boards().Ghosts().empty()) {
                const auto& ghosts = views->Boards().Ghosts();
                if (auto* ghost =
                        ghosts[static_cast<std::size_t>(random.bounded(static_cast<int>(ghosts.size())))]
                            .Get()) {
                    // Sent twice because the first call selects and the second confirms, as two
                    // taps would.
                    input.SendGhost(ghost->index);
                    input.SendGhost(ghost->index);
                }
            } else if (const auto pair = FreePair(*match.controller->Rulebook());
                       pair && live().IsPossible(Rules::CauseId::FirstTilePick)) {
                // Only the first tile of the pair is sent. Once it is picked, FirstTilePick is no
                // longer possible, and a later step goes on to the branch below.
                input.SendIndexToCauseMaker(pair->first);
                input.SendIndexToCauseMaker(pair->first);
            } else if (live().IsPossible(Rules::CauseId::FirstTilePick) ||
                       live().IsPossible(Rules::CauseId::PairPickClosure)) {
                // A random free tile need not close the pair, so a discard of the pick is sent
                // after it. This lets the match go on from a pick with no partner.
                const auto free = live().CentralBoard().GetAllAvailableCells();
                const auto cell =
                    free[static_cast<std::size_t>(random.bounded(static_cast<int>(free.size())))].Index();
                input.SendIndexToCauseMaker(cell);
                input.SendIndexToCauseMaker(cell);
                input.SendIndexToCauseMaker(BoardView::TavInteractionManager::kDiscardPick);
                input.SendIndexToCauseMaker(BoardView::TavInteractionManager::kDiscardPick);
            } else {
                // Fifty idle steps without a move between them: the input offers nothing although
                // the match goes on.
                if (++idle == 50) {
                    ADD_FAILURE() << "stuck with " << live().GetPossibleCausesAsString() << " ghosts "
                                  << views->Boards().Ghosts().size();
                }
            }
            // A stray tap (roll below 3) proves nothing about what the input offers, so it neither
            // raises nor clears the count. With `idle` at 7, a roll of 8 that places a tile sets
            // it back to 0.
            if (roll >= 3 && idle == idleBefore && idle < 50) {
                idle = 0;  // a sensible move was offered and made
            }
            app.StepFrames(3);
        }
        EXPECT_TRUE(live().IsOver()) << "match " << m << " did not end; idle steps " << idle;
        // The rules can be over before the screen has played the last consequences, so the match
        // is played out before the two are compared.
        ASSERT_TRUE(match.PlayToEnd(60));
        EXPECT_EQ(Mismatches(*match.director->Views(), live()), 0) << "match " << m;
    }
}

}  // namespace
}  // namespace Tav::Testing
