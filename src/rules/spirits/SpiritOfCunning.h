#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfCunning : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Cunning;
    static constexpr bool HasSteps = true;

    CandidateSets consolidable;
    int spiritStepsDone = 0;
    int maxSpiritSteps = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfCunning&, const SpiritOfCunning&) = default;
};

}  // namespace Tav::Rules
