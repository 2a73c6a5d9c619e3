#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

// The Deep's tile goes from the castle to the board, with no beat held after it.
Platform::Routine SpiritSequences::DeepEffect(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    co_await CastleRemoval(std::move(consequence), std::move(snapshot), false);
}

}  // namespace Tav::Presentation
