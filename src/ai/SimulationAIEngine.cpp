// The engine's entry: the candidate plans (with and without the spirit), the choice
// among them and the steal check, and the guarantee that what it returns is a legal
// end of the seat's turn.
#include "SimulationAIEngine.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Tav::AI {
namespace {

// Plans whose values differ by less than this are equally good.
constexpr float EqualValues = 0.001F;

}  // namespace

// The strategies are made from the helper, so the helper has to stay declared ahead of them in the
// class: members are built in declaration order. The random generator stays empty here and is
// first set by Prepare; until then FindBestSample settles ties without a draw.
SimulationAIEngine::SimulationAIEngine(int seat, const Rules::TavRules& rules, AIPersonality chosen,
                                       bool verbose)
    : myPlayerId(seat),
      evaluatingPlayerId(seat),
      log(rules.Logger(), verbose),
      helper(rules),
      personality(std::move(chosen)),
      sandbox(rules),
      dragonStrategy(MakeDragonStrategy(helper.CurrentDragonType())),
      spiritStrategy(MakeSpiritStrategy(helper.CurrentSpiritType())) {
    // Dragons are judged only when the match has one and the personality gives it a nonzero
    // weight; a weight of zero turns the judging off altogether.
    judgeDragons = helper.CurrentDragonType() != DragonType::None &&
                   personality.DragonWeight(helper.CurrentDragonType()).weight != 0.0F;
    rules.GetReadonlySnapshot().CopyTo(origin);
    if (log.InfoOn()) {
        log.Info("Chosen personality " + personality.name);
    }
}

// Takes the live state over as the origin from which every plan of this turn starts, so it has to
// run before ChooseCauses each turn; otherwise the search would plan from an older position.
void SimulationAIEngine::Prepare(const Rules::TavRules& live) {
    log = AILog(live.Logger(), log.Verbose());
    const auto& state = live.GetReadonlySnapshot();
    state.CopyTo(origin);
    // The live generator stands still after the deal; the turn index moves each turn's
    // draws on, so that a seed repeats its whole series.
    const int turn = std::max(state.TurnIndex(), 0);
    // With 40 iterations in the state and turn index 3, the private generator starts at iteration
    // 43. The live generator is only read, so planning never disturbs the match's own draws.
    if (state.Random()) {
        random.emplace(state.Random()->Seed(), state.Random()->Iterations() + turn);
    } else {
        // A state without a generator falls back on the configured seed, with the turn index alone
        // as the iteration count.
        random.emplace(state.MatchStateConfig().randomSeed, turn);
    }
}

// Works in one of two modes: a personality that accepts suboptimal strategies draws from a whole
// range below the best value, others only among near-equal values. A single winner consumes no
// draw, so the random series advances only on real choices.
int SimulationAIEngine::FindBestSample(const std::vector<float>& values) {
    if (values.empty()) {
        return -1;
    }
    std::vector<int> equallyGood;
    if (personality.evaluateSubOptimalStrategies) {
        // Everything within the range of the best, in order of value (ties keep the
        // order they were generated in).
        const float best = *std::max_element(values.begin(), values.end());
        std::vector<int> order(values.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<int>(i);
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return values[static_cast<std::size_t>(a)] > values[static_cast<std::size_t>(b)];
        });
        // With values 5, 4.8 and 3 and a range of 0.5, the threshold is 4.5, so indexes 0 and 1
        // stay in the draw and index 2 drops out.
        for (int i : order) {
            if (values[static_cast<std::size_t>(i)] >= best - personality.suboptimalStrategyRange) {
                equallyGood.push_back(i);
            }
        }
    } else {
        // A strictly higher value restarts the list, and one within EqualValues of the current
        // best joins it. Values 2, 3, 3, 1 give the list 0, then 1, then 1 and 2, and the last
        // value changes nothing.
        int current = 0;
        equallyGood.push_back(0);
        for (std::size_t i = 1; i < values.size(); ++i) {
            const float value = values[i];
            const float currentValue = values[static_cast<std::size_t>(current)];
            if (value > currentValue) {
                current = static_cast<int>(i);
                equallyGood.assign(1, current);
            } else if (std::abs(value - currentValue) < EqualValues) {
                equallyGood.push_back(static_cast<int>(i));
            }
        }
    }
    // Without a generator the front entry wins, which makes the result depend on the order of the
    // candidates alone.
    if (equallyGood.size() == 1 || !random) {
        return equallyGood.front();
    }
    return equallyGood[static_cast<std::size_t>(random->Next(static_cast<std::int32_t>(equallyGood.size())))];
}

// Swaps in a copy of the personality with these permissions granted, so that its own restrictions
// don't hide causes the rules would accept, and swaps it back before the trials. Each move is
// tried from the origin, so the result is a list of alternatives and not a sequence. The sandbox
// is overwritten by the trials.
std::vector<Move> SimulationAIEngine::LegalMoves() {
    AIPersonality permissive = personality;
    permissive.canPairPick = permissive.canPickShrines = permissive.canDiscard = true;
    permissive.canPlaceTiles = permissive.canPlaceShrines = permissive.canUseSpirits = true;
    std::swap(personality, permissive);
    std::vector<Move> candidates;
    ExtractPossibleMoves(origin, WithSpirits, candidates);
    std::swap(personality, permissive);
    std::vector<Move> legal;
    for (const auto& move : candidates) {
        if (Apply(origin, move)) {
            legal.push_back(move);
        }
    }
    return legal;
}

std::optional<Plan> SimulationAIEngine::ChooseMyBestSample(bool useSpirit) {
    return ChooseBestSample(origin, useSpirit, myPlayerId);
}

std::string SimulationAIEngine::PlanText(const Plan& plan, int seat) {
    std::string text = "Causes:\n";
    for (const auto& move : plan.moves) {
        text += move.ToCause(seat).ToCompactString() + "\n";
    }
    return text + "Value: " + AILog::Number(plan.value);
}

// Asks whether taking the opponent's likely first pick ourselves is worth a weaker plan. It plays
// our best plan, plans the next seat's answer, plans our turn again with that pick forced, and
// plans the next seat's turn after that. Whenever one of these steps gives nothing to compare, the
// original plan stands.
Plan SimulationAIEngine::EvaluateOpponentBlocking(const Plan& best) {
    if (!personality.evaluateOpponentBlocking) {
        return best;
    }
    TavMatchState after;
    origin.CopyTo(after);
    if (!Advance(after, best.moves) || after.IsOver()) {
        return best;
    }
    const bool verbose = personality.verboseStealing && log.On();
    if (verbose) {
        log.Line("Current best sample: " + PlanText(best, myPlayerId));
    }
    // The plan has been played out, so the active seat is whoever moves next; at a larger table
    // the later seats are not considered.
    const int opponent = after.ActivePlayer();
    lookaheadAllowed = false;
    auto answer = ChooseBestSample(after, false, opponent);
    lookaheadAllowed = true;
    if (!answer) {
        if (verbose) {
            log.Line("Opponent best sample is NULL (probably, end of the game)");
        }
        return best;
    }
    if (verbose) {
        log.Line("Estimated opponent action: " + PlanText(*answer, opponent));
    }
    const auto firstPick = std::find_if(answer->moves.begin(), answer->moves.end(),
                                        [](const Move& move) { return move.id == CauseId::FirstTilePick; });
    if (firstPick == answer->moves.end() || !firstPick->hasTarget) {
        return best;
    }
    // The forced pick holds for this one search and is cleared at once, or it would also bind the
    // opponent's second plan below.
    forcedPick = firstPick->target;
    auto steal = ChooseBestSample(origin, false, myPlayerId);
    forcedPick.reset();
    if (!steal || steal->moves.empty() || steal->moves.front().id != CauseId::FirstTilePick) {
        return best;
    }
    if (verbose) {
        log.Line("If we steal, we get: " + PlanText(*steal, myPlayerId));
    }
    TavMatchState afterSteal;
    origin.CopyTo(afterSteal);
    if (!Advance(afterSteal, steal->moves) || afterSteal.IsOver()) {
        return best;
    }
    const int secondOpponent = afterSteal.ActivePlayer();
    lookaheadAllowed = false;
    auto secondAnswer = ChooseBestSample(afterSteal, false, secondOpponent);
    lookaheadAllowed = true;
    // If our best is worth 10 and the steal 8.5, the sacrifice is 1.5; if the opponent falls from
    // 9 to 5, the loss is 4. An opponent left without a plan counts as zero, so the whole first
    // answer is lost.
    const float sacrifice = best.value - steal->value;
    const float loss = answer->value - (secondAnswer ? secondAnswer->value : 0.0F);
    evaluatingPlayerId = myPlayerId;
    if (verbose) {
        log.Line("And opponent gets: " +
                 (secondAnswer ? PlanText(*secondAnswer, secondOpponent) : std::string("NULL")));
        log.Line("By stealing, we sacrifice " + AILog::Number(sacrifice) + " value, while opponent loses " +
                 AILog::Number(loss));
    }
    // All three limits must hold. With a maximum sacrifice of 2, a minimum loss of 3 and a minimum
    // difference of 2, a sacrifice of 1.5 and a loss of 4 pass, since 4 is at least 3.5.
    if (sacrifice <= personality.maxValueWeMaySacrifice && loss >= personality.minValueWeMaySteal &&
        loss >= sacrifice + personality.minValueDifferenceForSteal) {
        if (log.On()) {
            // Written without the verbose switch: a steal is rare and worth seeing.
            log.Line("We chose to sacrifice " + AILog::Number(sacrifice) + " value, so that opponent loses " +
                     AILog::Number(loss));
        }
        return *steal;
    }
    return best;
}

std::vector<GeneralCause> SimulationAIEngine::ChooseCauses() {
    std::vector<Move> moves;
    std::ostringstream status;
    try {
        const bool spiritAllowed =
            personality.canUseSpirits && helper.CurrentSpiritType() != SpiritType::None;
        std::vector<Plan> candidates;
        auto addCandidate = [&](bool useSpirit) {
            if (auto plan = ChooseMyBestSample(useSpirit)) {
                candidates.push_back(std::move(*plan));
            }
        };
        // A spirit that acts at the start of the turn or on the picks makes the two plans diverge
        // early, so the single forked search below can't serve both.
        const bool spiritChangesPick =
            helper.SpiritUsedDuringPick() || helper.SpiritOverridesPicks() || helper.SpiritUsedAtStartTurn();
        if (personality.evaluateUsingSpiritOrNot && spiritAllowed && !spiritChangesPick) {
            // A spirit used only at the end of the turn changes nothing before it: one
            // search gives both plans.
            forkWithoutSpirit = true;
            forkedPlan.reset();
            addCandidate(true);
            forkWithoutSpirit = false;
            if (forkedPlan) {
                candidates.push_back(std::move(*forkedPlan));
                forkedPlan.reset();
            }
        } else if (personality.evaluateUsingSpiritOrNot) {
            addCandidate(false);
            if (spiritAllowed) {
                addCandidate(true);
            }
        } else {
            // A personality that doesn't weigh the two options gets one search, with the spirit
            // whenever it is allowed.
            addCandidate(spiritAllowed);
        }
        evaluatingPlayerId = myPlayerId;
        if (!candidates.empty()) {
            std::vector<float> values;
            for (const auto& candidate : candidates) {
                values.push_back(candidate.value);
            }
            Plan chosen = candidates[static_cast<std::size_t>(FindBestSample(values))];
            chosen = EvaluateOpponentBlocking(chosen);
            moves = chosen.moves;
            status << "plan of " << moves.size() << " causes, value " << chosen.value;
        } else {
            status << "no plan found; ending the turn";
        }
    } catch (const SearchCancelled&) {
        // Cancellation returns no causes at all, unlike the failure below, which still goes on to
        // end the turn.
        const std::lock_guard lock(statusMutex);
        statusText = "cancelled";
        return {};
    } catch (const std::exception& error) {
        moves.clear();
        status << "search failed (" << error.what() << "); ending the turn";
    }

    // Whatever was planned, keep the part the rules accept and end the turn legally.
    TavMatchState check;
    origin.CopyTo(check);
    std::vector<Move> accepted;
    for (const auto& move : moves) {
        // Later causes build on earlier ones, so the first refusal ends the replay: if the third
        // of five is refused, the first two are kept and the turn is finished from there.
        if (check.IsOver() || check.ActivePlayer() != myPlayerId || !Apply(check, move)) {
            break;
        }
        // Apply leaves its result in the sandbox, so it is copied back before the next cause is
        // tried.
        sandbox.State().CopyTo(check);
        accepted.push_back(move);
    }
    // A plan that already passed the turn has changed the active seat, and nothing is added to it.
    if (!check.IsOver() && check.ActivePlayer() == myPlayerId) {
        try {
            for (const auto& move : FinishTurn(check)) {
                accepted.push_back(move);
            }
        } catch (const std::exception& error) {
            status << "; could not finish the turn (" << error.what() << ")";
        }
    }
    {
        // The text is gathered locally and published under the lock in one step, because
        // StatusText may be reading it from another thread.
        const std::lock_guard lock(statusMutex);
        statusText = status.str();
    }
    std::vector<GeneralCause> causes;
    causes.reserve(accepted.size());
    for (const auto& move : accepted) {
        causes.push_back(move.ToCause(myPlayerId));
    }
    return causes;
}

}  // namespace Tav::AI
