#include "SpiritOfElegance.h"

#include <algorithm>

#include "../TavRules.h"

namespace Tav::Rules {
namespace {

constexpr int PairRoom = 2;    // places a pair needs on the seat's board
constexpr int SingleRoom = 1;  // the place a shrine closure's single tile needs

bool Lists(const SpiritOfElegance::PickPlaceList& places, CellIndex index) {
    // Compared as full indexes: a received index may not fit a compact place.
    return std::any_of(places.begin(), places.end(),
                       [&](BoardPlace place) { return place.ToIndex() == index; });
}

bool Refused(const ConsequenceList& list, std::size_t before) {
    return list.size() > before && list.back().IsInvalid();
}

}  // namespace

bool SpiritOfElegance::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const bool prePick = state.IsPossible(CauseId::FirstTilePick);
    // Only the turn's own first pick may restrict the payment or the pair: what an
    // earlier pick, maybe another seat's, left in the flag holds no more.
    if (prePick) {
        tileDiscardOnly = false;
    }
    const auto& player = state.Player(state.activePlayer);
    if (!SpiritFrame::MayUse(player, boardStatus)) {
        return false;
    }
    discardableToPass = SpiritFrame::FaceUpTiles(player);
    if (prePick) {
        return IsActivablePrepick(rules);
    }
    if (state.IsPossible(CauseId::PairPickClosure) && !tileDiscardOnly) {
        return IsActivablePostpick(rules);
    }
    return false;
}

bool SpiritOfElegance::IsActivablePrepick(TavRules& rules) {
    const auto& state = rules.State();
    const auto& castle = state.centralBoard;
    const int floor = castle.HighestFloor();
    pickableCells.clear();
    pickableForPairCells.clear();
    graphicIncludedCentral.clear();
    // Stacks have no gaps, so a column's only uncovered tile is its top: this scan holds
    // every tile free on top and on a short side, the copies an ordinary tile may pair with.
    const auto shortFree = castle.GetAllShortSideAvailableCells();
    for (const Cell& cell : shortFree) {
        if (cell.index.z == floor) {
            pickableCells.push_back(BoardPlace::From(cell.index));
        }
    }
    // An ordinary first tile commits the seat to its pair: only with room for both.
    if (state.Player(state.activePlayer).TileRoom() >= PairRoom) {
        for (const Cell& first : castle.GetAllAvailableCells()) {
            if (first.index.z != floor || Lists(pickableCells, first.index)) {
                continue;
            }
            for (const Cell& copy : shortFree) {
                if (copy.value == first.value && copy.index != first.index) {
                    pickableForPairCells.push_back(BoardPlace::From(first.index));
                }
            }
        }
    }
    // The input layer needs each place once; a first tile may be listed per copy.
    for (const auto* places : {&pickableCells, &pickableForPairCells}) {
        for (BoardPlace place : *places) {
            if (!graphicIncludedCentral.Contains(place.ToIndex())) {
                graphicIncludedCentral.push_back(place.ToIndex());
            }
        }
    }
    return !pickableCells.empty() || !pickableForPairCells.empty();
}

bool SpiritOfElegance::IsActivablePostpick(TavRules& rules) {
    const auto& state = rules.State();
    pickableCells.clear();
    graphicIncludedCentral.clear();
    if (state.pickedCells.empty()) {
        return false;
    }
    for (const Cell& cell : state.centralBoard.GetAllShortSideAvailableCells()) {
        if (cell.value == state.pickedCells[0].value) {
            pickableCells.push_back(BoardPlace::From(cell.index));
            graphicIncludedCentral.push_back(cell.index);
        }
    }
    return !pickableCells.empty();
}

void SpiritOfElegance::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    const bool prePick = rules.State().IsPossible(CauseId::FirstTilePick);
    // Set only once paid: a refused payment changes nothing.
    if (!SpiritFrame::Activate(*this, rules, cause, list, false)) {
        return;
    }
    activatedPrePick = prePick;
    mustPairPick = !prePick;
    spiritStepsDone = 0;
    if (prePick) {
        // A discarded tile may have made room for a pair: the lists follow the board as paid.
        IsActivablePrepick(rules);
    }
}

bool SpiritOfElegance::ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    // Without a place the turn machine refuses the step for its parameter.
    if (!cause.hasIndexes || cause.cellIndexes.empty()) {
        return false;
    }
    if (activatedPrePick && spiritStepsDone == 0) {
        if (!ResolveSpiritOfEleganceFirstPick(rules, cause, list)) {
            return false;
        }
        SpiritFrame::GenerateStepConsequence(cause, list, FirstPickStep);
        spiritStepsDone = 1;
        return true;
    }
    const bool pairDue = spiritStepsDone == (activatedPrePick ? 1 : 0);
    if (!pairDue || !ResolveSpiritOfElegancePairPick(rules, cause, list)) {
        return false;
    }
    SpiritFrame::GenerateStepConsequence(cause, list, activatedPrePick ? PrePickPairStep : PostPickPairStep);
    ++spiritStepsDone;
    return DoResolveSpirit(rules, cause, list);
}

bool SpiritOfElegance::ResolveSpiritOfEleganceFirstPick(TavRules& rules, const GeneralCause& cause,
                                                        ConsequenceList& list) {
    const CellIndex target = cause.cellIndexes[0];
    const bool shortSide = Lists(pickableCells, target);
    if (!shortSide && !Lists(pickableForPairCells, target)) {
        return false;
    }
    const std::size_t before = list.size();
    rules.CauseManager().ManageFirstTilePick(cause, list, true);
    if (Refused(list, before)) {
        return false;
    }
    auto& state = rules.State();
    const auto& castle = state.centralBoard;
    const int room = state.Player(cause.playerId).TileRoom();
    mustPairPick = !shortSide;
    if (shortSide) {
        // The pick may close as an ordinary one, or with a pair on either side, as far
        // as the board has room for the tiles.
        state.possibleCauses.clear();
        if (room >= PairRoom) {
            state.possibleCauses.push_back(CauseId::SpiritStep);
        }
        if (room >= SingleRoom) {
            state.possibleCauses.push_back(CauseId::ShrinePickClosure);
        }
        state.possibleCauses.push_back(CauseId::DiscardPickClosure);
    }
    graphicIncludedCentral.clear();
    if (room < PairRoom) {
        return true;
    }
    const TileId value = state.pickedCells[0].value;
    for (const Cell& cell : castle.GetAllCellReadOnly()) {
        const bool freeSide =
            castle.IsShortSideAvailable(cell.index) || (shortSide && castle.IsLongSideAvailable(cell.index));
        if (cell.value == value && castle.IsTopSideAvailable(cell.index) && freeSide) {
            graphicIncludedCentral.push_back(cell.index);
        }
    }
    return true;
}

bool SpiritOfElegance::ResolveSpiritOfElegancePairPick(TavRules& rules, const GeneralCause& cause,
                                                       ConsequenceList& list) {
    auto& state = rules.State();
    const auto& castle = state.centralBoard;
    if (tileDiscardOnly || state.pickedCells.empty() || state.Player(cause.playerId).TileRoom() < PairRoom) {
        return false;
    }
    const CellIndex target = cause.cellIndexes[0];
    const bool identical = castle.GetCellValue(target) == state.pickedCells[0].value;
    const bool uncovered = castle.IsTopSideAvailable(target);
    if (mustPairPick) {
        if (!identical || !uncovered || !castle.IsShortSideAvailable(target)) {
            return false;
        }
    } else if (identical && (!uncovered ||
                             (!castle.IsShortSideAvailable(target) && !castle.IsLongSideAvailable(target)))) {
        return false;
    }
    // After a short-side first tile an empty place or another kind gets the turn
    // machine's own refusal.
    const std::size_t before = list.size();
    rules.CauseManager().ManagePairPickClosure(cause, list, true);
    return !Refused(list, before);
}

bool SpiritOfElegance::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(state.pickedCells.empty() ? CauseId::TurnPassed : CauseId::TilePlaced);
    spiritStepsDone = 0;
    return SpiritFrame::ResolveSpirit(rules, cause, list, false);
}

}  // namespace Tav::Rules
