#pragma once

#include <cstdint>

#include "dsp/Signal.h"

namespace tav::soundgen {

// A frame drum struck with the palm: a low membrane tone that drops in pitch, and a dull skin slap.
Mono FrameDrum(double pitch, double level, std::uint64_t seed);

// A seed shaker: a puff of high, soft noise.
Mono Shaker(double level, std::uint64_t seed);

}  // namespace tav::soundgen
