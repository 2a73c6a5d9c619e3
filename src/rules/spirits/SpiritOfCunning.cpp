#include "SpiritOfCunning.h"

#include "../TavRules.h"

namespace Tav::Rules {

// TEMPORARY: not yet offered; being written.
bool SpiritOfCunning::IsSpiritActivable(TavRules&, TavPlayer::BoardStatus) { return false; }
void SpiritOfCunning::DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    SpiritFrame::Activate(*this, rules, cause, list, true);
}
bool SpiritOfCunning::DoResolveSpirit(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }
bool SpiritOfCunning::ResolveSpiritStep(TavRules&, const GeneralCause&, ConsequenceList&) { return false; }

}  // namespace Tav::Rules
