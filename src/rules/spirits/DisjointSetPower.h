#pragma once

#include "SetCandidates.h"

namespace Tav::Rules {

// What Beauty and Cunning share: sets that never share a tile are found on the face-up
// tops of the active board, one of them is turned face down by a set step, and shrine
// steps may then crown it. `Power` supplies the set finder (`FindSets`, `HasSet`), the
// two steps (`ResolveSetStep`, `ResolveShrineStep`) and `SearchesAgainAfterPayment`:
// whether the candidates are listed again once a discard payment has changed the board.
template <typename Power>
struct DisjointSetPower : SpiritTemplateWithStep {
    static constexpr bool HasSteps = true;

    // Steps accepted since activation.
    static constexpr int AwaitingSet = 0;
    static constexpr int SetMade = 1;
    static constexpr int OneShrinePlaced = 2;

    // Candidate sets on the active seat's board, each in fill order.
    DisjointSetList consolidable;
    int spiritStepsDone = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const DisjointSetPower&, const DisjointSetPower&) = default;

  protected:
    void FindCandidates(const CellGrid& grid, SetCandidates::SeenPlaces& seen);
};

// Defined with the two powers that use it, which are its only instances.
struct SpiritOfBeauty;
struct SpiritOfCunning;
extern template struct DisjointSetPower<SpiritOfBeauty>;
extern template struct DisjointSetPower<SpiritOfCunning>;

}  // namespace Tav::Rules
