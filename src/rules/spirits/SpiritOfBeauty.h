#pragma once

#include "DisjointSetPower.h"

namespace Tav::Rules {

// Turns face down a connected group of at least four face-up tops of one face value,
// whatever their kinds, as a set worth a Dragon set of its size, and lets up to two
// reserve shrines crown it.
struct SpiritOfBeauty : DisjointSetPower<SpiritOfBeauty> {
    static constexpr SpiritType Type = SpiritType::Beauty;
    // The set step takes any group of four of one value, listed or not: the list is
    // only what the move generator and the highlights offer, so it follows the board.
    static constexpr bool SearchesAgainAfterPayment = true;

    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfBeauty&, const SpiritOfBeauty&) = default;

  private:
    friend DisjointSetPower<SpiritOfBeauty>;

    static void FindSets(const CellGrid& grid, SetCandidates::SeenPlaces& seen, DisjointSetList& sets);
    static bool HasSet(const CellGrid& grid);
    bool ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
};

}  // namespace Tav::Rules
