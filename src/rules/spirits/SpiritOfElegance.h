#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfElegance : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Elegance;
    static constexpr bool HasSteps = true;

    bool activatedPrePick = false;
    bool mustPairPick = false;
    int spiritStepsDone = 0;
    CastleCellList pickableCells;
    CastleCellList pickableForPairCells;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfElegance&, const SpiritOfElegance&) = default;
};

}  // namespace Tav::Rules
