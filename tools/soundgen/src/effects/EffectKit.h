#pragma once

#include "dsp/Signal.h"

namespace tav::soundgen {

// Small helpers that let an effect read like a cue sheet: parts placed at times on a canvas.
Mono Canvas(double seconds);
void Place(Mono& canvas, const Mono& part, double atSeconds, double gain = 1.0);

// The same small wooden room for every effect, so that they sit together in the game.
Mono InRoom(const Mono& dry, double wet);

// Final level, edges and DC for a one-shot.
Mono Finished(Mono clip, double peakDb);

}  // namespace tav::soundgen
