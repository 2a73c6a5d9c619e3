#include "SpiritOfElegance.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfElegance::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfElegance::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfElegance::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }
bool SpiritOfElegance::ResolveSpiritStep(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
