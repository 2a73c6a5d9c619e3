/*
 * Offers one extra shrine placement in three calls: test, payment, then resolution.
 */
#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

struct SpiritOfFaith : SpiritTemplate {
    static constexpr SpiritType Type = SpiritType::Faith;
    static constexpr bool HasSteps = false;

    // Raised by the test when the seat has fewer than two shrines; DoActivate lowers it, whether
    // paid or refused.
    bool cantDiscardShrine = false;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfFaith&, const SpiritOfFaith&) = default;
};

}  // namespace Tav::Rules
