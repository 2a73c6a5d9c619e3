#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

// Change's shrine steps (2) crown its set; its choice and set steps leave the board as it stands.
Platform::Routine SpiritSequences::ChangeStep(StepParts step, Snapshot snapshot) {
    co_await CrownSet(step, step.parameter >= 2, std::move(snapshot));
}

}  // namespace Tav::Presentation
