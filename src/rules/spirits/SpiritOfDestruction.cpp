/*
 * Takes one free tile out of the castle without giving it to a seat. The test decides on the offer
 * and records the free tiles, activation handles the payment, and resolution checks the named
 * place against the castle as it then stands, since no list of permitted places is kept.
 */
#include "SpiritOfDestruction.h"

#include "../TavRules.h"

namespace Tav::Rules {

// Removes one free castle tile from the game, between the placements of a turn.
bool SpiritOfDestruction::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const auto& player = state.Player(state.activePlayer);
    if (!SpiritFrame::MayUse(player, boardStatus) || state.PlacementPending()) {
        return false;
    }
    const auto& castle = state.centralBoard;
    castle.CollectFreeTiles(graphicIncludedCentral);
    discardableToPass = SpiritFrame::FaceUpTiles(player);
    // Stacks have no gaps, so a count above zero on the lowest floor means the castle still holds
    // a tile.
    return castle.FloorCounter()[0] > 0;
}

void SpiritOfDestruction::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}

bool SpiritOfDestruction::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& causes = rules.CauseManager();
    if (!causes.RequireIndexes(cause, list)) {
        return false;
    }
    auto& castle = rules.State().centralBoard;
    const CellIndex target = cause.cellIndexes[0];
    // Tested first so that an empty place gets WrongTileIndex, while a tile that is covered or has
    // no free long side gets WrongSpiritCellIndex.
    if (castle.IsCellNull(target)) {
        list.push_back(causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongTileIndex));
        return false;
    }
    if (!castle.IsTopSideAvailable(target) || !castle.IsLongSideAvailable(target)) {
        list.push_back(
            causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongSpiritCellIndex));
        return false;
    }
    // pickedCells is left alone, so the tile does not join the turn's picks.
    castle.Remove(target);
    return SpiritFrame::ResolveSpirit(rules, cause, list, true);
}

}  // namespace Tav::Rules
