#pragma once

#include "SpiritTemplate.h"

namespace Tav::Rules {

// Lets one pick take a tile free on a short side instead of a long one: before the
// turn's first pick (a first tile, then its pair) or right after it (the pair alone).
struct SpiritOfElegance : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Elegance;
    static constexpr bool HasSteps = true;

    // Parameter of the SpiritStep consequence: which pick the step made.
    static constexpr int FirstPickStep = 0;
    static constexpr int PrePickPairStep = 1;
    static constexpr int PostPickPairStep = 0;

    // Castle places, compactly: a castle holds at most as many tiles, and the ordinary
    // first tiles listed once per short-side copy stay within four entries per kind.
    using PickPlaceList = Brimwick::Utils::InlineVector<BoardPlace, TavConstants::TotalTilesNumber>;

    bool activatedPrePick = false;
    bool mustPairPick = false;
    int spiritStepsDone = 0;
    // Before the pick: the first tiles free on a short side. After it: the pair's copies.
    PickPlaceList pickableCells;
    // Before the pick: ordinary first tiles, once for each copy that only a short side frees.
    PickPlaceList pickableForPairCells;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    bool IsActivablePrepick(TavRules& rules);
    bool IsActivablePostpick(TavRules& rules);
    bool ResolveSpiritOfEleganceFirstPick(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritOfElegancePairPick(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfElegance&, const SpiritOfElegance&) = default;
};

}  // namespace Tav::Rules
