/*
 * Adds no state of its own: the free tiles and the payable ones sit in members inherited from
 * SpiritTemplate, and resolution reads the board instead of a stored list.
 */
#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfDestruction : SpiritTemplate {
    static constexpr SpiritType Type = SpiritType::Destruction;
    static constexpr bool HasSteps = false;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfDestruction&, const SpiritOfDestruction&) = default;
};

}  // namespace Tav::Rules
