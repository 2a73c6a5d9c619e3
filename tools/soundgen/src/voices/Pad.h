#pragma once

#include <cstdint>

#include "dsp/Envelopes.h"
#include "dsp/Signal.h"

namespace tav::soundgen {

// A soft, breathy pad: a few detuned unisons of a mellow harmonic tone (like a reed organ heard
// through a paper wall), swelling in and fading out. Each channel gets its own detuning so the
// chord is wide without any modulation.
struct PadNote {
    double pitch = 220.0;
    double holdSeconds = 4.0;
    Adsr envelope{1.6, 1.0, 0.85, 2.4};
    double warmth = 4.0;  // harmonics fall off as exp(-n / warmth)
    double level = 1.0;
    std::uint64_t seed = 1;
};

Stereo Pad(const PadNote& note);

// A round, quiet bass: a sine with a touch of its octave.
Mono SoftBass(double pitch, double holdSeconds, double level);

}  // namespace tav::soundgen
