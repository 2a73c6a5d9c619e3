/*
 * Supplies the board searches, place lists and step handling on which set-making powers are built.
 * Searches work on a grid copied from the player, whereas the step functions change the live state
 * through the rulebook. A set is scored and turned over first, and the fields written then say
 * which tiles a shrine may crown and how often. Refusals are reported through the consequence
 * list.
 */
#include "SetCandidates.h"

#include <algorithm>
#include <limits>

#include "../TavRules.h"

namespace Tav::Rules::SetCandidates {

void SeenPlaces::Add(const Cell& cell) {
    // The mask knows only x and y, which suffices because a grid has one top per stack. Checking
    // it first keeps `order` free of duplicates.
    if (!Holds(cell)) {
        mask |= Bit(cell);
        order.push_back(cell.index);
    }
}

CellGrid FaceUpTops(const TavPlayer& player) {
    return player.GetOnlyUpperTilesCopies(true, false);
}

Brimwick::Utils::InlineVector<Cell, 4> Neighbours(const CellGrid& grid, const Cell& cell) {
    constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    Brimwick::Utils::InlineVector<Cell, 4> cells;
    for (const auto& step : Steps) {
        const int x = cell.index.x + step[0];
        const int y = cell.index.y + step[1];
        // Tested before indexing, since a cell at x 0 or y 5 has a neighbour off the board.
        if (x < 0 || x >= TavConstants::PlayerBoardSizeX || y < 0 || y >= TavConstants::PlayerBoardSizeY) {
            continue;
        }
        // An empty optional means no face-up top there, so gaps and face-down tops end a group.
        if (const auto& next = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
            cells.push_back(*next);
        }
    }
    return cells;
}

bool Holds(std::span<const PackedPlace> set, CellIndex place) {
    return std::any_of(set.begin(), set.end(),
                       [&](const PackedPlace& entry) { return entry.ToIndex() == place; });
}

bool Holds(const PackedPlaceList& places, CellIndex place) {
    return Holds(std::span<const PackedPlace>(places.begin(), places.end()), place);
}

// Removing a place that is not listed does nothing, so vital tiles can be struck out without
// checking first.
void EraseOnce(PlaceList& places, CellIndex place) {
    auto found = std::find(places.begin(), places.end(), place);
    if (found != places.end()) {
        places.erase(found);
    }
}

void AppendOnce(PlaceList& places, std::span<const PackedPlace> set) {
    for (const auto& entry : set) {
        if (!places.Contains(entry.ToIndex())) {
            places.push_back(entry.ToIndex());
        }
    }
}

// A tile named at level 1 gives a shrine at level 2. The largest integer is left alone because
// incrementing it would be signed overflow.
GeneralCause ShrineCauseAbove(const GeneralCause& cause) {
    GeneralCause shrine = cause;
    auto& level = shrine.cellIndexes[0].z;
    // No tile stands at the top level an index can name, so the place above it is refused alike.
    if (level < std::numeric_limits<std::int32_t>::max()) {
        ++level;
    }
    return shrine;
}

std::optional<GeneralCause> PlaceShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                                            int stepParameter) {
    // The index check comes first because the next step reads `cellIndexes[0]`.
    if (!rules.CauseManager().RequireIndexes(cause, list)) {
        return std::nullopt;
    }
    GeneralCause shrine = ShrineCauseAbove(cause);
    if (!rules.CauseManager().ManageShrinePlaced(shrine, list, true)) {
        return std::nullopt;
    }
    // Generated only after the shrine was accepted, and from the raised cause, so the step names
    // the shrine's place and not the tile's.
    SpiritFrame::GenerateStepConsequence(shrine, list, stepParameter);
    return shrine;
}

void RefuseStepOrder(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    auto& causes = rules.CauseManager();
    // A cause with indexes is refused as out of order, naming its places; one without has no place
    // to name and is refused as the wrong class.
    list.push_back(cause.hasIndexes
                       ? causes.GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongStepOrder)
                       : causes.GenerateInvalidCauseConsequence(cause, InvalidType::InvalidCauseClass));
}

void TurnSetFaceDown(TavRules& rules, int seat, const PlaceList& group, int shrinesAllowed) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(seat);
    auto& statistics = state.statistics.playerStatistics[static_cast<std::size_t>(seat)];
    const int size = static_cast<int>(group.size());
    // The size is recorded twice: in the statistics, which are only counts, and in the player's
    // score, which affects the result.
    statistics.AddConsolidationSize(size);
    ++statistics.consolidationCounter;
    player.playerScore.AddConsolidationSize(size);
    for (const auto& place : group) {
        player.SetUpside(place, false);
    }
    // Replaces the group and allowance of any earlier set, so shrine rights do not add up across
    // sets.
    player.justConsolidated = group;
    player.availableToPlaceShrine = shrinesAllowed;
}

void CountSetKind(TavRules& rules, int seat, TileType kind) {
    auto& state = rules.State();
    auto& statistics = state.statistics.playerStatistics[static_cast<std::size_t>(seat)];
    switch (kind) {
        // Dragon counts as special too, so its case raises both counters: one Dragon set and one
        // Wind set give a special count of 2 and a dragon count of 1.
        case TileType::Dragon:
            ++statistics.dragonConsolidationCounter;
            ++statistics.specialConsolidationCounter;
            state.MutablePlayer(seat).playerScore.AddDragonConsolidation();
            break;
        case TileType::Season:
        case TileType::Wind:
            ++statistics.specialConsolidationCounter;
            break;
        // Anything that is not Dragon, Season or Wind lands here, so callers must pass the suit of
        // a real set: Empty or Shrine would be counted as a faction set.
        default:
            ++statistics.factionconsolidationCounter;
            break;
    }
}

}  // namespace Tav::Rules::SetCandidates
