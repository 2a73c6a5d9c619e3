/*
 * Runs causes on a private rulebook copy by handing each one to that copy's own cause manager, so
 * the sandbox applies the match's rules.
 */
#include "Simulator.h"

namespace Tav::Rules {

void Simulator::Reset(const TavRules& rules) {
    simulatorRulebook = rules.CopyRulebook();
    simulatorRulebook->PrepareSimulation();
}

void Simulator::ForceState(const TavMatchState& state) {
    auto& own = simulatorRulebook->State();
    // `State()` returns this very object, so a caller may pass it back; copying it onto itself is
    // skipped.
    if (&state != &own) {
        state.CopyTo(own);
    }
}

const TavMatchState& Simulator::SimulateCauseBatch(std::span<GeneralCause> causeBatch,
                                                   ConsequenceList& consequences) {
    auto& manager = simulatorRulebook->CauseManager();
    for (auto& cause : causeBatch) {
        consequences.clear();
        manager.CauseValidator(cause, consequences);
    }
    return simulatorRulebook->GetReadonlySnapshot();
}

}  // namespace Tav::Rules
