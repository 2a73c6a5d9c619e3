#pragma once

#include <vector>

#include "Signal.h"

namespace tav::soundgen {

// One resonance of a struck or plucked body: a sine that rises over `riseSeconds` and then
// decays by 60 dB over `decaySeconds`. Bells, gongs, wood and plucked strings are all sums of these.
struct Mode {
    double frequency = 440.0;
    double amplitude = 1.0;
    double decaySeconds = 1.0;
    double riseSeconds = 0.0;
    double phase = 0.0;
};

// Renders the sum of the modes for `seconds`. Modes at or above the Nyquist limit are skipped
// rather than folded back as harsh aliases.
Mono RenderModes(const std::vector<Mode>& modes, double seconds);

// Like RenderModes, but every mode's frequency glides by `glideRatio` towards the end
// (a tam-tam's pitch sags slightly as it rings down).
Mono RenderGlidingModes(const std::vector<Mode>& modes, double seconds, double glideRatio,
                        double glideSeconds);

}  // namespace tav::soundgen
