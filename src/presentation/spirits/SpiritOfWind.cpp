#include "presentation/spirits/FamilySequences.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

using SpiritFamilies::kStepBeat;

// The Wind turns a tile face down, lifts one, or sets a shrine down; each step then holds a beat.
Platform::Routine SpiritSequences::WindStep(StepParts step, Snapshot snapshot) {
    if (step.parameter == Rules::SpiritOfWind::FlippedConsequence && step.hasCell) {
        co_await BoardChange(step.cell, step.seat, Change::Flip, snapshot);
    } else if (step.parameter == Rules::SpiritOfWind::LiftedConsequence && step.hasCell) {
        co_await BoardChange(step.cell, step.seat, Change::Remove, snapshot);
    } else if (step.parameter == Rules::SpiritOfWind::PlacedConsequence && step.hasCell) {
        co_await BoardChange(step.cell, step.seat, Change::PlaceShrine, snapshot);
    }
    co_await Platform::Seconds(kStepBeat);
}

}  // namespace Tav::Presentation
