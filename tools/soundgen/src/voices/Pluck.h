#pragma once

#include "dsp/Signal.h"

namespace tav::soundgen {

// A silk-strung zither plucked near the bridge: harmonic partials, each dying faster than the
// one below it, with the slight stretch of a stiff string.
struct PluckStrike {
    double pitch = 440.0;
    double decay = 2.0;      // T60 of the fundamental
    double position = 0.17;  // where along the string it is plucked: sets the tone colour
    double brightness = 1.0;
    double level = 1.0;
};

Mono Pluck(const PluckStrike& strike, double seconds);

}  // namespace tav::soundgen
