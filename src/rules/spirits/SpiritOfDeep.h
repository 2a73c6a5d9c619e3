#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfDeep : SpiritTemplate {
    static constexpr SpiritType Type = SpiritType::Deep;
    static constexpr bool HasSteps = false;

    CastleCellList possiblePickList;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfDeep&, const SpiritOfDeep&) = default;
};

}  // namespace Tav::Rules
