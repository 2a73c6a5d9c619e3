#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfDeception : SpiritTemplate {
    static constexpr SpiritType Type = SpiritType::Deception;
    static constexpr bool HasSteps = false;

    CastleCellList possiblePickList;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfDeception&, const SpiritOfDeception&) = default;
};

}  // namespace Tav::Rules
