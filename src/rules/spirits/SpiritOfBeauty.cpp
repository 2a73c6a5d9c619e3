/*
 * Finds connected groups of four or more tops that share a face value, and carries out the steps
 * that turn one face down and then place shrines. FindSets and HasSet work on a grid alone, while
 * the steps change the match through TavRules and append what happened to the consequence list. A
 * step that returns false leaves spiritStepsDone as it was. The set step must come first, since it
 * sets the count that the shrine step raises, and either step closes the power when no further
 * shrine can follow.
 */
#include "SpiritOfBeauty.h"

#include "../TavRules.h"

namespace Tav::Rules {
namespace {

// Shared by the search and the set step, so that both hold a group to the same size.
constexpr std::size_t MinSetSize = 4;
constexpr int ShrinesAllowed = 2;
// The SpiritStep consequence tells the presentation which step was taken.
constexpr int SetStepParameter = 0;
constexpr int ShrineStepParameter = 1;

}  // namespace

// Every maximal connected group of at least four face-up tops of one face value, in
// scan order of their first tile. Special kinds and shrines start and join none.
void SpiritOfBeauty::FindSets(const CellGrid& grid, SetCandidates::SeenPlaces& seen, DisjointSetList& sets) {
    for (const auto& column : grid) {
        for (const auto& cell : column) {
            if (!cell) {
                continue;
            }
            if (TileEnumExt::IsSpecialType(cell->value) || cell->IsShrine() || seen.Holds(*cell)) {
                seen.Add(*cell);
                continue;
            }
            const int value = TileEnumExt::GetTileValue(cell->value);
            auto group = SetCandidates::FillFrom(grid, *cell, seen, [value](const Cell& next) {
                return !TileEnumExt::IsSpecialType(next.value) &&
                       TileEnumExt::GetTileValue(next.value) == value;
            });
            // A smaller group is dropped, but its tiles stay seen, so the scan does not fill it
            // again from its next tile.
            if (group.size() >= MinSetSize) {
                sets.Add(group);
            }
        }
    }
}

bool SpiritOfBeauty::HasSet(const CellGrid& grid) {
    SetCandidates::SeenPlaces seen;
    DisjointSetList sets;
    FindSets(grid, seen, sets);
    return !sets.empty();
}

bool SpiritOfBeauty::ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& causes = rules.CauseManager();
    if (!causes.RequireIndexes(cause, list)) {
        return false;
    }
    const auto& player = rules.State().Player(cause.playerId);
    // The named tile need not start a candidate: its group takes special kinds too.
    PlaceList group;
    if (auto named = player.GetCellReadOnly(cause.cellIndexes[0])) {
        group = player.Consolidate(*named, TileEnumExt::GetTileValue(named->value), TileType::Empty);
    }
    // An empty place leaves the group empty, so it is refused here too, before anything on the
    // board has changed.
    if (group.size() < MinSetSize) {
        list.push_back(
            causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongSpiritCellIndex));
        return false;
    }

    SetCandidates::TurnSetFaceDown(rules, cause.playerId, group, ShrinesAllowed);
    // Scored as a Dragon set of its size.
    SetCandidates::CountSetKind(rules, cause.playerId, TileType::Dragon);
    const int points = TavPlayerScore::GetSingleConsolidationScore(static_cast<int>(group.size())) + 1;
    list.push_back(TavCauseManager::Make(cause.playerId, ConsequenceId::PointEarned, {1}));
    list.push_back(TavCauseManager::Make(cause.playerId, ConsequenceId::PointEarned, {points}));
    list.push_back(TavCauseManager::MakeWithIndexes(cause.playerId, ConsequenceId::SetConsolidated, {points},
                                                    std::vector<CellIndex>(group.begin(), group.end())));
    SpiritFrame::GenerateStepConsequence(cause, list, SetStepParameter);
    spiritStepsDone = SetMade;
    // player refers to the live state, so these counts are read as they stand after the set was
    // turned.
    if (player.shrinesQuantity > 0 && player.availableToPlaceShrine > 0) {
        causes.SetSpiritStepOrSpiritEffectCauses();
    } else {
        DoResolveSpirit(rules, cause, list);
    }
    // Set after a possible close, so that the targets end as the tiles just turned, whatever the
    // close does to them.
    graphicIIncludedPersonal = player.justConsolidated;
    return true;
}

bool SpiritOfBeauty::ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto shrine = SetCandidates::PlaceShrineStep(rules, cause, list, ShrineStepParameter);
    if (!shrine) {
        return false;
    }
    ++spiritStepsDone;
    const auto& player = rules.State().Player(cause.playerId);
    // A second shrine takes the count past OneShrinePlaced; an empty reserve or no shrine left to
    // place closes the power sooner.
    if (spiritStepsDone > OneShrinePlaced || player.shrinesQuantity == 0 ||
        player.availableToPlaceShrine == 0) {
        DoResolveSpirit(rules, cause, list);
    }
    graphicIIncludedPersonal = player.justConsolidated;
    return true;
}

bool SpiritOfBeauty::DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    return SpiritFrame::ResolveSpirit(rules, cause, list, true);
}

}  // namespace Tav::Rules
