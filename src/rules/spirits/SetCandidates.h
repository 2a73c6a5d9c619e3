#pragma once

// What the three set-making powers (Beauty, Change, Cunning) share: a compact list of
// candidate sets, the flood fill that finds them on the face-up tops of a board, the
// test of which tiles may pay without losing every set, and the scoring of a set.
#include <cstdint>
#include <optional>
#include <span>

#include "../util/ListExt.h"
#include "SpiritTemplate.h"

namespace Tav::Rules {

// A place of a board top in one byte, (x * 6 + y) * 7 + z: candidate lists hold
// hundreds of places, and every copy of a match state carries them.
struct PackedPlace {
    std::uint8_t code = 0;

    // For places of the board itself: x and y within 0..5, z below the tallest stack.
    static PackedPlace From(CellIndex index) {
        return {static_cast<std::uint8_t>(
            (index.x * TavConstants::PlayerBoardSizeY + index.y) * TavConstants::MaxStackHeight + index.z)};
    }
    [[nodiscard]] CellIndex ToIndex() const {
        const int place = code / TavConstants::MaxStackHeight;
        return {place / TavConstants::PlayerBoardSizeY, place % TavConstants::PlayerBoardSizeY,
                code % TavConstants::MaxStackHeight};
    }
    friend bool operator==(const PackedPlace&, const PackedPlace&) = default;
};
using PackedPlaceList = Brimwick::Utils::InlineVector<PackedPlace, TavConstants::PlayerBoardSlots>;

// Candidate sets, each in fill order, stored flat because every copy of a match state
// carries them: the places of all sets one after another, and where each set ends.
template <std::size_t MaxSets, std::size_t MaxPlaces>
class CandidateSetList {
  public:
    using Set = std::span<const PackedPlace>;

    [[nodiscard]] std::size_t size() const { return ends.size(); }
    [[nodiscard]] bool empty() const { return ends.empty(); }
    void clear() {
        places.clear();
        ends.clear();
    }
    [[nodiscard]] Set operator[](std::size_t set) const {
        const std::size_t first = set == 0 ? 0 : ends[set - 1];
        return {places.begin() + first, places.begin() + ends[set]};
    }
    void Add(const PackedPlaceList& set) {
        for (const auto& place : set) {
            places.push_back(place);
        }
        ends.push_back(static_cast<std::uint16_t>(places.size()));
    }

    friend bool operator==(const CandidateSetList&, const CandidateSetList&) = default;

  private:
    Brimwick::Utils::InlineVector<PackedPlace, MaxPlaces> places;
    Brimwick::Utils::InlineVector<std::uint16_t, MaxSets> ends;
};

// Beauty's and Cunning's sets never share a tile and hold three tiles or more, so the
// 24 tops of a board give at most eight of them.
inline constexpr std::size_t MaxDisjointSets = TavConstants::PlayerBoardSlots / 3;
using DisjointSetList = CandidateSetList<MaxDisjointSets, TavConstants::PlayerBoardSlots>;

namespace SetCandidates {

// Places a search has seen, in the order first seen.
class SeenPlaces {
  public:
    [[nodiscard]] bool Holds(const Cell& cell) const { return (mask & Bit(cell)) != 0; }
    void Add(const Cell& cell);
    [[nodiscard]] const PlaceList& Order() const { return order; }

  private:
    static std::uint64_t Bit(const Cell& cell) {
        return std::uint64_t{1} << static_cast<unsigned>(cell.index.x * TavConstants::PlayerBoardSizeY +
                                                         cell.index.y);
    }
    std::uint64_t mask = 0;
    PlaceList order;
};

// The grid the powers search: each stack's top when it lies face up, shrines included.
CellGrid FaceUpTops(const TavPlayer& player);

// The cells of the grid next to `cell`, in the board's order x+1, x-1, y+1, y-1.
Brimwick::Utils::InlineVector<Cell, 4> Neighbours(const CellGrid& grid, const Cell& cell);

// The group of `start`: starting from it, each popped cell adds every neighbour that
// `joins` accepts and `seen` does not hold yet, last in first out. `start` joins first.
template <typename Joins>
PackedPlaceList FillFrom(const CellGrid& grid, const Cell& start, SeenPlaces& seen, Joins joins) {
    PackedPlaceList group;
    Brimwick::Utils::InlineVector<Cell, TavConstants::PlayerBoardSlots> stack;
    seen.Add(start);
    group.push_back(PackedPlace::From(start.index));
    stack.push_back(start);
    while (!stack.empty()) {
        const Cell cell = Brimwick::Ext::GetAndRemoveLast(stack);
        for (const Cell& next : Neighbours(grid, cell)) {
            if (!seen.Holds(next) && joins(next)) {
                seen.Add(next);
                group.push_back(PackedPlace::From(next.index));
                stack.push_back(next);
            }
        }
    }
    return group;
}

// Compared at full width, so that no index of a cause can alias a board place.
bool Holds(std::span<const PackedPlace> set, CellIndex place);
bool Holds(const PackedPlaceList& places, CellIndex place);
// Whether any of the candidate sets holds `place`.
template <typename SetList>
bool AnyHolds(const SetList& sets, CellIndex place) {
    for (std::size_t set = 0; set < sets.size(); ++set) {
        if (Holds(sets[set], place)) {
            return true;
        }
    }
    return false;
}
void EraseOnce(PlaceList& places, CellIndex place);
void AppendOnce(PlaceList& places, std::span<const PackedPlace> set);

// Removes from `discardable` each tile of `set` without which `hasSet` finds no set
// on the grid any more: such a tile may not pay. Returns whether any was removed.
template <typename HasSet>
bool RemoveVitalTiles(const CellGrid& grid, std::span<const PackedPlace> set, PlaceList& discardable,
                      HasSet hasSet) {
    bool removed = false;
    for (const auto& place : set) {
        const CellIndex index = place.ToIndex();
        CellGrid without = grid;
        without[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)].reset();
        if (!hasSet(without)) {
            EraseOnce(discardable, index);
            removed = true;
        }
    }
    return removed;
}

// Beauty's and Cunning's answer once their sets are found: with two sets any tile may
// pay, since no tile is in both; with one, only the tiles it can spare, and a reserve
// shrine pays too; with none the power cannot run.
template <typename HasSet>
bool DecideDisjoint(SpiritTemplate& power, const TavPlayer& player, const CellGrid& grid,
                    const DisjointSetList& sets, const PlaceList& seen, HasSet hasSet) {
    if (sets.empty()) {
        power.discardableToPass.clear();
        return false;
    }
    power.discardableToPass = seen;
    if (sets.size() >= 2) {
        return true;
    }
    RemoveVitalTiles(grid, sets[0], power.discardableToPass, hasSet);
    return !power.discardableToPass.empty() || player.shrinesQuantity >= 1;
}

// The shrine of a shrine step stands one level above the named face-down tile. The
// step works on this copy, so that the cause stored and sent replays to the same place.
GeneralCause ShrineCauseAbove(const GeneralCause& cause);
// The common part of a shrine step: the turn machine places the shrine (or refuses it,
// naming the shrine's place) and the step consequence follows. Returns the cause naming
// the shrine's place, with which the power goes on, or nothing when refused.
std::optional<GeneralCause> PlaceShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                                            int stepParameter);
// The answer to a step sent when the power expects none.
void RefuseStepOrder(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

// Scores a set made by a power by the ordinary size table and turns it face down; it
// becomes the set that shrines may crown, `shrinesAllowed` times.
void TurnSetFaceDown(TavRules& rules, int seat, const PlaceList& group, int shrinesAllowed);
// The set counters of `kind`; a Dragon set also earns its bonus point.
void CountSetKind(TavRules& rules, int seat, TileType kind);

}  // namespace SetCandidates
}  // namespace Tav::Rules
