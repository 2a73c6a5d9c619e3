#include "voices/Bell.h"

#include <array>
#include <cmath>
#include <vector>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "dsp/Modes.h"

namespace tav::soundgen {

namespace {

struct Partial {
    double ratio;
    double level;
    double decayShare;  // of the fundamental's decay
};

// Tuned like a hand bell: octave and twelfth are kept harmonic so melodies sound in tune, the
// rest are the bronze's own inharmonic colours.
constexpr std::array<Partial, 7> kBellPartials = {{
    {1.0, 1.0, 1.0},
    {1.0023, 0.35, 0.9},  // the beating twin that makes a bell sing
    {2.0, 0.22, 0.55},
    {3.0, 0.12, 0.35},
    {4.17, 0.07, 0.22},
    {5.43, 0.045, 0.14},
    {8.12, 0.02, 0.08},
}};

constexpr std::array<Partial, 8> kTemplePartials = {{
    {0.5, 0.55, 1.3},  // hum
    {0.5018, 0.25, 1.2},
    {1.0, 1.0, 1.0},
    {1.19, 0.45, 0.7},  // minor-third tierce: the sombre colour of a large bell
    {1.5, 0.3, 0.55},
    {2.0, 0.35, 0.45},
    {2.52, 0.12, 0.3},
    {3.33, 0.06, 0.2},
}};

constexpr double kMalletRiseSeconds = 0.0025;

}  // namespace

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

Mono Bell(const BellStrike& strike, double seconds) {
    std::vector<Mode> modes;
    for (std::size_t i = 0; i < kBellPartials.size(); ++i) {
        const Partial& partial = kBellPartials[i];
        const double level = i < 2 ? partial.level : partial.level * strike.brightness;
        modes.push_back({strike.pitch * partial.ratio, level, strike.decay * partial.decayShare,
                         kMalletRiseSeconds, 0.3 * static_cast<double>(i)});
    }
    Mono out = RenderModes(modes, seconds);
    if (strike.hardness > 0.0) {
        Mono ping = StrikeNoise(0.02, 0.002, static_cast<unsigned long long>(strike.pitch * 13.0));
        Biquad::BandPass(std::min(strike.pitch * 6.0, 9000.0), 2.0).ProcessInPlace(ping);
        // Felt, not steel: the ping has no air above the bell's own partials.
        Biquad::LowPass(9000.0, 0.7).ProcessInPlace(ping);
        MixInto(out, ping, 0, strike.hardness);
    }
    for (double& sample : out) {
        sample *= strike.level;
    }
    return out;
}

Mono TempleBell(double pitch, double seconds, double level) {
    std::vector<Mode> modes;
    const double decay = seconds * 0.8;
    for (std::size_t i = 0; i < kTemplePartials.size(); ++i) {
        const Partial& partial = kTemplePartials[i];
        modes.push_back({pitch * partial.ratio, partial.level, decay * partial.decayShare, 0.004,
                         0.7 * static_cast<double>(i)});
    }
    Mono out = RenderModes(modes, seconds);
    Mono knock = StrikeNoise(0.05, 0.008, static_cast<unsigned long long>(pitch));
    Biquad::LowPass(pitch * 3.0, 0.7).ProcessInPlace(knock);
    MixInto(out, knock, 0, 0.4);
    for (double& sample : out) {
        sample *= level;
    }
    return out;
}

}  // namespace tav::soundgen
