/*
 * Drives a set-making power from the availability test through its steps. The test finds candidate
 * sets and the tiles that may pay; activation then opens the step sequence, and `spiritStepsDone`
 * decides whether a cause goes to the set step or the shrine step. The candidate lists are
 * members, so the test changes the power even though it only answers a question.
 */
#include "DisjointSetPower.h"

#include "../TavRules.h"
#include "SpiritOfBeauty.h"
#include "SpiritOfCunning.h"

namespace Tav::Rules {

template <typename Power>
bool DisjointSetPower<Power>::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const auto& player = state.Player(state.activePlayer);
    // This early exit leaves the candidate lists as the last search left them.
    if (!SpiritFrame::MayUse(player, boardStatus) || state.PlacementPending()) {
        return false;
    }
    const CellGrid grid = SetCandidates::FaceUpTops(player);
    SetCandidates::SeenPlaces seen;
    // Must run before the decision, which reads both the sets it stores in `consolidable` and the
    // places it records in `seen`.
    FindCandidates(grid, seen);
    return SetCandidates::DecideDisjoint(*this, player, grid, consolidable, seen.Order(), &Power::HasSet);
}

template <typename Power>
void DisjointSetPower<Power>::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    if (!SpiritFrame::Activate(*this, rules, cause, list, true)) {
        return;
    }
    spiritStepsDone = AwaitingSet;
    if constexpr (Power::SearchesAgainAfterPayment) {
        // The payment may have discarded a tile of a candidate: list the sets as the board is now.
        SetCandidates::SeenPlaces seen;
        // `seen` is only needed by the search here; the list of tiles that may pay is not rebuilt.
        FindCandidates(SetCandidates::FaceUpTops(rules.State().Player(cause.playerId)), seen);
    }
}

template <typename Power>
bool DisjointSetPower<Power>::ResolveSpiritStep(TavRules& rules, const GeneralCause& cause,
                                                ConsequenceList& list) {
    auto& power = static_cast<Power&>(*this);
    switch (spiritStepsDone) {
        case AwaitingSet:
            return power.ResolveSetStep(rules, cause, list);
        case SetMade:
        case OneShrinePlaced:
            return power.ResolveShrineStep(rules, cause, list);
        default:
            SetCandidates::RefuseStepOrder(rules, cause, list);
            return false;
    }
}

template <typename Power>
void DisjointSetPower<Power>::FindCandidates(const CellGrid& grid, SetCandidates::SeenPlaces& seen) {
    // Both lists are rebuilt from nothing, so sets from an earlier board cannot linger.
    consolidable.clear();
    Power::FindSets(grid, seen, consolidable);
    graphicIIncludedPersonal.clear();
    for (std::size_t set = 0; set < consolidable.size(); ++set) {
        SetCandidates::AppendOnce(graphicIIncludedPersonal, consolidable[set]);
    }
}

// The member bodies live in this file, so each power using the template needs its instantiation
// here, matching the extern declarations in the header.
template struct DisjointSetPower<SpiritOfBeauty>;
template struct DisjointSetPower<SpiritOfCunning>;

}  // namespace Tav::Rules
