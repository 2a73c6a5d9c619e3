/*
 * Closes a first pick with a second castle tile that need not be identical to it. SecondPick holds
 * the part shared with SpiritOfDeep: IsOffered gates the offer, Take checks the named tile and
 * moves it. Control runs from IsSpiritActivable, which stores the permitted places, through
 * DoActivate, which handles the payment, to DoResolveSpirit, which tests the named tile against
 * those stored places. Resolution therefore relies on an earlier successful test for the same
 * pick.
 */
#include "SpiritOfDeception.h"

#include <algorithm>

#include "../TavRules.h"

namespace Tav::Rules {

bool SecondPick::IsOffered(const TavMatchState& state, TavPlayer::BoardStatus boardStatus) {
    const auto& player = state.Player(state.activePlayer);
    // The non-empty test lets both callers read pickedCells[0] without a check of their own.
    return SpiritFrame::MayUse(player, boardStatus) && boardStatus != TavPlayer::BoardStatus::FaceupShrined &&
           state.IsPossible(CauseId::PairPickClosure) && !state.pickedCells.empty();
}

bool SecondPick::Take(TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                      std::span<const BoardPlace> allowed, bool uncoveredOnly) {
    auto& causes = rules.CauseManager();
    if (!causes.RequireIndexes(cause, list)) {
        return false;
    }
    auto& state = rules.State();
    auto& castle = state.centralBoard;
    const CellIndex target = cause.cellIndexes[0];
    const auto tile = castle.GetCellReadOnly(target);
    if (!tile) {
        list.push_back(causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongTileIndex));
        return false;
    }
    // Compared as full indexes: a received index may not fit a compact place.
    const bool listed = std::any_of(allowed.begin(), allowed.end(),
                                    [&](BoardPlace place) { return place.ToIndex() == target; });
    // A covered tile and an unlisted one get the same refusal, distinct from the WrongTileIndex of
    // an empty place; both return before pickedCells or the castle changes.
    if ((uncoveredOnly && !castle.IsTopSideAvailable(target)) || !listed) {
        list.push_back(
            causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongSpiritCellIndex));
        return false;
    }
    // Not counted as a pick and not announced as one: the closing SpiritEffect names it.
    state.pickedCells.push_back(*tile);
    castle.Remove(target);
    causes.SetAfterPairClosurePossibleCauses();
    return true;
}

bool SpiritOfDeception::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    if (!SecondPick::IsOffered(state, boardStatus)) {
        return false;
    }
    discardableToPass = SpiritFrame::FaceUpTiles(state.Player(state.activePlayer));
    const auto& castle = state.centralBoard;
    const auto sides = state.pickedCells[0].Surrounding(castle.SizeX(), castle.SizeY());
    possiblePickList.clear();
    graphicIncludedCentral.clear();
    // Only presence is tested here, so a covered neighbour is listed too and Take has to be called
    // with uncoveredOnly set. With tiles on sides 0 and 2 alone, both lists hold two entries.
    for (std::size_t side = 0; side < SameFloorSides; ++side) {
        if (!castle.IsCellNull(sides[side])) {
            possiblePickList.push_back(BoardPlace::From(sides[side]));
            graphicIncludedCentral.push_back(sides[side]);
        }
    }
    return !possiblePickList.empty();
}

void SpiritOfDeception::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, false);
}

bool SpiritOfDeception::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    // A refused tile leaves the spirit unresolved: ResolveSpirit runs only after the tile has
    // moved.
    if (!SecondPick::Take(rules, cause, list, {possiblePickList.begin(), possiblePickList.size()}, true)) {
        return false;
    }
    return SpiritFrame::ResolveSpirit(rules, cause, list, false);
}

}  // namespace Tav::Rules
