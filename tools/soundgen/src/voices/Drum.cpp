#include "voices/Drum.h"

#include <vector>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "dsp/Modes.h"

namespace tav::soundgen {

namespace {

constexpr double kDrumSeconds = 0.7;
constexpr double kPitchDrop = 0.8;
constexpr double kShakerSeconds = 0.09;

}  // namespace

Mono FrameDrum(double pitch, double level, std::uint64_t seed) {
    // Membrane modes of a circular drum (Bessel zeros relative to the first).
    const std::vector<Mode> modes = {
        {pitch, 1.0, 0.45, 0.002, 0.0},
        {pitch * 1.59, 0.3, 0.2, 0.002, 0.0},
        {pitch * 2.14, 0.12, 0.12, 0.002, 0.0},
    };
    Mono out = RenderGlidingModes(modes, kDrumSeconds, kPitchDrop, 0.08);
    Mono slap = StrikeNoise(0.05, 0.01, seed);
    Biquad::LowPass(900.0, 0.7).ProcessInPlace(slap);
    MixInto(out, slap, 0, 0.5);
    for (double& sample : out) {
        sample *= level;
    }
    return out;
}

Mono Shaker(double level, std::uint64_t seed) {
    Mono out = StrikeNoise(kShakerSeconds, 0.02, seed);
    // The seeds do not hit all at once: a soft swell of a few milliseconds.
    FadeIn(out, 0.012);
    Biquad::HighPass(5000.0, 0.7).ProcessInPlace(out);
    Biquad::LowPass(11000.0, 0.7).ProcessInPlace(out);
    for (double& sample : out) {
        sample *= level;
    }
    return out;
}

}  // namespace tav::soundgen
