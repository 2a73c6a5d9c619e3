#pragma once

#include <cstdint>

#include "dsp/Signal.h"

namespace tav::soundgen {

// A flat bronze gong. Dozens of inharmonic plate modes: the low ones sound at once and ring for
// seconds, the high ones bloom in over a fraction of a second (energy climbing the spectrum, the
// gong's signature swell), and the whole pitch sags a little as it settles.
struct GongStrike {
    double pitch = 90.0;       // lowest mode, Hz
    double decay = 6.0;        // T60 of the low modes
    double bloom = 0.35;       // rise time of the highest modes
    double density = 1.0;      // how many upper modes take part (more = brighter, more menacing)
    double malletLevel = 0.5;  // the felt mallet's thump
    double level = 1.0;
    std::uint64_t seed = 1;
};

Mono Gong(const GongStrike& strike, double seconds);

}  // namespace tav::soundgen
