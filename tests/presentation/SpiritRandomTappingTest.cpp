/*
 * Plays whole seeded matches by drawing one random action per pass and sending it to the screen or
 * straight to the input, then compares the tiles shown with the rules' state. Each pass waits
 * until the input is armed, reads the live match and lets one roll pick a branch: stray tap,
 * calling the spirit, paying for it, a spirit step, or an ordinary turn action. Spirit steps are
 * gathered from the AI helper and the castle, filtered through the rules on a copy and matched to
 * a view before being tapped. A match must end within a step limit, and its pending consequences
 * must run out before the tiles are compared.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <thread>

#include "ControlledMatch.h"
#include "MatchOnScreen.h"
#include "SpiritTargets.h"
#include "ai/AIHelper.h"
#include "boardview/spirits/SpiritRules.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"
#include "rules/Powers.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::GeneralCause;
using Rules::SpiritType;

// The seat that every cause, payment and tile lookup here is made for.
constexpr int kPerson = 0;

// A person against computers in a match with a spirit and a dragon.
struct SpiritMatchOnScreen : ScreenMatch {
    SpiritMatchOnScreen(SpiritType spirit, Rules::DragonType dragon, int seats, QSize window) {
        auto game = SeatedGame(seats, Rules::PlayerType::Human);
        game.config.availableSpirit = static_cast<std::int32_t>(spirit);
        game.config.availableDragons = static_cast<std::int32_t>(dragon);
        Open(game, window);
    }

    bool Accepted(GeneralCause cause) const {
        // The validator runs on a copy of the rulebook, so asking about a cause leaves the live
        // match as it was.
        auto sandbox = controller->Rulebook()->CopyRulebook();
        return !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(cause));
    }

    // Needs a cause with at least one cell, since the lookup reads the first one unchecked. Null
    // means that no view stands for that cell.
    QQuickItem* Target(const GeneralCause& cause) const {
        return SpiritTarget(*director->Views(), Live(), kPerson, cause);
    }

    // Tiles on screen against the rules, on the castle and on every board.
    int Mismatches() const { return TileMismatches(*director->Views(), Live()); }
};

// A second tap confirms a choice; a button the first tap has hidden or removed gets none, and a
// view off screen (a board page not shown) none at all.
void TapTwice(AppHarness& app, QQuickItem* item) {
    // The first tap may destroy the item; the guarded pointer then turns null and the loop stops
    // instead of tapping freed memory.
    QPointer<QQuickItem> target(item);
    const auto onScreen = [&] {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        return QRectF(QPointF(0, 0), QSizeF(app.Window().size())).contains(centre);
    };
    // The null test must stay first, as the visibility and position checks use the item. All are
    // repeated before the second tap, and a null argument simply means no tap.
    for (int tap = 0; tap < 2 && target && target->isVisible() && onScreen(); ++tap) {
        app.Tap(target);
        app.StepFrames(2);
    }
}

// Taps at random through whole matches with a spirit: the spirit's button, card and payment, its
// steps on the castle, the board and the ghosts, the turn's buttons and empty table. Nothing may
// crash or stall, each match ends, and the screen then shows the rules' tiles.
TEST(SpiritRandomTappingTest, RandomTapsThroughMatchesWithSpiritsEndOnTheRulesState) {
    // An unset or unreadable variable reads as 0, which falls back to three matches.
    const int matches = qEnvironmentVariableIntValue("TAV_RANDOM_TAP_MATCHES") > 0
                            ? qEnvironmentVariableIntValue("TAV_RANDOM_TAP_MATCHES")
                            : 3;
    // Shifts the match numbers so one match can be replayed alone: offset 7 with one match gives
    // Faith, no dragon, three seats, a 1024 by 768 window and seed 2007.
    const int first = qEnvironmentVariableIntValue("TAV_RANDOM_TAP_OFFSET");
    const SpiritType spirits[] = {SpiritType::Strength,    SpiritType::Elegance, SpiritType::Wind,
                                  SpiritType::Destruction, SpiritType::Beauty,   SpiritType::Deception,
                                  SpiritType::Change,      SpiritType::Faith,    SpiritType::Deep,
                                  SpiritType::Cunning};
    int spiritTurns = 0;
    for (int m = first; m < first + matches; ++m) {
        const auto spirit = spirits[m % 10];
        SCOPED_TRACE(Rules::SpiritEnumExt::GetSpiritIndex(spirit));
        // Ten spirits is an even number, so a spirit keeps the same dragon, seats and window
        // however many matches run; only the seed differs.
        SpiritMatchOnScreen match(spirit, m % 2 == 0 ? Rules::DragonType::Fortitude : Rules::DragonType::None,
                                  2 + m % 2, m % 2 == 0 ? QSize(720, 1280) : QSize(1024, 768));
        auto& app = *match.app;
        app.Runtime().GetClock().SetTimeScale(4);
        QRandomGenerator random(static_cast<quint32>(2000 + m));
        int idle = 0;
        for (int step = 0; step < 8000 && !match.Live().IsOver(); ++step) {
            if (match.controller->IsThinking()) {
                // Gives the thinking real time; without it the loop could use up its 8000 steps
                // waiting.
                std::this_thread::sleep_for(kThinkingPause);
            }
            auto& input = match.director->Input();
            // Waiting for the input uses up a step but skips the idle count, so other players'
            // turns are not taken for a stall.
            if (!input.IsArmed()) {
                app.StepFrames(2);
                continue;
            }
            auto* views = match.director->Views();
            const auto& live = match.Live();
            const AI::AIHelper helper(*match.controller->Rulebook());
            // One roll from 0 to 11 serves the whole chain, so the order of the branches decides
            // what each value can still reach.
            const int roll = random.bounded(12);
            // Tells that a branch found something to try, not that the rules accepted it.
            bool moved = true;
            if (roll < 2) {
                app.TapAt(
                    QPointF(random.bounded(app.Window().width()), random.bounded(app.Window().height())));
                moved = false;
            } else if (roll < 4 && live.IsPossible(CauseId::ActivateSpirit) &&
                       !input.Modes().tileDiscarding) {
                // Call the spirit from its button and card.
                TapTwice(app, app.Find("spiritPopupButton"));
                // The card needs frames to open before it is looked up.
                app.StepFrames(3);
                if (auto* card = match.director->Spirits()->Popup(); card && card->IsOpen()) {
                    if (card->IsActivableShown()) {
                        app.Tap(static_cast<QQuickItem*>(card->SummonButton()));
                    } else {
                        app.Tap(static_cast<QQuickItem*>(card->CloseButtons().front()));
                    }
                }
            } else if (input.Modes().tileDiscarding) {
                // Pay with a tile, or with a shrine, or step back.
                const auto places = AI::AIHelper::GetPossibleSpiritDiscardIndices(live, kPerson);
                // Rolls 0 and 1 went to stray taps, so 2 to 5 cancel, 6 and 7 pay with a shrine
                // and 8 to 11 with a tile, or with a shrine if no tile can be given.
                if (roll < 6) {
                    TapTwice(app, app.Find("cancelDiscardButton"));
                } else if (roll < 8 || places.empty()) {
                    auto* panel = match.director->Spirits()->PanelInUse();
                    TapTwice(app, panel ? panel->ShrinePaymentButton() : nullptr);
                } else {
                    const auto place =
                        places[static_cast<std::size_t>(random.bounded(static_cast<int>(places.size())))];
                    auto* tile = views->Boards().TileAt(kPerson, place);
                    TapTwice(app, tile ? tile->Item() : nullptr);
                }
            } else if (BoardView::Spirits::IsUnderway(live) && roll < 10) {
                // Counts passes through this branch rather than turns; only whether it stays at
                // zero matters.
                ++spiritTurns;
                std::vector<GeneralCause> options = helper.GetSpiritStepCauses(live, kPerson);
                for (auto& cause : helper.GetSpiritEffectCauses(live, kPerson)) {
                    options.push_back(cause);
                }
                // Castle places are offered for both causes without asking which fits; the filter
                // below drops the refused ones.
                for (const auto id : {CauseId::SpiritStep, CauseId::SpiritEffect}) {
                    for (const auto& place : BoardView::Spirits::CastlePlacesInPlay(live)) {
                        options.push_back(GeneralCause::WithIndexes(kPerson, id, {0}, {place}));
                    }
                }
                // The empty test must come first, because the target lookup reads the first cell.
                std::erase_if(options, [&](const GeneralCause& cause) {
                    return cause.cellIndexes.empty() || !match.Accepted(cause) ||
                           match.Target(cause) == nullptr;
                });
                if (!options.empty()) {
                    const auto& cause =
                        options[static_cast<std::size_t>(random.bounded(static_cast<int>(options.size())))];
                    TapTwice(app, match.Target(cause));
                } else if (input.CanQuitConsolidation()) {
                    input.QuitConsolidation();
                } else {
                    for (const auto& [id, name] : {std::pair{CauseId::ShrinePickClosure, "shrineBg"},
                                                   {CauseId::DiscardPickClosure, "discardBg"}}) {
                        if (live.IsPossible(id) && views->Additionals()) {
                            auto* plaque = Platform::FindItem(views->Additionals()->Item(), name);
                            TapTwice(app, plaque
                                              ? Platform::FindChild<Platform::TapArea>(plaque, "slotButton")
                                              : nullptr);
                        }
                    }
                    // Counted as idle even if a plaque was tapped, so taps that lead nowhere still
                    // end in the stuck report.
                    moved = false;
                }
            } else if (input.CanPass() && roll < 11) {
                // Rolls up to 10 pass whenever they get here and passing is open, before ghosts or
                // tile picks are tried.
                input.Pass();
            } else if (input.CanQuitConsolidation() && roll == 11) {
                input.QuitConsolidation();
            } else if (!views->Boards().Ghosts().empty()) {
                const auto& ghosts = views->Boards().Ghosts();
                if (auto* ghost =
                        ghosts[static_cast<std::size_t>(random.bounded(static_cast<int>(ghosts.size())))]
                            .Get()) {
                    // Sent twice to choose and confirm, like two taps, but directly to the input.
                    input.SendGhost(ghost->index);
                    input.SendGhost(ghost->index);
                }
            } else if (live.IsPossible(CauseId::FirstTilePick) || live.IsPossible(CauseId::PairPickClosure)) {
                const auto free = live.CentralBoard().GetAllAvailableCells();
                const auto cell =
                    free[static_cast<std::size_t>(random.bounded(static_cast<int>(free.size())))].Index();
                // All four are sent without checking which of the two picks is open.
                input.SendIndexToCauseMaker(cell);
                input.SendIndexToCauseMaker(cell);
                input.SendIndexToCauseMaker(BoardView::TavInteractionManager::kDiscardPick);
                input.SendIndexToCauseMaker(BoardView::TavInteractionManager::kDiscardPick);
            } else if (input.CanPass()) {
                // Reached with roll 11 when nothing else was open, since lower rolls have already
                // passed above.
                input.Pass();
            } else {
                moved = false;
            }
            // Any move resets the count, so only 200 armed passes in a row without one, stray taps
            // included, count as stuck.
            idle = moved ? 0 : idle + 1;
            if (idle == 200) {
                ADD_FAILURE() << "stuck with " << live.GetPossibleCausesAsString();
                break;
            }
            app.StepFrames(3);
        }
        EXPECT_TRUE(match.Live().IsOver()) << "match " << m << " did not end";
        // The rules can be over while consequences are still queued for the screen, and comparing
        // tiles then would report false mismatches. A timeout ends the test here.
        ASSERT_TRUE(app.StepUntil(
            [&] {
                if (match.controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return match.Live().IsOver() && match.controller->PendingConsequences() == 0 &&
                       !match.controller->IsThinking();
            },
            60, "the match to end on screen"));
        EXPECT_EQ(match.Mismatches(), 0) << "match " << m;
    }
    // Keeps the test from succeeding without ever exercising a spirit; one such pass across all
    // matches is enough.
    EXPECT_GT(spiritTurns, 0) << "the taps called the person's spirit and reached its steps";
}

}  // namespace
}  // namespace Tav::Testing
