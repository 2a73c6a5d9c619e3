#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfChange : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Change;
    static constexpr bool HasSteps = true;

    CandidateSets consolidable;
    int spiritStepsDone = 0;
    int maxSpiritSteps = 0;
    CellIndex choosenIndex = NoPlace;
    PlaceList changeable;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfChange&, const SpiritOfChange&) = default;
};

}  // namespace Tav::Rules
