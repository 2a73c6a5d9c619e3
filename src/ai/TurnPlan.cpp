// The plan of one turn, stage by stage: each stage starts where the previous ones left
// the working state, so a plan can start from any point of a turn (a resumed save, a
// seat taken over) and never goes past the turn pass.
#include <algorithm>

#include "SimulationAIEngine.h"

namespace Tav::AI {
namespace {

// Over and NotOurs stop CompleteTurn; each of the others leads to one step of the turn.
enum class Phase { Over, NotOurs, Spirit, Start, Closing, Placing, Consolidating, Ending };

bool MidSpirit(const TavMatchState& state) {
    return state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect);
}

// Several causes can be possible at once, so the order of the tests decides. Spirit comes before
// the ordinary phases because a power may leave their causes open beside its own steps, and Ending
// comes last, so a pass is considered only when nothing earlier applies.
Phase PhaseOf(const TavMatchState& state, int seat) {
    if (state.IsOver()) {
        return Phase::Over;
    }
    if (state.ActivePlayer() != seat) {
        return Phase::NotOurs;
    }
    if (MidSpirit(state)) {
        return Phase::Spirit;
    }
    if (state.IsPossible(CauseId::FirstTilePick) || state.IsPossible(CauseId::SummonTheDragon)) {
        return Phase::Start;
    }
    if (state.IsPossible(CauseId::PairPickClosure) || state.IsPossible(CauseId::DiscardPickClosure) ||
        state.IsPossible(CauseId::ShrinePickClosure)) {
        return Phase::Closing;
    }
    if (state.IsPossible(CauseId::TilePlaced)) {
        return Phase::Placing;
    }
    if (state.IsPossible(CauseId::QuitConsolidation) || state.IsPossible(CauseId::ShrinePlaced)) {
        return Phase::Consolidating;
    }
    if (state.IsPossible(CauseId::TurnPassed)) {
        return Phase::Ending;
    }
    // Also reached when the seat is active but none of the causes above is possible; CompleteTurn
    // then stops instead of looping.
    return Phase::NotOurs;
}

// Stages never need more than this many rounds of the phase loop in one turn.
constexpr int MaxStagesPerTurn = 24;
// Bounds FinishTurn, which could otherwise go on as long as legal causes keep turning up without a
// pass.
constexpr int MaxFinishingCauses = 64;

}  // namespace

// Searches one stage and commits its best path. The moves join the plan only after Advance has
// replayed them, so a failed stage adds none. The value is replaced, not summed: it is the last
// stage's score until ChooseBestSample sets the whole turn's.
bool SimulationAIEngine::RunStage(TavMatchState& working, Plan& plan, const Closure& closure, Scorer scorer,
                                  CauseParams params) {
    auto found = SearchStage(working, closure, scorer, params, 1);
    if (found.empty() || !Advance(working, found.front().moves)) {
        return false;
    }
    plan.moves.insert(plan.moves.end(), found.front().moves.begin(), found.front().moves.end());
    plan.value = found.front().value;
    return true;
}

// Handles a pick from its start or from a half-made one, such as after the forced first tile. With
// lookahead it keeps several picks and plays the turn out for each; otherwise the search's best is
// taken at once.
bool SimulationAIEngine::PickStage(TavMatchState& working, Plan& plan, bool useSpirit) {
    const int seat = evaluatingPlayerId;
    // The pick is done once the state has left all three of these phases, whatever comes next, so
    // a first tile without its closure is not yet a result.
    const Closure closed = [seat](const PathSummary&, const TavMatchState& end) {
        const Phase phase = PhaseOf(end, seat);
        return phase != Phase::Start && phase != Phase::Closing && phase != Phase::Spirit;
    };
    CauseParams params = NoSpirits;
    if (useSpirit && helper.SpiritUsedDuringPick()) {
        params = WithSpirits;
    } else if (useSpirit && helper.SpiritOverridesPicks()) {
        // Elegance may make the whole pick or only its pair; ordinary picks stay open.
        params = WithSpirits;
    }
    // Needs turnStart, since the trials are valued from the start of the turn and not from the
    // start of this stage.
    const bool lookahead = lookaheadAllowed && personality.pickLookaheadCount > 1 && turnStart != nullptr;
    const auto keep = lookahead ? static_cast<std::size_t>(personality.pickLookaheadCount) : std::size_t{1};
    auto picks = SearchStage(working, closed, &SimulationAIEngine::ScorePickResults, params, keep, false);
    // Spirit causes share the batch with ordinary ones and can fill it with paths that do not
    // close within the depth limit, so an empty result is tried again without them.
    if (picks.empty() && params.considerSpirits) {
        picks = SearchStage(working, closed, &SimulationAIEngine::ScorePickResults, NoSpirits, keep, false);
    }
    if (picks.empty()) {
        if (seat == myPlayerId) {
            log.Line("No pick sample could be found! Check AI parameters!");
        }
        return false;
    }
    if (!lookahead || picks.size() == 1) {
        if (!Advance(working, picks.front().moves)) {
            return false;
        }
        plan.moves.insert(plan.moves.end(), picks.front().moves.begin(), picks.front().moves.end());
        plan.value = picks.front().value;
        return true;
    }
    // Judge each of the best picks by the turn it leads to without the spirit (the
    // spirit's own search runs once, for the pick chosen).
    const TavMatchState& start = *turnStart;
    // A trial turn can reach PickStage again through CompleteTurn; with this off, it takes its
    // best pick directly and does not open trials of its own.
    lookaheadAllowed = false;
    TavMatchState trial;
    std::vector<float> values;
    std::vector<std::size_t> tried;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        working.CopyTo(trial);
        if (!Advance(trial, picks[i].moves)) {
            continue;
        }
        Plan rest;
        // The moves in rest are thrown away; only the state the trial ends in counts.
        if (!CompleteTurn(trial, rest, false)) {
            continue;
        }
        // Must be computed before the next trial, because CompleteTurn overwrites beforePass. The
        // pick's own score is added with a weight, so it can separate picks that lead to similar
        // turns.
        values.push_back(PlanValue(start, beforePass, trial) +
                         personality.pickLookaheadWeight * picks[i].value);
        // Maps positions in values back to picks, as failed trials leave gaps. If pick 1 of 0, 1
        // and 2 fails, tried is {0, 2}, and a best sample of 1 means pick 2.
        tried.push_back(i);
    }
    lookaheadAllowed = true;
    if (tried.empty()) {
        return false;
    }
    const auto& chosen = picks[tried[static_cast<std::size_t>(FindBestSample(values))]];
    if (!Advance(working, chosen.moves)) {
        return false;
    }
    plan.moves.insert(plan.moves.end(), chosen.moves.begin(), chosen.moves.end());
    plan.value = chosen.value;
    return true;
}

// A path closes only when every picked tile is placed and no spirit step is pending, so partly
// placed picks stay open and are searched further.
bool SimulationAIEngine::PlacementStage(TavMatchState& working, Plan& plan) {
    const Closure closed = [](const PathSummary&, const TavMatchState& end) {
        return end.pickedCells.empty() && !MidSpirit(end);
    };
    return RunStage(working, plan, closed, &SimulationAIEngine::ScorePlacementResults, NoSpirits);
}

// Searches the shrine placements together with the way out of the phase; a path that is still
// consolidating or inside a spirit's steps has no score yet.
bool SimulationAIEngine::ConsolidationStage(TavMatchState& working, Plan& plan, bool) {
    const int seat = evaluatingPlayerId;
    const Closure closed = [seat](const PathSummary&, const TavMatchState& end) {
        const Phase phase = PhaseOf(end, seat);
        return phase != Phase::Consolidating && phase != Phase::Spirit;
    };
    return RunStage(working, plan, closed, &SimulationAIEngine::ScoreShrinePlacementResults, NoSpirits);
}

bool SimulationAIEngine::SpiritStage(TavMatchState& working, Plan& plan) {
    // The payment first, judged by what it costs; then the power's own steps from there.
    if (!MidSpirit(working)) {
        // Closes on the payment itself, so each way of paying is scored before any step of the
        // power is looked at. A turn resumed in the middle of a power skips this part.
        const Closure paid = [](const PathSummary& path, const TavMatchState&) {
            return path.last == CauseId::ActivateSpirit;
        };
        if (!RunStage(working, plan, paid, &SimulationAIEngine::ScoreSpiritActivation, OnlySpirits)) {
            return false;
        }
    }
    // Some powers leave ordinary causes open beside their steps (a pick's closures, the
    // end of a consolidation), so those are candidates too.
    const Closure closed = [](const PathSummary&, const TavMatchState& end) { return !MidSpirit(end); };
    return RunStage(working, plan, closed, &SimulationAIEngine::ScoreSpiritResults, WithSpirits);
}

// Reads the phase afresh from working before every step, so a stage need not say what comes next.
// True means that the seat passed or the match is over; on false, plan may hold only part of a
// turn. The stages judge for evaluatingPlayerId, which must be set beforehand.
bool SimulationAIEngine::CompleteTurn(TavMatchState& working, Plan& plan, bool useSpirit) {
    const int seat = evaluatingPlayerId;
    bool spiritTried = false;
    bool forcedPickDone = false;
    for (int stage = 0; stage < MaxStagesPerTurn; ++stage) {
        CheckCancelled();
        // Allows one attempt per turn. The branches set spiritTried before they try, so after a
        // failed attempt the next round falls through to the ordinary step.
        const bool spiritOffered = useSpirit && !spiritTried && working.IsPossible(CauseId::ActivateSpirit);
        switch (PhaseOf(working, seat)) {
            case Phase::Over:
            case Phase::NotOurs:
                // Losing the turn counts as complete only if this plan made the pass; a state
                // where another seat is active from the outset gives false.
                return plan.Contains(CauseId::TurnPassed) || working.IsOver();
            case Phase::Spirit:
                if (!SpiritStage(working, plan)) {
                    return false;
                }
                break;
            case Phase::Start:
                if (spiritOffered && helper.SpiritUsedAtStartTurn()) {
                    spiritTried = true;
                    SpiritStage(working, plan);
                    break;
                }
                // Replaces only the first tile. The next round normally finds the Closing phase,
                // and PickStage searches the rest of the pick from there. A forced cell that the
                // rules refuse fails the whole plan.
                if (forcedPick && !forcedPickDone) {
                    forcedPickDone = true;
                    const Move pick{CauseId::FirstTilePick, 0, true, *forcedPick};
                    if (!Apply(working, pick)) {
                        return false;
                    }
                    // Copied out at once, since the next search reuses the sandbox.
                    sandbox.State().CopyTo(working);
                    plan.moves.push_back(pick);
                    break;
                }
                if (!PickStage(working, plan, useSpirit)) {
                    return false;
                }
                break;
            case Phase::Closing:
                if (!PickStage(working, plan, useSpirit)) {
                    return false;
                }
                break;
            case Phase::Placing:
                if (!PlacementStage(working, plan)) {
                    return false;
                }
                break;
            case Phase::Consolidating:
                if (personality.canPlaceShrines && working.IsPossible(CauseId::ShrinePlaced)) {
                    if (!ConsolidationStage(working, plan, useSpirit)) {
                        return false;
                    }
                } else {
                    // With no shrine to place, or none allowed by the personality, there is
                    // nothing to weigh, so the phase is left without a search.
                    const Move quit{CauseId::QuitConsolidation, 0, false, {}};
                    if (!Apply(working, quit)) {
                        return false;
                    }
                    sandbox.State().CopyTo(working);
                    plan.moves.push_back(quit);
                }
                break;
            case Phase::Ending:
                if (spiritOffered &&
                    (helper.SpiritUsedAfterConsolidation() || helper.SpiritUsedAfterLastShrine())) {
                    spiritTried = true;
                    // Keeps the plan that ends here without the spirit, for comparison with the
                    // one that uses it. It is made once, for the engine's own seat only, and
                    // before SpiritStage changes working and plan.
                    if (forkWithoutSpirit && seat == myPlayerId && !forkedPlan && turnStart != nullptr) {
                        forkedPlan = PassNow(working, plan);
                    }
                    SpiritStage(working, plan);
                    break;
                }
                // Keeps the board as the seat leaves it, because PlanValue scores the placement on
                // this state and the points on the one after the pass.
                working.CopyTo(beforePass);
                const Move pass{CauseId::TurnPassed, 0, false, {}};
                if (!Apply(working, pass)) {
                    return false;
                }
                sandbox.State().CopyTo(working);
                plan.moves.push_back(pass);
                return true;
        }
    }
    // Reached when the stage limit runs out before a pass.
    return false;
}

// Works on copies, so the caller can carry on with working and plan. The value comes from
// PlanValue, the same measure ChooseBestSample uses, which makes the two plans comparable. Needs
// turnStart to be set.
std::optional<Plan> SimulationAIEngine::PassNow(const TavMatchState& working, const Plan& plan) {
    TavMatchState before;
    working.CopyTo(before);
    const Move pass{CauseId::TurnPassed, 0, false, {}};
    if (!Apply(before, pass)) {
        return std::nullopt;
    }
    TavMatchState end;
    sandbox.State().CopyTo(end);
    Plan passed = plan;
    passed.moves.push_back(pass);
    passed.value = PlanValue(*turnStart, before, end);
    return passed;
}

// Adds up to three parts: the score change over the whole turn, the weighted board result up to
// the pass and the weighted reserve. A change of 3 and a board result of 4 at weight 0.5 give 5
// with the reserve weight at 0. A weight of 0 skips its scorer altogether.
float SimulationAIEngine::PlanValue(const TavMatchState& start, const TavMatchState& lastOfTurn,
                                    const TavMatchState& end) {
    const SimResult startResult = EvaluateResult(start);
    const SimResult boardResult = EvaluateResult(lastOfTurn);
    const SimResult endResult = EvaluateResult(end);
    const PathSummary none;
    const ScoreParams board{none, startResult, boardResult, start, lastOfTurn};
    const ScoreParams whole{none, startResult, endResult, start, end};
    float value = PlayerDeltaScore(whole);
    if (personality.planBoardWeight != 0.0F) {
        value += personality.planBoardWeight * ScorePlacementResults(board);
    }
    if (personality.planReserveWeight != 0.0F) {
        value += personality.planReserveWeight * RemainingReserveScore(whole);
    }
    return value;
}

std::optional<Plan> SimulationAIEngine::ChooseBestSample(const TavMatchState& state, bool useSpirit,
                                                         int seat) {
    evaluatingPlayerId = seat;
    TavMatchState working;
    state.CopyTo(working);
    // Gives PlanValue a state to read even if the match ends before a pass is made.
    working.CopyTo(beforePass);
    const TavMatchState* previousStart = turnStart;
    // Points at the caller's state only while the turn is planned; the earlier value is put back
    // before any return.
    turnStart = &state;
    Plan plan;
    const bool complete = CompleteTurn(working, plan, useSpirit);
    turnStart = previousStart;
    // An empty plan can still be complete, for example when the match is already over, but it
    // offers no move to play.
    if (!complete || plan.moves.empty()) {
        return std::nullopt;
    }
    plan.value = PlanValue(state, beforePass, working);
    return plan;
}

// Scores nothing: it takes the first move the rules accept, one cause at a time, until the seat
// has passed or nothing works. The list can therefore end without a pass.
std::vector<Move> SimulationAIEngine::FinishTurn(const TavMatchState& state) {
    // The order in which a stuck turn is ended: the quickest legal way out first.
    static constexpr std::array<CauseId, 12> Priority = {
        CauseId::TurnPassed,         CauseId::QuitConsolidation, CauseId::SpiritEffect,
        CauseId::DiscardPickClosure, CauseId::SummonTheDragon,   CauseId::TilePlaced,
        CauseId::FirstTilePick,      CauseId::ShrinePickClosure, CauseId::PairPickClosure,
        CauseId::SpiritStep,         CauseId::ShrinePlaced,      CauseId::ActivateSpirit};
    const int seat = state.ActivePlayer();
    std::vector<Move> finish;
    TavMatchState working;
    state.CopyTo(working);
    AIPersonality permissive = personality;
    permissive.canPairPick = permissive.canPickShrines = permissive.canDiscard = true;
    permissive.canPlaceTiles = permissive.canPlaceShrines = permissive.canUseSpirits = true;
    // Lifts the personality's limits so that ExtractMoves is not held back by them; a computer
    // barred from discarding could otherwise stay stuck. The real personality waits in permissive
    // until the second swap.
    std::swap(personality, permissive);
    std::vector<Move> moves;
    for (int step = 0; step < MaxFinishingCauses && !working.IsOver() && working.ActivePlayer() == seat;
         ++step) {
        bool moved = false;
        // Starts again from the top after each applied move, so a pass is taken as soon as it
        // becomes possible.
        for (CauseId id : Priority) {
            if (!working.IsPossible(id)) {
                continue;
            }
            moves.clear();
            ExtractMoves(working, id, moves);
            for (const auto& move : moves) {
                // IsPossible only says that the kind of cause is open; whether this move is legal
                // shows when it is applied.
                if (Apply(working, move)) {
                    sandbox.State().CopyTo(working);
                    finish.push_back(move);
                    moved = true;
                    break;
                }
            }
            if (moved) {
                break;
            }
        }
        // The order of the tests matters: finish can be empty when nothing moved, and back() is
        // then not reached.
        if (!moved || finish.back().id == CauseId::TurnPassed) {
            break;
        }
    }
    std::swap(personality, permissive);
    return finish;
}

}  // namespace Tav::AI
