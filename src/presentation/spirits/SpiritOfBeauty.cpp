#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

// Beauty's shrine steps (1) crown its set; the set step leaves the board as it stands.
Platform::Routine SpiritSequences::BeautyStep(StepParts step, Snapshot snapshot) {
    co_await CrownSet(step, step.parameter == 1, std::move(snapshot));
}

}  // namespace Tav::Presentation
