#include "SpiritOfFaith.h"

#include "../TavRules.h"

namespace Tav::Rules {

// One more shrine on a set consolidated this turn, when the seat could only pass.
bool SpiritOfFaith::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const auto& player = state.Player(state.activePlayer);
    if (!SpiritFrame::MayUse(player, boardStatus) || boardStatus == TavPlayer::BoardStatus::FaceupShrined ||
        player.availableToPlaceShrine != 0 || state.IsPossible(CauseId::ShrinePlaced)) {
        return false;
    }
    discardableToPass = SpiritFrame::FaceUpTiles(player);
    if (player.shrinesQuantity < 2) {
        cantDiscardShrine = true;
    }
    graphicIIncludedPersonal = player.justConsolidated;
    const bool canPayAndKeepShrine =
        player.shrinesQuantity > 1 || (!discardableToPass.empty() && player.shrinesQuantity >= 1);
    return state.IsPossible(CauseId::TurnPassed) && !player.justConsolidated.empty() && canPayAndKeepShrine;
}

void SpiritOfFaith::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    // The effect needs a shrine of its own, so the seat's last one never pays: tested on
    // the shrine count itself, so that a refused attempt cannot lift the protection.
    SpiritFrame::Activate(*this, rules, cause, list, false, true);
    cantDiscardShrine = false;
}

bool SpiritOfFaith::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& player = rules.State().MutablePlayer(cause.playerId);
    const int allowanceBefore = player.availableToPlaceShrine;
    player.availableToPlaceShrine = 1;
    const std::size_t before = list.size();
    rules.CauseManager().ManageShrinePlaced(cause, list, true);
    if (list.size() == before + 1 && list.back().IsInvalid()) {
        // A refusal changes nothing: the allowance goes back to what it was.
        player.availableToPlaceShrine = allowanceBefore;
        return false;
    }
    return SpiritFrame::ResolveSpirit(rules, cause, list, false);
}

}  // namespace Tav::Rules
