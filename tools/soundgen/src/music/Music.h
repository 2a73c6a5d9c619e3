#pragma once

#include "dsp/Signal.h"

namespace tav::soundgen {

// The two background loops: the menu's, slow and spacious, and the match's, with a gentle pulse.
Stereo MenuMusic();
Stereo GameplayMusic();

}  // namespace tav::soundgen
