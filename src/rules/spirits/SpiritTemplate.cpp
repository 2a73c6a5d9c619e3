/*
 * Carries a spirit power from payment to its closing consequence, on behalf of whichever concrete
 * power calls in. TakePayment validates the cause and charges for it, EnterPower then swaps the
 * possible causes, GenerateStepConsequence reports each accepted step, and ResolveSpirit ends the
 * power. Nothing is kept here between calls: progress lives in the power, the player and the cause
 * manager. Outcomes, refusals included, are appended to the caller's consequence list.
 */
#include "SpiritTemplate.h"

#include "../TavRules.h"

namespace Tav::Rules::SpiritFrame {

// Every check runs before the first change to shrines, board or the used mark, so a refusal costs
// the player nothing. A cause without parameters reads as -1 and ends as WrongSpiritParameter.
bool TakePayment(SpiritTemplate& power, TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                 bool protectLastShrine, const ActivabilityTest& isActivable) {
    auto& state = rules.State();
    auto& causes = rules.CauseManager();
    auto& player = state.MutablePlayer(cause.playerId);
    const int payment = cause.parameters.empty() ? -1 : cause.parameters[0];

    // When only a discard may pay, parameter 0 skips this branch and is refused below as
    // WrongSpiritParameter.
    if (payment == 0 && !power.tileDiscardOnly) {
        if (player.shrinesQuantity == 0 || (protectLastShrine && player.shrinesQuantity == 1)) {
            list.push_back(causes.GenerateInvalidCauseConsequence(cause, InvalidType::NotAvailableShrine));
            return false;
        }
        // Tested while the paying shrine is still counted: Wind with one reserve shrine and no
        // tile to flip passes here, but would fail after the decrement.
        if (player.exaustedSpirit || !isActivable(player.GetBoardStatus())) {
            list.push_back(causes.GenerateInvalidCauseConsequence(cause, InvalidType::UnavailableSpiritUsed));
            return false;
        }
        --player.shrinesQuantity;
        player.exaustedSpirit = true;
        list.push_back(
            TavCauseManager::Make(cause.playerId, ConsequenceId::SpiritActivated, cause.parameters));
        return true;
    }

    if (payment != 1) {
        list.push_back(causes.GenerateInvalidCauseConsequence(cause, InvalidType::WrongSpiritParameter));
        return false;
    }
    if (!cause.hasIndexes || cause.cellIndexes.empty()) {
        list.push_back(causes.GenerateInvalidCauseConsequence(cause, InvalidType::InvalidCauseClass));
        return false;
    }
    const CellIndex at = cause.cellIndexes[0];
    auto tile = player.GetCellReadOnly(at);
    if (!tile || !tile->isUpside) {
        list.push_back(causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotDiscardable));
        return false;
    }
    if (tile->IsShrine()) {
        list.push_back(
            causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotDiscardableShrine));
        return false;
    }
    // The test rebuilds the discardable list that the next check reads.
    if (player.exaustedSpirit || !isActivable(player.GetBoardStatus())) {
        list.push_back(causes.GenerateInvalidCauseConsequence(cause, InvalidType::UnavailableSpiritUsed));
        return false;
    }
    // Being face up is not enough: Wind, for one, lists only stack tops, so a covered tile is
    // refused here.
    if (!power.discardableToPass.Contains(at)) {
        list.push_back(causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotDiscardable));
        return false;
    }
    state.RemoveBoardCell(cause.playerId, at);
    player.exaustedSpirit = true;
    list.push_back(TavCauseManager::MakeWithIndexes(cause.playerId, ConsequenceId::SpiritActivated,
                                                    cause.parameters, cause.cellIndexes));
    return true;
}

// Saving has to come first; after the switch, the causes from before the power would be gone.
void EnterPower(TavRules& rules, bool savePossibleCauses) {
    if (savePossibleCauses) {
        rules.CauseManager().SavePreSpiritPossibleCauses();
    }
    rules.CauseManager().SetSpiritActivationPossibleCauses();
}

bool ResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                   bool restorePossibleCauses) {
    // Pass the same choice as at activation, as Wind does with true for both, so that a restore
    // has a matching save.
    if (restorePossibleCauses) {
        rules.CauseManager().RestorePreSpiritPossibleCauses();
    }
    if (cause.hasIndexes) {
        list.push_back(TavCauseManager::MakeWithIndexes(cause.playerId, ConsequenceId::SpiritEffect,
                                                        cause.parameters, cause.cellIndexes));
    } else {
        list.push_back(TavCauseManager::Make(cause.playerId, ConsequenceId::SpiritEffect, cause.parameters));
    }
    return true;
}

void GenerateStepConsequence(const GeneralCause& cause, ConsequenceList& list, int customParameter) {
    // Only -1 is reserved, so 0 is sent as a real parameter (Wind's flip) and so is -2 (Strength's
    // further take).
    std::vector<std::int32_t> parameters =
        customParameter == -1 ? cause.parameters : std::vector<std::int32_t>{customParameter};
    if (cause.hasIndexes) {
        list.push_back(TavCauseManager::MakeWithIndexes(cause.playerId, ConsequenceId::SpiritStep,
                                                        std::move(parameters), cause.cellIndexes));
    } else {
        list.push_back(
            TavCauseManager::Make(cause.playerId, ConsequenceId::SpiritStep, std::move(parameters)));
    }
}

PlaceList FaceUpTiles(const TavPlayer& player) {
    PlaceList places;
    for (const auto& column : player.GetPlayerTiles(true, true)) {
        for (const auto& cell : column) {
            // Empty entries are skipped, so the result may be empty.
            if (cell) {
                places.push_back(cell->index);
            }
        }
    }
    return places;
}

bool MayUse(const TavPlayer& player, TavPlayer::BoardStatus boardStatus) {
    // Either a reserve shrine or an upper tile satisfies the first test; with neither, the power
    // is refused whatever the board status.
    return !(player.shrinesQuantity == 0 && !player.AreThereUpperTiles()) &&
           boardStatus != TavPlayer::BoardStatus::AllShrined && !player.exaustedSpirit;
}

}  // namespace Tav::Rules::SpiritFrame
