// The stage search: every cause sequence the rules allow from a stage's start, breadth
// first and one cause more per round. Each candidate is one cause applied to its
// parent's cached end state, so a round costs one state copy and one rules call per
// candidate; closed candidates are scored at once and keep no state.
#include <algorithm>
#include <numeric>
#include <string>

#include "SimulationAIEngine.h"

namespace Tav::AI {

// The substitute bit keeps FirstTilePick visible: a 0 or-ed into containedKinds would leave no
// trace, and bit 12 lies above the other flags.
std::uint32_t PathSummary::KindBit(CauseId id) {
    const auto value = static_cast<std::uint32_t>(id);
    // FirstTilePick is 0; every other kind is a single flag below 2^11.
    return value == 0 ? 1U << 12U : value;
}

// Works on a copy, because sibling candidates extend the same parent summary.
PathSummary PathSummary::Then(CauseId id) const {
    PathSummary next = *this;
    next.containedKinds |= KindBit(id);
    ++next.length;
    if (id == CauseId::TilePlaced) {
        ++next.tilesPlaced;
    } else if (id == CauseId::SpiritStep) {
        ++next.spiritSteps;
    }
    next.last = id;
    return next;
}

GeneralCause Move::ToCause(int seat) const {
    GeneralCause cause;
    WriteTo(seat, cause);
    return cause;
}

// Clears as well as sets, since Apply fills the same scratch cause each time: without the clear, a
// move with no target would keep the previous move's cell.
void Move::WriteTo(int seat, GeneralCause& cause) const {
    cause.playerId = seat;
    cause.causeId = id;
    cause.parameters.assign(1, parameter);
    cause.hasIndexes = hasTarget;
    if (hasTarget) {
        cause.cellIndexes.assign(1, target);
    } else {
        cause.cellIndexes.clear();
    }
}

// Keeps just the first parameter and the first cell. A target needs both the flag and a non-empty
// list, so front() is not called on an empty vector; a missing parameter reads as 0.
Move Move::From(const GeneralCause& cause) {
    Move move;
    move.id = cause.causeId;
    move.parameter = cause.parameters.empty() ? 0 : cause.parameters.front();
    move.hasTarget = cause.hasIndexes && !cause.cellIndexes.empty();
    if (move.hasTarget) {
        move.target = cause.cellIndexes.front();
    }
    return move;
}

// Leaves the result in the sandbox, where the next Apply overwrites it, so callers that need the
// end state copy it out first. The cause is issued for whichever seat is active in the forced
// state.
bool SimulationAIEngine::Apply(const TavMatchState& from, const Move& move) {
    sandbox.ForceState(from);
    move.WriteTo(sandbox.State().ActivePlayer(), causeScratch);
    sandbox.SimulateCauseBatch({&causeScratch, 1}, consequenceScratch);
    return !Rules::ContainsInvalid(consequenceScratch);
}

// Stops at the first invalid move and returns false, but state is overwritten even then and no
// longer holds the start. An empty list succeeds and changes nothing.
bool SimulationAIEngine::Advance(TavMatchState& state, const std::vector<Move>& moves) {
    if (moves.empty()) {
        return true;
    }
    sandbox.ForceState(state);
    bool valid = true;
    for (const auto& move : moves) {
        if (!Apply(sandbox.State(), move)) {
            valid = false;
            break;
        }
    }
    sandbox.State().CopyTo(state);
    return valid;
}

// The resolver belongs to the sandbox's rulebook, so the points are recalculated only when state
// is the sandbox's own object; the test compares addresses, not contents.
void SimulationAIEngine::RefreshDragons(const TavMatchState& state) {
    if (judgeDragons && &state == &sandbox.State()) {
        sandbox.Rulebook().DragonResolver().CalculateDragons();
    }
}

// Walks the parent links up to the root mark -1, then reverses. With node 7 under 3 and 3 under 0,
// it collects 7, 3, 0 and returns the moves of 0, 3, 7.
std::vector<Move> SimulationAIEngine::PathOf(int node) const {
    std::vector<Move> path;
    for (int at = node; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
        path.push_back(nodes[static_cast<std::size_t>(at)].move);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Returns at most keep plans, the chosen one first, or none when no candidate met the closure. The
// plans hold copies of their moves, so they outlive nodes, which the next search clears.
std::vector<Plan> SimulationAIEngine::SearchStage(const TavMatchState& from, const Closure& closure,
                                                  Scorer scorer, CauseParams params, std::size_t keep,
                                                  bool boardsChange) {
    // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge
    // limit. With 0 no state is expanded and the result is empty.
    const auto batch = static_cast<std::size_t>(std::max(personality.simulationSampleMaxBatch, 0));
    // The deepest round still closes candidates but stores no open ones: a limit of 2 runs rounds
    // 0, 1 and 2, so the longest path has three causes.
    const int depthLimit = personality.recursiveSimulationMaxDepth;
    nodes.clear();
    stageStartBoard.reset();
    sandbox.ForceState(from);
    RefreshDragons(sandbox.State());
    const SimResult startResult = EvaluateResult(sandbox.State());

    if (openStates.empty()) {
        openStates.resize(1);
    }
    from.CopyTo(openStates[0]);
    // Parent -1 marks the stage's start, which has no node. The state buffers keep their size
    // between searches, so openCount, not size(), tells how many entries are valid.
    openNodes.assign(1, -1);
    std::size_t openCount = 1;
    std::vector<Candidate> closed;
    std::vector<Move> moves;
    const bool logRounds = personality.verboseSimulation && log.On();
    for (int depth = 0;; ++depth) {
        openCount = std::min(openCount, batch);
        if (logRounds) {
            log.Line("Simulating  " + std::to_string(openCount) + " samples at depth " +
                     std::to_string(depth) + (params.considerSpirits ? " CONSIDER SPIRIT" : "") +
                     (params.forceSpiritsOnly ? " ONLY" : ""));
        }
        std::size_t nextCount = 0;
        for (std::size_t i = 0; i < openCount; ++i) {
            const int parent = openNodes[i];
            // This reference stays valid through the inner loop because only nextStates grows
            // there. Apply forces it afresh for each move, so siblings do not see each other's
            // effects.
            const TavMatchState& parentState = openStates[i];
            const PathSummary base =
                parent < 0 ? PathSummary{} : nodes[static_cast<std::size_t>(parent)].summary;
            ExtractPossibleMoves(parentState, params, moves);
            for (const auto& move : moves) {
                CheckCancelled();
                if (!Apply(parentState, move)) {
                    continue;
                }
                const PathSummary summary = base.Then(move.id);
                const auto index = static_cast<int>(nodes.size());
                nodes.push_back(Node{parent, move, summary});
                auto& end = sandbox.State();
                if (closure(summary, end)) {
                    // A pick leaves the boards, and so the dragon points, as they were.
                    if (boardsChange) {
                        RefreshDragons(end);
                    }
                    const SimResult endResult = EvaluateResult(end);
                    const ScoreParams scoreParams{summary, startResult, endResult, from, end};
                    closed.push_back(Candidate{index, (this->*scorer)(scoreParams)});
                } else if (nextCount < batch && depth < depthLimit) {
                    // Open candidates are kept in the order they were generated, not by score;
                    // once the batch is full, later ones are dropped. Slots are reused and grow
                    // only when one is missing.
                    if (nextStates.size() <= nextCount) {
                        nextStates.resize(nextCount + 1);
                    }
                    if (nextNodes.size() <= nextCount) {
                        nextNodes.resize(nextCount + 1);
                    }
                    end.CopyTo(nextStates[nextCount]);
                    nextNodes[nextCount] = index;
                    ++nextCount;
                }
            }
        }
        if (depth >= depthLimit || nextCount == 0) {
            break;
        }
        // Swapping trades the buffers without copying a state; entries past nextCount are
        // leftovers from earlier rounds.
        std::swap(openStates, nextStates);
        std::swap(openNodes, nextNodes);
        openCount = nextCount;
    }

    std::vector<Plan> best;
    if (closed.empty() || keep == 0) {
        return best;
    }
    std::vector<float> values(closed.size());
    std::transform(closed.begin(), closed.end(), values.begin(), [](const Candidate& c) { return c.value; });
    const int chosen = FindBestSample(values);
    // The scorers keep no commentary of their own, so the best sample's text is empty.
    log.Info("BEST SAMPLE\n");
    best.push_back(Plan{PathOf(closed[static_cast<std::size_t>(chosen)].node),
                        values[static_cast<std::size_t>(chosen)]});
    if (keep > 1) {
        std::vector<std::size_t> order(closed.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
        // The chosen sample is skipped by index, as it is already in front. With values 3, 5, 5,
        // 1, index 1 chosen and keep 3, the plans are those of 1, 2 and 0; the stable sort keeps
        // ties in generation order.
        for (std::size_t i : order) {
            if (best.size() >= keep) {
                break;
            }
            if (static_cast<int>(i) != chosen && values[i] > Forbidden) {
                best.push_back(Plan{PathOf(closed[i].node), values[i]});
            }
        }
    }
    return best;
}

}  // namespace Tav::AI
