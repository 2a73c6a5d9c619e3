#include "SpiritOfChange.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfChange::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfChange::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfChange::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }
bool SpiritOfChange::ResolveSpiritStep(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
