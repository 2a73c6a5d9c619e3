#pragma once

#include "boardview/input/TavInteractionManager.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

// The spirit widgets' links to the input controller: the button, the card's offer, the panel's
// shrine payment, and the modes the sequences set. The director adds its own (names, hints).
SpiritSequences::Links SpiritLinks(BoardView::TavInteractionManager& input,
                                   std::function<bool(int)> isLocalSeat);

}  // namespace Tav::Presentation
