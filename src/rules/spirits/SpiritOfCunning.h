#pragma once

#include "SetCandidates.h"
#include "SpiritTemplate.h"

namespace Tav::Rules {

// Turns face down a connected group of exactly three face-up tops of one kind, too
// small for an ordinary set, scores it as a set of three and lets one shrine crown it,
// or two for a special kind. Closing the power also ends the consolidation phase.
struct SpiritOfCunning : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Cunning;
    static constexpr bool HasSteps = true;

    // Steps accepted since activation.
    static constexpr int AwaitingSet = 0;
    static constexpr int SetMade = 1;
    static constexpr int OneShrinePlaced = 2;

    // Candidate sets of three like tiles on the active seat's board, each in fill order.
    DisjointSetList consolidable;
    int spiritStepsDone = 0;
    // Shrines the last set allows: 1, or 2 for a special kind; kept across activations.
    int maxSpiritSteps = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfCunning&, const SpiritOfCunning&) = default;

  private:
    bool ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    void FindCandidates(const CellGrid& grid, SetCandidates::SeenPlaces& seen);
};

}  // namespace Tav::Rules
