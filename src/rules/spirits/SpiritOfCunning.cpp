/*
 * Finds groups of exactly three connected tops of one kind, turns a chosen one face down for a
 * fixed score and places the shrines that it allows. The set step accepts a tile only from the
 * candidate list kept in the power, yet grows the group afresh from the board and tests its size
 * again. It records how many shrines the kind allows in maxSpiritSteps, which the shrine step
 * reads, so the set step has to run first. Both steps go through DoResolveSpirit when no further
 * shrine can follow.
 */
#include "SpiritOfCunning.h"

#include "../TavRules.h"

namespace Tav::Rules {
namespace {

constexpr std::size_t SetSize = 3;
constexpr int SetPoints = 2;
// The SpiritStep consequence tells the presentation which step was taken.
constexpr int SetStepParameter = 0;
constexpr int ShrineStepParameter = 1;

}  // namespace

// Every maximal connected group of exactly three face-up tops of one kind, special
// kinds included, in scan order of their first tile. Shrines join none.
void SpiritOfCunning::FindSets(const CellGrid& grid, SetCandidates::SeenPlaces& seen, DisjointSetList& sets) {
    for (const auto& column : grid) {
        for (const auto& cell : column) {
            if (!cell || cell->IsShrine() || seen.Holds(*cell)) {
                continue;
            }
            const TileType kind = TileEnumExt::GetTileType(cell->value);
            auto group = SetCandidates::FillFrom(grid, *cell, seen, [kind](const Cell& next) {
                return TileEnumExt::GetTileType(next.value) == kind;
            });
            // Exactly three: a larger group is passed over whole and never cut down to three.
            if (group.size() == SetSize) {
                sets.Add(group);
            }
        }
    }
}

bool SpiritOfCunning::HasSet(const CellGrid& grid) {
    SetCandidates::SeenPlaces seen;
    DisjointSetList sets;
    FindSets(grid, seen, sets);
    return !sets.empty();
}

bool SpiritOfCunning::ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& causes = rules.CauseManager();
    if (!causes.RequireIndexes(cause, list)) {
        return false;
    }
    const CellIndex named = cause.cellIndexes[0];
    const auto& player = rules.State().Player(cause.playerId);
    const bool candidate = SetCandidates::AnyHolds(consolidable, named);
    PlaceList group;
    auto tile = player.GetCellReadOnly(named);
    if (candidate && tile) {
        group = player.Consolidate(*tile, -1, TileType::Empty);
    }
    // The list dates from before the payment, so a discard can have left two of the three tiles or
    // uncovered a fourth; either is refused, as is a tile in no candidate set.
    if (group.size() != SetSize) {
        list.push_back(
            causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongSpiritCellIndex));
        return false;
    }

    const TileType kind = TileEnumExt::GetTileType(tile->value);
    const bool special = TileEnumExt::IsSpecialType(kind);
    // The kind has to be known before the turn, because it decides the number of shrines handed
    // over with the set.
    SetCandidates::TurnSetFaceDown(rules, cause.playerId, group, special ? 2 : 1);
    maxSpiritSteps = special ? 2 : 1;
    SetCandidates::CountSetKind(rules, cause.playerId, kind);
    const bool dragon = kind == TileType::Dragon;
    if (dragon) {
        list.push_back(TavCauseManager::Make(cause.playerId, ConsequenceId::PointEarned, {1}));
    }
    list.push_back(TavCauseManager::MakeWithIndexes(cause.playerId, ConsequenceId::SetConsolidated,
                                                    {SetPoints},
                                                    std::vector<CellIndex>(group.begin(), group.end())));
    // This comes to 3 for a Dragon set and 2 for another kind.
    list.push_back(
        TavCauseManager::Make(cause.playerId, ConsequenceId::PointEarned, {SetPoints + (dragon ? 1 : 0)}));
    spiritStepsDone = SetMade;

    SpiritFrame::GenerateStepConsequence(cause, list, SetStepParameter);
    if (player.shrinesQuantity > 0) {
        causes.SetSpiritOfChangeOrCunningAfterConsolidation(maxSpiritSteps);
    } else {
        DoResolveSpirit(rules, cause, list);
    }
    graphicIIncludedPersonal = player.justConsolidated;
    return true;
}

bool SpiritOfCunning::ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto shrine = SetCandidates::PlaceShrineStep(rules, cause, list, ShrineStepParameter);
    if (!shrine) {
        return false;
    }
    ++spiritStepsDone;
    const auto& player = rules.State().Player(cause.playerId);
    // The step count includes the set while maxSpiritSteps counts shrines alone, hence
    // greater-than: the set and one shrine make 2, past a limit of 1 but within a limit of 2.
    if (spiritStepsDone > maxSpiritSteps || player.shrinesQuantity == 0) {
        DoResolveSpirit(rules, cause, list);
    }
    graphicIIncludedPersonal = player.justConsolidated;
    return true;
}

bool SpiritOfCunning::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    // Added before the shared close, so the end of the phase stands ahead of whatever that close
    // appends.
    list.push_back(TavCauseManager::Make(cause.playerId, ConsequenceId::ConsolidationPhaseEnded));
    return SpiritFrame::ResolveSpirit(rules, cause, list, true);
}

}  // namespace Tav::Rules
