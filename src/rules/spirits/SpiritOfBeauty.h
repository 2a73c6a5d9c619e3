#pragma once

#include "SetCandidates.h"
#include "SpiritTemplate.h"

namespace Tav::Rules {

// Turns face down a connected group of at least four face-up tops of one face value,
// whatever their kinds, as a set worth a Dragon set of its size, and lets up to two
// reserve shrines crown it.
struct SpiritOfBeauty : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Beauty;
    static constexpr bool HasSteps = true;

    // Steps accepted since activation.
    static constexpr int AwaitingSet = 0;
    static constexpr int SetMade = 1;
    static constexpr int OneShrinePlaced = 2;

    // Candidate sets of like face values on the active seat's board, each in fill
    // order; special kinds start none.
    DisjointSetList consolidable;
    int spiritStepsDone = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfBeauty&, const SpiritOfBeauty&) = default;

  private:
    bool ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    void FindCandidates(const CellGrid& grid, SetCandidates::SeenPlaces& seen);
};

}  // namespace Tav::Rules
