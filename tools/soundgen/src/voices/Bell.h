#pragma once

#include "dsp/Signal.h"

namespace tav::soundgen {

// A small bronze bell struck with a soft mallet: a strong tuned fundamental, a gently beating
// pair, and a few upper partials that fade long before it. Soft means a felt mallet: the onset
// rises over a couple of milliseconds instead of starting with a spike.
struct BellStrike {
    double pitch = 880.0;
    double decay = 2.5;       // T60 of the fundamental
    double brightness = 1.0;  // level of the upper partials
    double hardness = 0.3;    // level of the metallic strike noise
    double level = 1.0;
};

Mono Bell(const BellStrike& strike, double seconds);

// A deep temple bell: a hum below the strike note and long, slowly beating partials.
Mono TempleBell(double pitch, double seconds, double level);

double MidiToHz(double midi);

}  // namespace tav::soundgen
