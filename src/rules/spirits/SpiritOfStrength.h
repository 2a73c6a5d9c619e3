#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfStrength : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Strength;
    static constexpr bool HasSteps = true;

    PlaceList graphicHelper;
    bool isDoneWithMainPhase = false;
    int possibleTakeStep = 0;
    int possiblePlaceStep = 0;
    int tileCounter = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfStrength&, const SpiritOfStrength&) = default;
};

}  // namespace Tav::Rules
