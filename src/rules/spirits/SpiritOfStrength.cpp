#include "SpiritOfStrength.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "../TavRules.h"

namespace Tav::Rules {
namespace {

constexpr int SizeX = TavConstants::PlayerBoardSizeX;
constexpr int SizeY = TavConstants::PlayerBoardSizeY;
using TavConstants::MaxTileLevel;

// A place that may name a cell of a board. Tested before any board look-up, so that a
// received index with wild coordinates is never used in arithmetic.
bool OnBoard(CellIndex at) {
    return at.x >= 0 && at.x < SizeX && at.y >= 0 && at.y < SizeY && at.z >= 0 &&
           at.z < TavConstants::MaxStackHeight && TavPlayer::IsSlot(at.x, at.y);
}

bool HasIndex(const GeneralCause& cause) {
    return cause.hasIndexes && !cause.cellIndexes.empty();
}

bool IsFaceDownTile(const Cell& cell) {
    return !cell.isUpside && !cell.IsShrine();
}

// What a placement needs to know of one stack.
struct StackView {
    std::int8_t height = -1;  // -1 off the 24 slots
    bool faceDownTop = false;
};

// The stacks of one board as the placement handler sees them: a tile goes on an empty
// slot or on a face-down tile, below level 6; a shrine never goes on the ground, where
// its stack would have no base tile. A value on the stack: building one costs 24 look-ups.
class BoardView {
  public:
    explicit BoardView(const TavPlayer& player) {
        for (int x = 0; x < SizeX; ++x) {
            for (int y = 0; y < SizeY; ++y) {
                if (!TavPlayer::IsSlot(x, y)) {
                    continue;
                }
                const int height = player.GetCellListSize({x, y, 0});
                auto& stack = At(x, y);
                stack.height = static_cast<std::int8_t>(height);
                const auto top = height > 0 ? player.GetCellReadOnly({x, y, height - 1}) : std::nullopt;
                stack.faceDownTop = top && IsFaceDownTile(*top);
            }
        }
    }

    StackView& At(int x, int y) { return stacks[static_cast<std::size_t>(x * SizeY + y)]; }
    [[nodiscard]] const StackView& At(int x, int y) const {
        return stacks[static_cast<std::size_t>(x * SizeY + y)];
    }

    // The view once the top at `at` is lifted off `player`'s board.
    void Lift(const TavPlayer& player, CellIndex at) {
        auto& stack = At(at.x, at.y);
        stack.height = static_cast<std::int8_t>(at.z);
        const auto below = at.z > 0 ? player.GetCellReadOnly({at.x, at.y, at.z - 1}) : std::nullopt;
        stack.faceDownTop = below && IsFaceDownTile(*below);
    }

    static bool Opens(const StackView& stack, const Cell& tile) {
        if (stack.height < 0 || stack.height > MaxTileLevel) {
            return false;
        }
        return stack.height == 0 ? !tile.IsShrine() : stack.faceDownTop;
    }

    // Whether the placement handler takes a tile at `at`, whatever the tile.
    [[nodiscard]] bool IsPlace(CellIndex at) const {
        const auto& stack = At(at.x, at.y);
        return at.z == stack.height && at.z <= MaxTileLevel && (at.z == 0 || stack.faceDownTop);
    }

    [[nodiscard]] int CountOpenings(const Cell& tile) const {
        return static_cast<int>(std::count_if(
            stacks.begin(), stacks.end(), [&tile](const StackView& stack) { return Opens(stack, tile); }));
    }

    // With `first` put on `stack`, `second` still has a place: another stack, or on
    // top of `first` when that is a face-down tile low enough. `secondOpenings` is
    // CountOpenings(second) before `first` goes down.
    static bool FitsAfter(const StackView& stack, const Cell& first, const Cell& second, int secondOpenings) {
        if (secondOpenings - (Opens(stack, second) ? 1 : 0) > 0) {
            return true;
        }
        const StackView raised{static_cast<std::int8_t>(stack.height + 1), IsFaceDownTile(first)};
        return Opens(raised, second);
    }

    // Whether the hand, `first` then `second` (when given), can be put down in order.
    [[nodiscard]] bool Fits(const Cell& first, const Cell* second) const {
        const int secondOpenings = second != nullptr ? CountOpenings(*second) : 0;
        return std::any_of(stacks.begin(), stacks.end(), [&](const StackView& stack) {
            return Opens(stack, first) &&
                   (second == nullptr || FitsAfter(stack, first, *second, secondOpenings));
        });
    }

  private:
    std::array<StackView, static_cast<std::size_t>(SizeX* SizeY)> stacks{};
};

// Whether `top`, lifted off the board `view` shows, could be put down again. A tile
// always could, on its own place; a shrine from level 6 needs a face-down top elsewhere.
bool IsTakeable(const BoardView& view, const TavPlayer& player, const Cell& top) {
    BoardView lifted = view;
    lifted.Lift(player, top.index);
    return BoardView::Opens(lifted.At(top.index.x, top.index.y), top) || lifted.Fits(top, nullptr);
}

PlaceList AllTops(const TavPlayer& player) {
    PlaceList places;
    for (int x = 0; x < SizeX; ++x) {
        for (int y = 0; y < SizeY; ++y) {
            const int height = TavPlayer::IsSlot(x, y) ? player.GetCellListSize({x, y, 0}) : 0;
            if (height > 0) {
                places.push_back({x, y, height - 1});
            }
        }
    }
    return places;
}

// Moves the consequence added last to position `at` of the list, without allocating.
void MoveLastTo(ConsequenceList& list, std::size_t at) {
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(at), list.end() - 1, list.end());
}

bool ClosedSince(const ConsequenceList& list, std::size_t at) {
    return std::any_of(
        list.begin() + static_cast<std::ptrdiff_t>(at), list.end(),
        [](const GeneralConsequence& c) { return c.consequenceId == ConsequenceId::SpiritEffect; });
}

}  // namespace

bool SpiritOfStrength::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const auto& player = state.Player(state.activePlayer);
    if (!SpiritFrame::MayUse(player, boardStatus)) {
        return false;
    }
    // Never while a tile or a shrine waits to be placed: a tile of the turn in hand
    // (after a first pick) would go down in place of the moved ones.
    if (state.PlacementPending() || !state.pickedCells.empty()) {
        return false;
    }
    return IsStrengthActivable(player);
}

bool SpiritOfStrength::IsStrengthActivable(const TavPlayer& player) {
    const BoardView view(player);
    std::array<bool, static_cast<std::size_t>(SizeX * SizeY)> takeable{};
    int takeableTops = 0;
    tileCounter = 0;
    for (int x = 0; x < SizeX; ++x) {
        for (int y = 0; y < SizeY; ++y) {
            const int height = view.At(x, y).height;
            if (height <= 0) {
                continue;
            }
            ++tileCounter;
            const auto top = player.GetCellReadOnly({x, y, height - 1});
            if (top && IsTakeable(view, player, *top)) {
                takeable[static_cast<std::size_t>(x * SizeY + y)] = true;
                ++takeableTops;
            }
        }
    }
    // A face-up tile pays only if something is left to take once it is gone: the tile
    // under it, or another top. The board's only tile cannot pay.
    discardableToPass.clear();
    for (int x = 0; x < SizeX; ++x) {
        for (int y = 0; y < SizeY; ++y) {
            const int height = view.At(x, y).height;
            if (height <= 0) {
                continue;
            }
            const auto top = player.GetCellReadOnly({x, y, height - 1});
            if (!top || !top->isUpside || top->IsShrine()) {
                continue;
            }
            const int othersLeft = takeableTops - (takeable[static_cast<std::size_t>(x * SizeY + y)] ? 1 : 0);
            if (height >= 2 || othersLeft > 0) {
                discardableToPass.push_back(top->index);
            }
        }
    }
    return tileCounter > 0 &&
           (!discardableToPass.empty() || (player.shrinesQuantity > 0 && takeableTops > 0));
}

void SpiritOfStrength::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    if (!SpiritFrame::Activate(*this, rules, cause, list, true)) {
        return;
    }
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    graphicHelper.clear();
    possibleTakeStep = 2;
    possiblePlaceStep = 0;
    state.placedCells.clear();
    isDoneWithMainPhase = false;
    player.justConsolidated.clear();
    // Shrines are owed only for the sets the power forms: an allowance left from a set
    // of this turn would keep the power open once its own tiles form nothing.
    player.availableToPlaceShrine = 0;
    if (cause.parameters[0] == 1) {
        --tileCounter;
    }
    GetGraphicIncludedHelper(player, true);
}

bool SpiritOfStrength::ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    const int parameter = cause.parameters.empty() ? -1 : cause.parameters[0];
    if (parameter == StopParameter) {
        if (!isDoneWithMainPhase && possibleTakeStep == 1) {
            return ResolveSpiritOfStrengthStopStep(rules, cause, list);
        }
    } else if (!HasIndex(cause)) {
        return false;  // the turn machine refuses it as WrongSpiritParameter
    } else if (parameter == StepParameter) {
        if (!isDoneWithMainPhase && possibleTakeStep >= 1) {
            return ResolveSpiritOfStrengthTakeTileStep(rules, cause, list);
        }
        if (!isDoneWithMainPhase && possiblePlaceStep >= 1) {
            return ResolveSpiritOfStrengthPlaceTileStep(rules, cause, list);
        }
        if (isDoneWithMainPhase) {
            return ResolveSpiritOfStrengthShrineStep(rules, cause, list);
        }
    }
    auto& causes = rules.CauseManager();
    list.push_back(HasIndex(cause)
                       ? causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongStepOrder)
                       : causes.GenerateInvalidCauseConsequence(cause, InvalidType::WrongStepOrder));
    return false;
}

bool SpiritOfStrength::ResolveSpiritOfStrengthTakeTileStep(TavRules& rules, const GeneralCause& cause,
                                                           ConsequenceList& list) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    const CellIndex at = cause.cellIndexes[0];
    const bool isTop = OnBoard(at) && at.z == player.GetCellListSize(at) - 1;
    const auto cell = isTop ? player.GetCellReadOnly(at) : std::nullopt;
    // Any top, as long as the tiles then in hand can all go down again.
    bool fits = false;
    if (cell && state.pickedCells.size() < 2) {
        BoardView view(player);
        view.Lift(player, at);
        fits =
            state.pickedCells.empty() ? view.Fits(*cell, nullptr) : view.Fits(state.pickedCells[0], &*cell);
    }
    if (!fits) {
        list.push_back(rules.CauseManager().GenerateInvalidCauseConsequenceWithIndexes(
            cause, InvalidType::WrongSpiritParameter));
        return false;
    }
    // Not scored: the tile is still the seat's, only in hand.
    state.pickedCells.push_back(*cell);
    state.RemoveBoardCell(cause.playerId, at);
    --possibleTakeStep;
    ++possiblePlaceStep;
    rules.CauseManager().SetSpiritOfStrengthStep();
    graphicHelper.push_back(at);
    if (possibleTakeStep >= 1 && tileCounter >= 2) {
        SpiritFrame::GenerateStepConsequence(cause, list, TakeAnotherConsequence);
    } else {
        SpiritFrame::GenerateStepConsequence(cause, list, TakeLastConsequence);
        possibleTakeStep = 0;
    }
    GetGraphicIncludedHelper(player, true);
    return true;
}

bool SpiritOfStrength::ResolveSpiritOfStrengthPlaceTileStep(TavRules& rules, const GeneralCause& cause,
                                                            ConsequenceList& list) {
    auto& state = rules.State();
    const auto& player = state.Player(cause.playerId);
    const CellIndex at = cause.cellIndexes[0];
    // A place the handler would take may still be wrong for the power: a shrine on the
    // ground, or a place that leaves the other tile in hand nowhere to go.
    if (!state.pickedCells.empty() && OnBoard(at)) {
        const BoardView view(player);
        if (view.IsPlace(at)) {
            const auto& stack = view.At(at.x, at.y);
            const Cell& tile = state.pickedCells[0];
            const Cell* next = state.pickedCells.size() >= 2 ? &state.pickedCells[1] : nullptr;
            const bool fits =
                BoardView::Opens(stack, tile) &&
                (next == nullptr || BoardView::FitsAfter(stack, tile, *next, view.CountOpenings(*next)));
            if (!fits) {
                list.push_back(rules.CauseManager().GenerateInvalidCauseConsequenceWithIndexes(
                    cause, InvalidType::UnavailablePlaceIndex));
                return false;
            }
        }
    }
    --possiblePlaceStep;
    isDoneWithMainPhase = possiblePlaceStep == 0 || tileCounter == 1;
    const std::size_t before = list.size();
    // The Strength path of the handler never rewrites the cause (only the validator's
    // path fills in a missing tile index), so no copy of it is made.
    if (!rules.CauseManager().ManageTilePlaced(const_cast<GeneralCause&>(cause), list, 0)) {
        ++possiblePlaceStep;
        isDoneWithMainPhase = false;
        return false;
    }
    SpiritFrame::GenerateStepConsequence(cause, list, PlacedConsequence);
    MoveLastTo(list, before);
    if (!graphicHelper.empty()) {
        graphicHelper.EraseAt(0);
    }
    // With the last tile down the handler has consolidated the moved tiles; unless it
    // offered the shrine phase (a set, a shrine owed and one in reserve), the power ends.
    if (isDoneWithMainPhase && !state.IsPossible(CauseId::SpiritStep)) {
        DoResolveSpirit(rules, cause, list);
    }
    if (possiblePlaceStep > 0) {
        GetGraphicIncludedHelper(player, false);
    } else {
        graphicIIncludedPersonal = player.justConsolidated;
    }
    return true;
}

bool SpiritOfStrength::ResolveSpiritOfStrengthStopStep(TavRules& rules, const GeneralCause& cause,
                                                       ConsequenceList& list) {
    SpiritFrame::GenerateStepConsequence(cause, list, StoppedConsequence);
    possibleTakeStep = 0;
    GetGraphicIncludedHelper(rules.State().Player(cause.playerId), false);
    return true;
}

bool SpiritOfStrength::ResolveSpiritOfStrengthShrineStep(TavRules& rules, const GeneralCause& cause,
                                                         ConsequenceList& list) {
    auto& state = rules.State();
    const auto& player = state.Player(cause.playerId);
    // The handler would accept a shrine that no set is owed and place nothing.
    if (player.availableToPlaceShrine < 1) {
        list.push_back(
            rules.CauseManager().GenerateInvalidCauseConsequence(cause, InvalidType::NotAvailableShrine));
        return false;
    }
    const std::size_t before = list.size();
    if (!rules.CauseManager().ManageShrinePlaced(cause, list, true)) {
        return false;
    }
    SpiritFrame::GenerateStepConsequence(cause, list, ShrineConsequence);
    MoveLastTo(list, before);
    graphicIIncludedPersonal = player.justConsolidated;
    // The last shrine of the first set makes the handler try the second moved tile; a
    // set formed there that cannot be crowned ends the phase with the turn to pass, so
    // the power closes here rather than stay open past the turn.
    if (!ClosedSince(list, before) && !state.IsPossible(CauseId::SpiritStep)) {
        DoResolveSpirit(rules, cause, list);
    }
    return true;
}

bool SpiritOfStrength::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& state = rules.State();
    state.placedCells.clear();
    GetGraphicIncludedHelper(state.Player(cause.playerId), false);
    return SpiritFrame::ResolveSpirit(rules, cause, list, true);
}

void SpiritOfStrength::GetGraphicIncludedHelper(const TavPlayer& player, bool /*isPicking*/) {
    graphicIIncludedPersonal = AllTops(player);
}

}  // namespace Tav::Rules
