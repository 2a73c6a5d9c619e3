#include "SpiritOfStrength.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfStrength::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfStrength::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfStrength::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }
bool SpiritOfStrength::ResolveSpiritStep(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
