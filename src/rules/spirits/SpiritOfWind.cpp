#include "SpiritOfWind.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfWind::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfWind::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfWind::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }
bool SpiritOfWind::ResolveSpiritStep(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
