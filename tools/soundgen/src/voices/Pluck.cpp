/*
 * Sums slightly stretched harmonics into a string tone, adds a brief band-passed noise for the
 * pick, and scales both by the strike's level. The noise seed comes from the pitch, so it does not
 * vary between strikes of the same note.
 */
#include "voices/Pluck.h"

#include <cmath>
#include <vector>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "dsp/Modes.h"

namespace tav::soundgen {

namespace {

constexpr int kHarmonics = 14;
constexpr double kStiffness = 0.00025;
constexpr double kFingerRiseSeconds = 0.0015;

}  // namespace

Mono Pluck(const PluckStrike& strike, double seconds) {
    std::vector<Mode> modes;
    for (int n = 1; n <= kHarmonics; ++n) {
        const double harmonic = static_cast<double>(n);
        const double stretch = std::sqrt(1.0 + kStiffness * harmonic * harmonic);
        // Harmonics with a node near the plucking point nearly vanish: at position 0.17 the sixth
        // gets |sin(1.02 pi)|, about 0.06, before the roll-off.
        const double shape = std::abs(std::sin(kPi * harmonic * strike.position)) / std::pow(harmonic, 1.15);
        const double level = shape * std::pow(strike.brightness, harmonic - 1.0);
        // With a decay of 2 seconds the fifth harmonic gets 2 / 2.4, about 0.83.
        const double decay = strike.decay / (1.0 + 0.35 * (harmonic - 1.0));
        modes.push_back({strike.pitch * harmonic * stretch, level, decay, kFingerRiseSeconds, 0.0});
    }
    Mono out = RenderModes(modes, seconds);
    Mono pick = StrikeNoise(0.015, 0.0025, static_cast<unsigned long long>(strike.pitch * 31.0));
    // The 8000 Hz cap takes over for pitches above 2000 Hz.
    Biquad::BandPass(std::min(strike.pitch * 4.0, 8000.0), 1.5).ProcessInPlace(pick);
    MixInto(out, pick, 0, 0.12);
    for (double& sample : out) {
        sample *= strike.level;
    }
    return out;
}

}  // namespace tav::soundgen
