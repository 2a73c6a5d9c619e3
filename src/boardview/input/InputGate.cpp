#include "boardview/input/InputGate.h"

#include <variant>

namespace Tav::BoardView {

using Rules::CauseId;
using Rules::SpiritType;

CauseId ExpectedCause(const Rules::TavMatchState& state) {
    for (const auto id : {CauseId::FirstTilePick, CauseId::PairPickClosure, CauseId::TilePlaced,
                          CauseId::ShrinePlaced, CauseId::SpiritStep, CauseId::SpiritEffect}) {
        if (state.IsPossible(id)) {
            return id;
        }
    }
    return CauseId::TurnPassed;
}

bool NextTapOnCastle(const InputModes& modes, CauseId expected, SpiritType spirit, bool tryingSpirit) {
    if (!tryingSpirit && !modes.spiritStep) {
        if (modes.tileDiscarding) {
            return false;
        }
        if (modes.spiritStepParameterOne) {
            return spirit == SpiritType::Elegance;
        }
        return expected == CauseId::FirstTilePick || expected == CauseId::PairPickClosure;
    }
    if (modes.tileDiscarding && !tryingSpirit) {
        return false;
    }
    // The spirits whose steps or whole effect are a choice on the castle.
    return spirit == SpiritType::Elegance || spirit == SpiritType::Deception ||
           spirit == SpiritType::Destruction || spirit == SpiritType::Deep;
}

std::optional<Rules::GeneralCause> SpiritSkipCause(const Rules::TavMatchState& state, bool local) {
    if (!local || !(state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect))) {
        return std::nullopt;
    }
    const int seat = state.ActivePlayer();
    const auto end = [seat] { return Rules::GeneralCause::Plain(seat, CauseId::SpiritEffect, {0}); };
    const auto skip = [seat] { return Rules::GeneralCause::Plain(seat, CauseId::SpiritStep, {2}); };
    const auto& power = state.ActiveSpirit();
    if (const auto* beauty = std::get_if<Rules::SpiritOfBeauty>(&power)) {
        if (beauty->spiritStepsDone >= 1) {
            return end();
        }
    } else if (const auto* cunning = std::get_if<Rules::SpiritOfCunning>(&power)) {
        if (cunning->spiritStepsDone >= 1) {
            return end();
        }
    } else if (const auto* change = std::get_if<Rules::SpiritOfChange>(&power)) {
        if (change->spiritStepsDone >= 2) {
            return end();
        }
    } else if (const auto* wind = std::get_if<Rules::SpiritOfWind>(&power)) {
        // Only the flip is optional: once it is made, skipped or impossible (which marks it
        // done), or once the shrine has been lifted, the seat must go on.
        const bool mustGoOn = wind->optionalStepDone || wind->spiritStepsDone > 0;
        if (!mustGoOn) {
            return skip();
        }
    } else if (const auto* strength = std::get_if<Rules::SpiritOfStrength>(&power)) {
        if (!strength->isDoneWithMainPhase && strength->possibleTakeStep == 1 &&
            strength->possiblePlaceStep == 1) {
            return skip();
        }
    }
    return std::nullopt;
}

Gate ComputeGate(const GateFacts& facts) {
    Gate gate;
    if (!facts.shown) {
        return gate;
    }
    const auto& shown = *facts.shown;
    const auto config = shown.MatchStateConfig();
    const auto spirit = static_cast<SpiritType>(config.availableSpirit);
    const bool hasSpirit = spirit != SpiritType::None;
    const bool hasDragon = config.availableDragons != 0;
    // A finished match, another device's seat or a computer's: nothing moves from here.
    const bool local = facts.local && !shown.IsOver();
    const bool discarding = facts.modes.tileDiscarding;
    const bool spiritPending =
        shown.IsPossible(CauseId::SpiritStep) || shown.IsPossible(CauseId::SpiritEffect);
    const bool onCastle = NextTapOnCastle(facts.modes, facts.expected, spirit);
    const bool boardMove = facts.expected != CauseId::TurnPassed || discarding;
    const int active = shown.ActivePlayer();
    const auto* step = facts.tutorial;
    const auto allows = [step](InteractionFilter filter) { return !step || step->Allows(filter); };

    gate.castle =
        local && onCastle && facts.expected != CauseId::TurnPassed && allows(InteractionFilter::CentralBoard);
    for (int i = 0; i < 4; ++i) {
        gate.boards[static_cast<std::size_t>(i)] =
            local && !onCastle && i == active && boardMove && allows(InteractionFilter::PersonalBoard);
    }
    // In a lesson only the ghosts the step names open; the caller filters them by cell.
    gate.ghosts = local && !discarding && (!step || !step->playerBoardIndexes.empty());
    // The side slots close a pick on their own: with room for one tile only, no pair can follow
    // the first pick and the castle stays shut, but a shrine or the discard still may.
    const bool sideSlots = local && !discarding;
    gate.shrinePick =
        sideSlots && shown.IsPossible(CauseId::ShrinePickClosure) && allows(InteractionFilter::ShrinePick);
    gate.discardPick =
        sideSlots && shown.IsPossible(CauseId::DiscardPickClosure) && allows(InteractionFilter::DiscardPick);
    // While a spirit is being paid for, the turn's own buttons wait: the payment comes first.
    gate.pass =
        local && !discarding && shown.IsPossible(CauseId::TurnPassed) && allows(InteractionFilter::TurnPass);
    gate.passIn = gate.pass;
    if (local && !discarding && !step) {
        if (shown.IsPossible(CauseId::QuitConsolidation)) {
            gate.quit = true;
        } else if (auto skip = SpiritSkipCause(shown, local)) {
            gate.quit = true;
            gate.quitSkips = std::move(skip);
        }
    }
    gate.summon = local && !discarding && shown.IsPossible(CauseId::SummonTheDragon) &&
                  allows(InteractionFilter::SummonDragon);
    gate.spiritPopup =
        hasSpirit && (!local || (!discarding && !spiritPending)) && allows(InteractionFilter::SpiritPopup);
    gate.dragonPopup = hasDragon && allows(InteractionFilter::DragonPopup);
    gate.avatars = facts.navigation && !discarding && !step;
    gate.cancelDiscard = local && discarding && !facts.paymentSent && !step;
    gate.shrinePayment = local && discarding && !facts.paymentSent;
    // The way back to the castle is the Castle plaque; this one leads to the seat's own board.
    gate.goToMove = facts.castleShown && local && !onCastle && facts.expected != CauseId::TurnPassed &&
                    !shown.IsPossible(CauseId::TurnPassed);
    return gate;
}

}  // namespace Tav::BoardView
