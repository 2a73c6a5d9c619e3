#include "presentation/spirits/FamilySequences.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

using SpiritFamilies::kStepBeat;

// Cunning's shrine steps (1) crown its set, and each of its steps holds a beat.
Platform::Routine SpiritSequences::CunningStep(StepParts step, Snapshot snapshot) {
    co_await CrownSet(step, step.parameter == 1, std::move(snapshot));
    co_await Platform::Seconds(kStepBeat);
}

}  // namespace Tav::Presentation
