/*
 * Runs a power in which one special top is chosen, takes the kind of a neighbouring group and is
 * turned face down with it. The activability test fills the candidate sets and the tiles that may
 * pay, activation searches again on the board after the payment, and the choice and set steps then
 * check the named tiles against those sets. spiritStepsDone decides which step comes next: choice,
 * set, then one or two shrines. A refused step returns false without moving the count, so the same
 * step is still awaited. The power closes itself at maxSpiritSteps or once the reserve holds no
 * shrine.
 */
#include "SpiritOfChange.h"

#include "../TavRules.h"

namespace Tav::Rules {
namespace {

constexpr std::size_t MinSetSize = 4;
// The SpiritStep consequence tells the presentation which step was taken.
constexpr int ChoiceStepParameter = 0;
constexpr int SetStepParameter = 1;
constexpr int ShrineStepParameter = 2;

// For each face-up special top S and each other kind T: S with the tops of kind T
// connected to it, when they make four or more. Scan order, then kind order.
void FindSets(const CellGrid& grid, PlaceList& allChecked, SpiritOfChange::SetList& sets,
              PackedPlaceList& changeable) {
    for (const auto& column : grid) {
        for (const auto& cell : column) {
            if (!cell) {
                continue;
            }
            // Recorded before the kind is tested, because the list becomes the pool of tiles that
            // may pay, and that is not limited to special tops.
            allChecked.push_back(cell->index);
            if (!TileEnumExt::IsSpecialType(cell->value)) {
                continue;
            }
            const TileType own = TileEnumExt::GetTileType(cell->value);
            for (TileType kind : TileEnumExt::SuitOrder) {
                if (kind == own) {
                    continue;
                }
                // Fresh for each kind, since sets may share tiles: a Wind top with three connected
                // Dragons on one side and three Seasons on the other starts two sets of four.
                SetCandidates::SeenPlaces seen;
                // The starting tile is of another kind than this test accepts, yet it counts
                // towards the size, so three connected tops of the wanted kind are enough.
                auto group = SetCandidates::FillFrom(grid, *cell, seen, [kind](const Cell& next) {
                    return TileEnumExt::GetTileType(next.value) == kind;
                });
                if (group.size() >= MinSetSize) {
                    sets.Add(group);
                    // One top can start several sets but is listed once, so the size of this list
                    // is the number of different changeable tiles.
                    if (!SetCandidates::Holds(changeable, cell->index)) {
                        changeable.push_back(PackedPlace::From(cell->index));
                    }
                }
            }
        }
    }
}

bool HasSet(const CellGrid& grid) {
    PlaceList allChecked;
    PackedPlaceList changeable;
    SpiritOfChange::SetList sets;
    FindSets(grid, allChecked, sets, changeable);
    return !sets.empty();
}

}  // namespace

void SpiritOfChange::FindCandidates(const CellGrid& grid, PlaceList& allChecked) {
    // FindSets only appends, so the results of the previous search must go first.
    changeable.clear();
    consolidable.clear();
    FindSets(grid, allChecked, consolidable, changeable);
    // Sets share tiles; the input layer needs each target once.
    graphicIIncludedPersonal.clear();
    for (std::size_t set = 0; set < consolidable.size(); ++set) {
        SetCandidates::AppendOnce(graphicIIncludedPersonal, consolidable[set]);
    }
}

// The lists are refilled even when a pending placement makes the answer false; when MayUse
// refuses, they keep their old content.
bool SpiritOfChange::IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus) {
    const auto& state = rules.State();
    const auto& player = state.Player(state.activePlayer);
    if (!SpiritFrame::MayUse(player, boardStatus)) {
        return false;
    }
    const CellGrid grid = SetCandidates::FaceUpTops(player);
    PlaceList allChecked;
    FindCandidates(grid, allChecked);
    bool activable = false;
    if (consolidable.empty()) {
        discardableToPass.clear();
    } else {
        // Every set starts with its changeable tile, so a lone changeable tile never pays.
        discardableToPass = allChecked;
        // A tile whose loss would leave no set has to lie in every set, so looking through the
        // first set is enough.
        const bool vital = SetCandidates::RemoveVitalTiles(grid, consolidable[0], discardableToPass, HasSet);
        if (changeable.size() == 1 && (consolidable.size() >= 2 || vital)) {
            SetCandidates::EraseOnce(discardableToPass, changeable[0].ToIndex());
        }
        // With a single set, activation needs a tile left to discard or a shrine in reserve; two
        // sets are enough by themselves.
        activable = consolidable.size() >= 2 || !discardableToPass.empty() || player.shrinesQuantity >= 1;
    }
    return activable && !state.PlacementPending();
}

void SpiritOfChange::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    if (!SpiritFrame::Activate(*this, rules, cause, list, true)) {
        return;
    }
    // maxSpiritSteps is left alone: the set step writes it before the shrine step reads it.
    spiritStepsDone = AwaitingTile;
    choosenIndex = NoPlace;
    // The payment may have discarded a tile of a candidate set, and a tile chosen for a
    // set that is gone could never be changed: the steps read the board as it is now.
    PlaceList allChecked;
    FindCandidates(SetCandidates::FaceUpTops(rules.State().Player(cause.playerId)), allChecked);
}

bool SpiritOfChange::ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    switch (spiritStepsDone) {
        case AwaitingTile:
            return ResolveChoiceStep(rules, cause, list);
        case TileChosen:
            return ResolveSetStep(rules, cause, list);
        case SetMade:
        case OneShrinePlaced:
            return ResolveShrineStep(rules, cause, list);
        // A count of 4 means both shrines are placed, so no step is left to take.
        default:
            SetCandidates::RefuseStepOrder(rules, cause, list);
            return false;
    }
}

bool SpiritOfChange::ResolveChoiceStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    if (!rules.CauseManager().RequireIndexes(cause, list)) {
        return false;
    }
    const CellIndex named = cause.cellIndexes[0];
    if (!SetCandidates::Holds(changeable, named) || !SetCandidates::AnyHolds(consolidable, named)) {
        // The turn machine refuses it; the highlighted tiles stay as they were.
        return false;
    }
    choosenIndex = named;
    rules.CauseManager().SetSpiritActivationPossibleCauses();
    // Narrows the targets from the tiles of every set to the sets that hold the chosen tile.
    graphicIIncludedPersonal.clear();
    // One step consequence per set the tile is in: the presentation shows each.
    for (std::size_t set = 0; set < consolidable.size(); ++set) {
        if (SetCandidates::Holds(consolidable[set], named)) {
            SetCandidates::AppendOnce(graphicIIncludedPersonal, consolidable[set]);
            SpiritFrame::GenerateStepConsequence(cause, list, ChoiceStepParameter);
        }
    }
    spiritStepsDone = TileChosen;
    return true;
}

bool SpiritOfChange::ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& causes = rules.CauseManager();
    if (!causes.RequireIndexes(cause, list)) {
        return false;
    }
    const CellIndex named = cause.cellIndexes[0];
    const auto& player = rules.State().Player(cause.playerId);
    const bool candidate = SetCandidates::AnyHolds(consolidable, named);
    // The named tile gives the kind the chosen tile takes; the group must reach it.
    PlaceList group;
    auto chosen = player.GetCellReadOnly(choosenIndex);
    auto tile = player.GetCellReadOnly(named);
    if (candidate && chosen && tile) {
        group = player.Consolidate(*chosen, -1, TileEnumExt::GetTileType(tile->value));
    }
    // The named tile may belong to a set that another special top starts; the group grown from the
    // chosen tile then misses it and the step is refused.
    if (group.size() < MinSetSize || !group.Contains(named)) {
        list.push_back(
            causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongSpiritCellIndex));
        return false;
    }

    const TileType kind = TileEnumExt::GetTileType(tile->value);
    const bool special = TileEnumExt::IsSpecialType(kind);
    SetCandidates::TurnSetFaceDown(rules, cause.playerId, group, special ? 2 : 1);
    // The limit is a step number, not a number of shrines: the set is step 2, so an ordinary kind
    // closes at 3 after one shrine and a special kind at 4 after two.
    maxSpiritSteps = special ? TwoShrinesPlaced : OneShrinePlaced;
    SetCandidates::CountSetKind(rules, cause.playerId, kind);
    // A Dragon set earns one point more than a set of the same size of another kind.
    const int points = TavPlayerScore::GetSingleConsolidationScore(static_cast<int>(group.size())) +
                       (kind == TileType::Dragon ? 1 : 0);
    list.push_back(TavCauseManager::MakeWithIndexes(cause.playerId, ConsequenceId::SetConsolidated, {points},
                                                    std::vector<CellIndex>(group.begin(), group.end())));
    list.push_back(TavCauseManager::Make(cause.playerId, ConsequenceId::PointEarned, {points}));

    causes.SetSpiritOfChangeOrCunningAfterConsolidation(maxSpiritSteps);
    graphicIIncludedPersonal = player.justConsolidated;
    spiritStepsDone = SetMade;
    SpiritFrame::GenerateStepConsequence(cause, list, SetStepParameter);
    if (spiritStepsDone == maxSpiritSteps || player.shrinesQuantity == 0) {
        DoResolveSpirit(rules, cause, list);
    }
    return true;
}

bool SpiritOfChange::ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto shrine = SetCandidates::PlaceShrineStep(rules, cause, list, ShrineStepParameter);
    if (!shrine) {
        return false;
    }
    // Counted only after the shrine has been placed, so a refused placement can be tried again.
    ++spiritStepsDone;
    const auto& player = rules.State().Player(cause.playerId);
    if (spiritStepsDone == maxSpiritSteps || player.shrinesQuantity == 0) {
        DoResolveSpirit(rules, cause, list);
    } else {
        graphicIIncludedPersonal = player.justConsolidated;
    }
    return true;
}

bool SpiritOfChange::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    return SpiritFrame::ResolveSpirit(rules, cause, list, true);
}

}  // namespace Tav::Rules
