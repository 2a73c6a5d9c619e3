#include "SpiritOfDeep.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfDeep::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfDeep::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfDeep::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
