/*
 * Builds a gong strike from a bank of gliding modes with a low-passed noise thump mixed in at the
 * start, then scales the sum by the strike's level. The modes draw their jitter, levels and phases
 * from one seeded generator, so adding or reordering a draw changes the values that later modes
 * receive.
 */
#include "voices/Gong.h"

#include <cmath>
#include <vector>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "dsp/Modes.h"
#include "dsp/Random.h"

namespace tav::soundgen {

namespace {

constexpr int kBaseModeCount = 56;
constexpr double kTopFrequency = 7500.0;
constexpr int kBeatingPairs = 10;
constexpr double kGlideRatio = 0.985;
constexpr double kGlideSeconds = 0.8;
constexpr double kMalletSeconds = 0.12;

}  // namespace

Mono Gong(const GongStrike& strike, double seconds) {
    Random random(strike.seed);
    std::vector<Mode> modes;
    const int count = static_cast<int>(kBaseModeCount * strike.density);
    // At a pitch of 90 Hz this is about 83.3, and the mode at position 0.5 lands near ratio 26.3,
    // or 2370 Hz, before jitter. Density changes how many modes fill this span, not where it ends.
    const double topRatio = kTopFrequency / strike.pitch;
    for (int k = 0; k < count; ++k) {
        const double position = static_cast<double>(k) / static_cast<double>(count);
        // Plate modes crowd together low down and spread out higher up; jitter keeps them inharmonic.
        const double ratio =
            (1.0 + (topRatio - 1.0) * std::pow(position, 1.7)) * (1.0 + 0.03 * random.Bipolar());
        const double level = (k == 0 ? 1.0 : 0.8 / (1.0 + 6.0 * position)) * random.Range(0.5, 1.0);
        const double decay = strike.decay / (1.0 + 4.0 * position);
        const double rise = 0.003 + strike.bloom * position;
        // The first mode ignores its jittered ratio, so the gong's lowest tone stays exactly on
        // pitch.
        modes.push_back(
            {strike.pitch * (k == 0 ? 1.0 : ratio), level, decay, rise, random.Range(0.0, kTwoPi)});
        // The low modes are slightly split pairs: their slow beating makes the gong shimmer.
        if (k < kBeatingPairs) {
            // The partner sits 0.2 to 0.8 percent sharp, so a 90 Hz mode beats roughly once every
            // 1.4 to 5.6 seconds.
            modes.push_back({modes.back().frequency * (1.0 + random.Range(0.002, 0.008)), level * 0.5, decay,
                             rise, random.Range(0.0, kTwoPi)});
        }
    }
    Mono out = RenderGlidingModes(modes, seconds, kGlideRatio, kGlideSeconds);
    Mono mallet = StrikeNoise(kMalletSeconds, 0.025, strike.seed + 101);
    // Filtering twice steepens the roll-off, leaving mostly thump below four times the pitch.
    Biquad::LowPass(strike.pitch * 4.0, 0.8).ProcessInPlace(mallet);
    Biquad::LowPass(strike.pitch * 4.0, 0.8).ProcessInPlace(mallet);
    MixInto(out, mallet, 0, strike.malletLevel * 6.0);
    for (double& sample : out) {
        sample *= strike.level;
    }
    return out;
}

}  // namespace tav::soundgen
