#include "SpiritOfDeception.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfDeception::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfDeception::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfDeception::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
