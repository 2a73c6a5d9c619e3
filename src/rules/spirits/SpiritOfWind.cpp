#include "SpiritOfWind.h"

#include "../TavRules.h"

namespace Tav::Rules {
namespace {

// A place that may name a cell of a board. Tested before any board look-up, so that a
// received index with wild coordinates is never used in arithmetic.
bool OnBoard(CellIndex at) {
    return at.x >= 0 && at.x < TavConstants::PlayerBoardSizeX && at.y >= 0 &&
           at.y < TavConstants::PlayerBoardSizeY && at.z >= 0 && at.z < TavConstants::MaxStackHeight &&
           TavPlayer::IsSlot(at.x, at.y);
}

std::optional<Cell> CellAt(const TavPlayer& player, CellIndex at) {
    return OnBoard(at) ? player.GetCellReadOnly(at) : std::nullopt;
}

bool HasIndex(const GeneralCause& cause) {
    return cause.hasIndexes && !cause.cellIndexes.empty();
}

// The tops of the seat's stacks that satisfy `keep`, x then y.
template <typename Keep>
PlaceList Tops(const TavPlayer& player, Keep keep) {
    PlaceList places;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            if (!TavPlayer::IsSlot(x, y)) {
                continue;
            }
            const auto top = player.GetTopCellReadOnly({x, y, 0});
            if (top && keep(*top)) {
                places.push_back(top->index);
            }
        }
    }
    return places;
}

bool IsFlippable(const Cell& cell) {
    return cell.isUpside && !cell.IsShrine();
}
bool IsFaceDownTile(const Cell& cell) {
    return !cell.isUpside && !cell.IsShrine();
}

PlaceList ShrineTops(const TavPlayer& player) {
    return Tops(player, [](const Cell& cell) { return cell.IsShrine(); });
}

}  // namespace

bool SpiritOfWind::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const auto& player = state.Player(state.activePlayer);
    // The power cannot interrupt a placement.
    if (!SpiritFrame::MayUse(player, boardStatus) || state.PlacementPending()) {
        return false;
    }
    return IsWindActivable(player);
}

bool SpiritOfWind::IsWindActivable(const TavPlayer& player) {
    discardableToPass.clear();
    bool faceDownTop = false;
    bool shrineTop = false;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            if (!TavPlayer::IsSlot(x, y)) {
                continue;
            }
            const auto top = player.GetTopCellReadOnly({x, y, 0});
            if (!top) {
                continue;
            }
            if (IsFlippable(*top)) {
                discardableToPass.push_back(top->index);
            }
            faceDownTop = faceDownTop || IsFaceDownTile(*top);
            shrineTop = shrineTop || top->IsShrine();
        }
    }
    // A face-down top is not the shrine's own base (a shrine tops its stack), so the
    // lifted shrine always has somewhere else to go.
    return faceDownTop && shrineTop && (!discardableToPass.empty() || player.shrinesQuantity > 0);
}

void SpiritOfWind::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    // The steps are prepared only after an accepted payment: a refused one leaves the
    // match, this power included, exactly as it was.
    if (!SpiritFrame::Activate(*this, rules, cause, list, true)) {
        return;
    }
    const auto& player = rules.State().Player(cause.playerId);
    removedShrine.reset();
    spiritStepsDone = 0;
    optionalStepDone = false;
    graphicIncludedCentral.clear();
    graphicIIncludedPersonal = Tops(player, IsFlippable);
    cantFlip = graphicIIncludedPersonal.empty();
    if (cantFlip) {
        // Nothing to flip (the only face-up tile may have paid): straight to the lift.
        optionalStepDone = true;
        graphicIIncludedPersonal = ShrineTops(player);
    }
}

bool SpiritOfWind::ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    const int parameter = cause.parameters.empty() ? -1 : cause.parameters[0];
    if (spiritStepsDone == 0 && !optionalStepDone) {
        if (parameter == SkipParameter) {
            return ResolveSpiritOfWindSkipStep(rules, cause, list);
        }
        if (parameter == StepParameter && HasIndex(cause)) {
            return ResolveSpiritOfWindFlipStep(rules, cause, list);
        }
        return false;
    }
    // Every later step names a place; the turn machine words the refusal.
    if (parameter != StepParameter || !HasIndex(cause)) {
        return false;
    }
    if (spiritStepsDone == 0) {
        return ResolveSpiritOfWindRemoveShrineStep(rules, cause, list);
    }
    if (spiritStepsDone == 1) {
        return ResolveSpiritOfWindPlaceShrineStep(rules, cause, list);
    }
    return false;
}

bool SpiritOfWind::ResolveSpiritOfWindFlipStep(TavRules& rules, const GeneralCause& cause,
                                               ConsequenceList& list) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    const CellIndex at = cause.cellIndexes[0];
    const auto cell = CellAt(player, at);
    if (!cell || !IsFlippable(*cell)) {
        list.push_back(rules.CauseManager().GenerateInvalidCauseConsequenceWithIndexes(
            cause, InvalidType::WrongSpiritParameter));
        return false;
    }
    // Never undone, never consolidated or scored.
    player.SetUpside(at, false);
    rules.CauseManager().SetSpiritOfWindStep();
    SpiritFrame::GenerateStepConsequence(cause, list, FlippedConsequence);
    graphicIIncludedPersonal = ShrineTops(player);
    optionalStepDone = true;
    return true;
}

bool SpiritOfWind::ResolveSpiritOfWindSkipStep(TavRules& rules, const GeneralCause& cause,
                                               ConsequenceList& list) {
    SpiritFrame::GenerateStepConsequence(cause, list, SkippedConsequence);
    optionalStepDone = true;
    graphicIIncludedPersonal = ShrineTops(rules.State().Player(cause.playerId));
    return true;
}

bool SpiritOfWind::ResolveSpiritOfWindRemoveShrineStep(TavRules& rules, const GeneralCause& cause,
                                                       ConsequenceList& list) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    const CellIndex at = cause.cellIndexes[0];
    const auto cell = CellAt(player, at);
    if (!cell || !cell->IsShrine()) {
        return false;
    }
    removedShrine = *cell;
    // The shrine's points leave the score with it; the new place scores it again.
    player.playerScore.RemoveShrineAtLevel(at.z);
    state.RemoveBoardCell(cause.playerId, at);
    SpiritFrame::GenerateStepConsequence(cause, list, LiftedConsequence);
    spiritStepsDone = 1;
    const CellIndex base{at.x, at.y, at.z - 1};
    graphicIIncludedPersonal =
        Tops(player, [base](const Cell& top) { return IsFaceDownTile(top) && top.index != base; });
    return true;
}

bool SpiritOfWind::ResolveSpiritOfWindPlaceShrineStep(TavRules& rules, const GeneralCause& cause,
                                                      ConsequenceList& list) {
    auto& state = rules.State();
    const auto& player = state.Player(cause.playerId);
    const CellIndex at = cause.cellIndexes[0];
    if (removedShrine && at == removedShrine->index) {
        return false;
    }
    // Directly on top of its stack, on a face-down tile.
    if (!OnBoard(at) || at.z == 0 || at.z != player.GetCellListSize(at)) {
        return false;
    }
    const auto below = player.GetCellReadOnly({at.x, at.y, at.z - 1});
    if (!below || !IsFaceDownTile(*below)) {
        return false;
    }
    rules.CauseManager().PlaceShrine(cause, list, true);
    // Set down again: the power holds no shrine any more.
    removedShrine.reset();
    SpiritFrame::GenerateStepConsequence(cause, list, PlacedConsequence);
    return DoResolveSpirit(rules, cause, list);
}

bool SpiritOfWind::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    return SpiritFrame::ResolveSpirit(rules, cause, list, true);
}

}  // namespace Tav::Rules
