#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfBeauty : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Beauty;
    static constexpr bool HasSteps = true;

    // Candidate sets of like face values, each in fill order.
    CandidateSets consolidable;
    int spiritStepsDone = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfBeauty&, const SpiritOfBeauty&) = default;
};

}  // namespace Tav::Rules
