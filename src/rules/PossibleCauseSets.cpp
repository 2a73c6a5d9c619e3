// The turn machine's possible-cause sets: what the active seat may send next.
#include <algorithm>

#include "CauseManager.h"
#include "TavRules.h"
#include "spirits/SpiritDispatch.h"

namespace Tav::Rules {

// Appends to the set and never clears it, so callers run it after adding their own causes. The
// match must have a spirit configured and the state must hold one before the spirit itself is
// asked, with the active seat's board status.
void TavCauseManager::OfferPower() {
    auto& state = rules.State();
    if (state.matchStateConfig.availableSpirit <= 0 || !state.HasSpirit()) {
        return;
    }
    const auto status = state.ActivePlayerRef().GetBoardStatus();
    if (SpiritDispatch::IsSpiritActivable(state.activeSpirit, rules, status)) {
        state.possibleCauses.push_back(CauseId::ActivateSpirit);
    }
}

// The pick and the summon are tested separately, so floor counts of 3, 0, 0 offer both, while 0,
// 1, 0 offers neither and leaves at most the power.
void TavCauseManager::SetStartTurnPossibleCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    const auto& floors = state.centralBoard.FloorCounter();
    if (floors[0] >= 1) {
        state.possibleCauses.push_back(CauseId::FirstTilePick);
    }
    if (floors[1] == 0 && floors[2] == 0) {
        state.possibleCauses.push_back(CauseId::SummonTheDragon);
    }
    OfferPower();
}

void TavCauseManager::SetAfterFirstPickPossibleCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    // The flag lives in the spirit and outlasts this call, so it is reset before the cases below
    // decide whether to set it again.
    SpiritDispatch::SetTileDiscardOnly(state.activeSpirit, false);
    const auto& player = state.ActivePlayerRef();
    const int room = player.TileRoom();
    const bool allShrined = player.GetBoardStatus() == TavPlayer::BoardStatus::AllShrined;
    // Discarding needs no room on the board, so this closure is offered even when the other two
    // are not. With room 1 the shrine closure joins it, with room 2 the pair closure as well.
    state.possibleCauses.push_back(CauseId::DiscardPickClosure);
    if (room >= 2) {
        state.possibleCauses.push_back(CauseId::PairPickClosure);
    }
    if (room >= 1) {
        state.possibleCauses.push_back(CauseId::ShrinePickClosure);
    }
    const auto spirit = SpiritDispatch::TypeOf(state.activeSpirit);
    // With a single place left, three spirits are limited to discarding. With no place left only
    // Elegance is, and only while the board status is something other than AllShrined. Both cases
    // are settled before OfferPower queries the spirit.
    if (room == 1 &&
        (spirit == SpiritType::Deception || spirit == SpiritType::Deep || spirit == SpiritType::Elegance)) {
        SpiritDispatch::SetTileDiscardOnly(state.activeSpirit, true);
    } else if (room == 0 && !allShrined && spirit == SpiritType::Elegance) {
        SpiritDispatch::SetTileDiscardOnly(state.activeSpirit, true);
    }
    OfferPower();
}

void TavCauseManager::SetAfterPairClosurePossibleCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::TilePlaced);
    OfferPower();
}

void TavCauseManager::SetAfterShrineClosurePossibleCauses() {
    SetAfterPairClosurePossibleCauses();
}

void TavCauseManager::SetPassTurnPossibleCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::TurnPassed);
    OfferPower();
}

void TavCauseManager::SetPlaceShrineOrQuitConsolidationCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::QuitConsolidation);
    state.possibleCauses.push_back(CauseId::ShrinePlaced);
    OfferPower();
}

// Unlike the shrine choice above, this set leaves out OfferPower, so ActivateSpirit can't be sent
// while the spirit's steps are being offered.
void TavCauseManager::SetSpiritStepOrQuitConsolidationCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::QuitConsolidation);
    state.possibleCauses.push_back(CauseId::SpiritStep);
}

void TavCauseManager::SetSpiritStepOrSpiritEffectCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::SpiritEffect);
    state.possibleCauses.push_back(CauseId::SpiritStep);
}

void TavCauseManager::SetSpiritOfWindStep() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::SpiritStep);
}

void TavCauseManager::SetSpiritOfStrengthStep() {
    SetSpiritOfWindStep();
}

// Chooses the first cause after activation from the configured spirit flag: one group starts with
// a step, the other goes straight to its effect. The match is on the whole value, so 32 selects
// Change, but a combination such as 3 fits no case and leaves the set empty.
void TavCauseManager::SetSpiritActivationPossibleCauses() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    switch (static_cast<SpiritType>(state.matchStateConfig.availableSpirit)) {
        case SpiritType::Beauty:
        case SpiritType::Elegance:
        case SpiritType::Wind:
        case SpiritType::Strength:
        case SpiritType::Change:
        case SpiritType::Cunning:
            state.possibleCauses.push_back(CauseId::SpiritStep);
            break;
        case SpiritType::Deception:
        case SpiritType::Faith:
        case SpiritType::Destruction:
        case SpiritType::Deep:
            state.possibleCauses.push_back(CauseId::SpiritEffect);
            break;
        case SpiritType::None:
            break;
    }
}

// The effect is offered in every case, so the seat can finish without another step. A further step
// needs at most one step done so far, a shrine in reserve and a place to put it.
void TavCauseManager::SetSpiritOfBeautyAfterConsolidation() {
    auto& state = rules.State();
    state.possibleCauses.clear();
    const auto& player = state.ActivePlayerRef();
    if (SpiritDispatch::StepsDone(state.activeSpirit) <= 1 && player.shrinesQuantity > 0 &&
        player.availableToPlaceShrine > 0) {
        state.possibleCauses.push_back(CauseId::SpiritStep);
    }
    state.possibleCauses.push_back(CauseId::SpiritEffect);
}

void TavCauseManager::SetSpiritOfChangeOrCunningAfterConsolidation(int possibleShrines) {
    auto& state = rules.State();
    state.possibleCauses.clear();
    const auto spirit = SpiritDispatch::TypeOf(state.activeSpirit);
    const int steps = SpiritDispatch::StepsDone(state.activeSpirit);
    // The limit is strict for Change and inclusive for Cunning. With possibleShrines 2 and two
    // steps done, Change falls through to the effect alone, while Cunning may still take a step.
    if (spirit == SpiritType::Change && steps < possibleShrines) {
        // The places of the set just formed become the spirit's targets before the next step is
        // offered.
        SpiritDispatch::SetPersonalTargets(state.activeSpirit, state.ActivePlayerRef().justConsolidated);
        state.possibleCauses.push_back(CauseId::SpiritStep);
        state.possibleCauses.push_back(CauseId::SpiritEffect);
        return;
    }
    if (spirit == SpiritType::Cunning && steps <= possibleShrines) {
        state.possibleCauses.push_back(CauseId::SpiritStep);
    }
    state.possibleCauses.push_back(CauseId::SpiritEffect);
}

// An empty set leaves no cause to send.
void TavCauseManager::SetGameOverPossibleCauses() {
    rules.State().possibleCauses.clear();
}

// Adds to the saved list instead of replacing it, so it relies on that list being empty.
// RestorePreSpiritPossibleCauses empties it again, which makes the two calls a pair: one save,
// then one restore.
void TavCauseManager::SavePreSpiritPossibleCauses() {
    auto& state = rules.State();
    for (auto cause : state.possibleCauses) {
        state.temporarySavedPossibleCauses.push_back(cause);
    }
}

void TavCauseManager::RestorePreSpiritPossibleCauses() {
    auto& state = rules.State();
    state.possibleCauses = state.temporarySavedPossibleCauses;
    state.temporarySavedPossibleCauses.clear();
    // The saved set may still contain the activation that led here, and dropping it keeps the
    // power from being offered a second time. Erasing one entry is enough, since each set built
    // above gains ActivateSpirit at most once, through OfferPower.
    auto found = std::find(state.possibleCauses.begin(), state.possibleCauses.end(), CauseId::ActivateSpirit);
    if (found != state.possibleCauses.end()) {
        state.possibleCauses.erase(found);
    }
}

}  // namespace Tav::Rules
