#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

// Deception's tile goes from the castle to the board, and the effect holds a beat at its end.
Platform::Routine SpiritSequences::DeceptionEffect(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    co_await CastleRemoval(std::move(consequence), std::move(snapshot), true);
}

}  // namespace Tav::Presentation
