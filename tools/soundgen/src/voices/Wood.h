#pragma once

#include <cstdint>

#include "dsp/Signal.h"

namespace tav::soundgen {

// A hard, thick tile struck against wood. The tile rings as a free bar (its modes sit at the
// ratios of a beam with free ends), the table answers with a short low thump, and the contact
// itself is a millisecond of bright noise.
struct WoodStrike {
    double pitch = 1800.0;     // first bending mode of the tile, Hz
    double decay = 0.05;       // T60 of that mode; higher modes die faster
    double bodyPitch = 240.0;  // the table's thump
    double bodyLevel = 0.45;
    double clickLevel = 0.35;
    double brightness = 1.0;  // scales the upper modes: 0.5 is a dull knock, 1.5 a sharp clack
    double level = 1.0;
    std::uint64_t seed = 1;
};

inline constexpr double kWoodTailSeconds = 0.3;

Mono Wood(const WoodStrike& strike, double seconds = kWoodTailSeconds);

// A hollow block with a cavity resonance: the music's gentle percussion.
Mono WoodBlock(double pitch, double level, std::uint64_t seed);

}  // namespace tav::soundgen
