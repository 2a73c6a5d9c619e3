#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfWind : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Wind;
    static constexpr bool HasSteps = true;

    int spiritStepsDone = 0;
    bool optionalStepDone = false;
    bool cantFlip = false;
    std::optional<Cell> removedShrine;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfWind&, const SpiritOfWind&) = default;
};

}  // namespace Tav::Rules
