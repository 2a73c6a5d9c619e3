#include "voices/Wood.h"

#include <array>
#include <vector>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "dsp/Modes.h"
#include "dsp/Random.h"

namespace tav::soundgen {

namespace {

// Bending modes of a free-free beam, relative to the first. Wood damps its high modes hard,
// which is what tells it apart from glass or metal.
constexpr std::array<double, 3> kBarRatios = {1.0, 2.756, 5.404};
constexpr std::array<double, 3> kBarLevels = {1.0, 0.4, 0.1};
constexpr std::array<double, 3> kBarDecayShares = {1.0, 0.35, 0.15};
constexpr double kDetuneSpread = 0.015;
constexpr double kClickDecaySeconds = 0.0012;
constexpr double kGrainSeconds = 0.012;
constexpr double kBodyDecaySeconds = 0.06;

}  // namespace

Mono Wood(const WoodStrike& strike, double seconds) {
    Random random(strike.seed);
    std::vector<Mode> modes;
    for (std::size_t i = 0; i < kBarRatios.size(); ++i) {
        // Real tiles are never perfectly uniform: a small random detune gives each strike its own colour.
        const double ratio = kBarRatios[i] * (1.0 + kDetuneSpread * random.Bipolar());
        const double level = i == 0 ? kBarLevels[i] : kBarLevels[i] * strike.brightness;
        modes.push_back({strike.pitch * ratio, level, strike.decay * kBarDecayShares[i], 0.0003,
                         random.Range(0.0, kTwoPi)});
    }
    modes.push_back({strike.bodyPitch, strike.bodyLevel, kBodyDecaySeconds, 0.0015, 0.0});
    modes.push_back({strike.bodyPitch * 1.47, strike.bodyLevel * 0.4, kBodyDecaySeconds * 0.6, 0.0015, 0.0});
    Mono out = RenderModes(modes, seconds);

    // The grain of the wood: noise through the tile's own resonances, broad rather than pure.
    Mono grain = StrikeNoise(kGrainSeconds * 2.0, kGrainSeconds / 3.0, strike.seed * 7919 + 5);
    Mono grainHigh = grain;
    Biquad::BandPass(strike.pitch, 4.0).ProcessInPlace(grain);
    Biquad::BandPass(strike.pitch * 2.756, 3.0).ProcessInPlace(grainHigh);
    MixInto(out, grain, 0, 0.9);
    MixInto(out, grainHigh, 0, 0.4 * strike.brightness);

    Mono click = StrikeNoise(0.01, kClickDecaySeconds, strike.seed * 7919 + 3);
    Biquad::BandPass(strike.pitch * 2.2, 0.9).ProcessInPlace(click);
    Biquad::LowPass(9000.0, 0.7).ProcessInPlace(click);
    MixInto(out, click, 0, strike.clickLevel * (0.6 + 0.4 * strike.brightness));
    for (double& sample : out) {
        sample *= strike.level;
    }
    return out;
}

Mono WoodBlock(double pitch, double level, std::uint64_t seed) {
    Random random(seed);
    const std::vector<Mode> modes = {
        {pitch, 1.0, 0.16, 0.0004, 0.0},
        {pitch * 1.62 * (1.0 + 0.01 * random.Bipolar()), 0.35, 0.08, 0.0004, 0.0},
        {pitch * 2.91, 0.12, 0.04, 0.0004, 0.0},
    };
    Mono out = RenderModes(modes, 0.35);
    Mono click = StrikeNoise(0.008, 0.0008, seed + 11);
    Biquad::BandPass(pitch * 3.0, 1.2).ProcessInPlace(click);
    MixInto(out, click, 0, 0.25);
    for (double& sample : out) {
        sample *= level;
    }
    return out;
}

}  // namespace tav::soundgen
