/*
 * Lets a first pick close with a free castle tile of its suit. IsSpiritActivable gathers the
 * candidates from the first picked tile, DoActivate handles the payment, and DoResolveSpirit hands
 * the stored list to SecondPick::Take before closing the spirit.
 */
#include "SpiritOfDeep.h"

#include "../TavRules.h"

namespace Tav::Rules {

bool SpiritOfDeep::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    if (!SecondPick::IsOffered(state, boardStatus)) {
        return false;
    }
    discardableToPass = SpiritFrame::FaceUpTiles(state.Player(state.activePlayer));
    const TileType suit = TileEnumExt::GetTileType(state.pickedCells[0].value);
    // Both lists are rebuilt here because entries from an earlier pick may be of another suit; a
    // test that fails IsOffered returns before this and leaves them as they were.
    possiblePickList.clear();
    graphicIncludedCentral.clear();
    for (const Cell& cell : state.centralBoard.GetAllAvailableCells()) {
        if (TileEnumExt::GetTileType(cell.value) == suit) {
            possiblePickList.push_back(BoardPlace::From(cell.index));
            graphicIncludedCentral.push_back(cell.index);
        }
    }
    return !possiblePickList.empty();
}

void SpiritOfDeep::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, false);
}

bool SpiritOfDeep::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    // Every listed tile is free on top already: the list holds only free tiles.
    if (!SecondPick::Take(rules, cause, list, {possiblePickList.begin(), possiblePickList.size()}, false)) {
        return false;
    }
    return SpiritFrame::ResolveSpirit(rules, cause, list, false);
}

}  // namespace Tav::Rules
