#pragma once

#include "DisjointSetPower.h"

namespace Tav::Rules {

// Turns face down a connected group of exactly three face-up tops of one kind, too
// small for an ordinary set, scores it as a set of three and lets one shrine crown it,
// or two for a special kind. Closing the power also ends the consolidation phase.
struct SpiritOfCunning : DisjointSetPower<SpiritOfCunning> {
    static constexpr SpiritType Type = SpiritType::Cunning;
    // The set step takes only the sets the activability test found before the payment:
    // a group of three that a discard made is no candidate.
    static constexpr bool SearchesAgainAfterPayment = false;
    // Shrines the last set allows: 1, or 2 for a special kind; kept across activations.
    int maxSpiritSteps = 0;

    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfCunning&, const SpiritOfCunning&) = default;

  private:
    friend DisjointSetPower<SpiritOfCunning>;

    static void FindSets(const CellGrid& grid, SetCandidates::SeenPlaces& seen, DisjointSetList& sets);
    static bool HasSet(const CellGrid& grid);
    bool ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
};

}  // namespace Tav::Rules
