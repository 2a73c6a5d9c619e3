// The candidate causes of a state, in the order the search tries them: the state's
// possible kinds in their order, and for each kind every target the generator offers.
#include <stdexcept>

#include "SimulationAIEngine.h"

namespace Tav::AI {
namespace {

// The false marks a move without a target, so the default index after it must not be read as a
// place.
Move Plain(CauseId id, std::int32_t parameter = 0) {
    return Move{id, parameter, false, {}};
}
// Sets the target flag, which keeps a real target at the origin distinct from a move that has
// none.
Move At(CauseId id, CellIndex target, std::int32_t parameter = 0) {
    return Move{id, parameter, true, target};
}

// Scans everything gathered so far, not just moves of the current kind. The first occurrence keeps
// its position, so removing repeats does not disturb the search order.
void AddOnce(std::vector<Move>& out, const Move& move) {
    for (const auto& known : out) {
        if (known == move) {
            return;
        }
    }
    out.push_back(move);
}

}  // namespace

// Clears the list first, so a caller can reuse one buffer from state to state.
void SimulationAIEngine::ExtractPossibleMoves(const TavMatchState& state, CauseParams params,
                                              std::vector<Move>& out) const {
    out.clear();
    for (CauseId id : state.GetPossibleCauses()) {
        const bool spiritCause = IsSpiritCause(id);
        // The two switches filter opposite groups: without considerSpirits the spirit causes go,
        // and with forceSpiritsOnly all others go. Setting forceSpiritsOnly while considerSpirits
        // is off therefore leaves no moves.
        if ((spiritCause && !params.considerSpirits) || (!spiritCause && params.forceSpiritsOnly)) {
            continue;
        }
        ExtractMoves(state, id, out);
    }
}

// Appends to the list without clearing it, since the caller gathers several kinds into one. A kind
// the personality switches off adds nothing, even though the rules allow it. First picks,
// summoning, passing and quitting consolidation have no such switch.
void SimulationAIEngine::ExtractMoves(const TavMatchState& state, CauseId id, std::vector<Move>& out) const {
    const int seat = state.ActivePlayer();
    switch (id) {
        case CauseId::FirstTilePick:
            for (const auto& cell : helper.GetPossibleFirstPicks(state)) {
                out.push_back(At(id, cell.index));
            }
            break;
        case CauseId::PairPickClosure:
            // Each matching tile becomes its own move, so a pair pick with three candidates adds
            // three; with no match this kind adds none.
            if (personality.canPairPick) {
                for (const auto& cell : helper.GetPossiblePairPicks(state)) {
                    out.push_back(At(id, cell.index));
                }
            }
            break;
        case CauseId::ShrinePickClosure:
            if (personality.canPickShrines) {
                out.push_back(Plain(id));
            }
            break;
        case CauseId::DiscardPickClosure:
            if (personality.canDiscard) {
                out.push_back(Plain(id));
            }
            break;
        case CauseId::TilePlaced:
            if (personality.canPlaceTiles) {
                AIHelper::ForEachPossibleTilePlacement(
                    state, seat, [&](CellIndex place) { out.push_back(At(id, place)); });
            }
            break;
        case CauseId::ShrinePlaced:
            if (personality.canPlaceShrines) {
                // Only places above stacks consolidated just now are offered, so this kind can be
                // possible and still yield no move.
                for (const auto& place : AIHelper::GetPossibleShrinePlacements(state, seat)) {
                    out.push_back(At(id, place));
                }
            }
            break;
        case CauseId::SummonTheDragon:
        case CauseId::TurnPassed:
        case CauseId::QuitConsolidation:
            out.push_back(Plain(id));
            break;
        case CauseId::ActivateSpirit:
            if (personality.canUseSpirits) {
                // The form without a target comes first with parameter 0, then each face-up top
                // adds one with parameter 1 and its place. Two face-up tops thus give three moves.
                out.push_back(Plain(id, 0));
                // The rules take only face-up tiles in payment; the others are not tried.
                AIHelper::ForEachFaceUpCell(state, seat,
                                            [&](CellIndex place) { out.push_back(At(id, place, 1)); });
            }
            break;
        case CauseId::SpiritEffect:
            if (personality.canUseSpirits) {
                // Causes are converted to moves before the comparison, so two causes that convert
                // to equal moves are tried once.
                for (const auto& cause : helper.GetSpiritEffectCauses(state, seat)) {
                    AddOnce(out, Move::From(cause));
                }
            }
            break;
        case CauseId::SpiritStep:
            if (personality.canUseSpirits) {
                // Some powers offer a target once per reason; trying it once is enough.
                for (const auto& cause : helper.GetSpiritStepCauses(state, seat)) {
                    AddOnce(out, Move::From(cause));
                }
            }
            break;
        default:
            // An id without a case throws instead of being skipped, so a new kind that
            // GetPossibleCauses can return needs a case here.
            throw std::out_of_range("possible cause id");
    }
}

}  // namespace Tav::AI
