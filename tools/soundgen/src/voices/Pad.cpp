#include "voices/Pad.h"

#include <array>
#include <cmath>
#include <vector>

#include "dsp/Modes.h"
#include "dsp/Random.h"

namespace tav::soundgen {

namespace {

constexpr int kHarmonics = 10;
constexpr std::array<double, 3> kUnisonCents = {-6.0, 0.0, 6.5};
// "Never decays" for a mode: the envelope does all the shaping.
constexpr double kSustainedDecay = 1e9;
constexpr double kBreathHz = 0.15;
constexpr double kBreathDepth = 0.15;

Mono Unison(const PadNote& note, double centsOffset, Random& random) {
    std::vector<Mode> modes;
    for (double cents : kUnisonCents) {
        const double pitch = note.pitch * std::pow(2.0, (cents + centsOffset) / 1200.0);
        for (int n = 1; n <= kHarmonics; ++n) {
            const double harmonic = static_cast<double>(n);
            modes.push_back({pitch * harmonic, std::exp(-harmonic / note.warmth) / harmonic, kSustainedDecay,
                             0.0, random.Range(0.0, kTwoPi)});
        }
    }
    Mono out = RenderModes(modes, note.envelope.Length(note.holdSeconds));
    ApplyAdsr(out, note.envelope, note.holdSeconds);
    // A slow swell, as if the player leaned into the bellows: a held chord should breathe.
    const double phase = random.Range(0.0, kTwoPi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= 1.0 + kBreathDepth * std::sin(kTwoPi * kBreathHz * SecondsOf(i) + phase);
    }
    return out;
}

}  // namespace

Stereo Pad(const PadNote& note) {
    Random random(note.seed);
    Stereo out;
    out.left = Unison(note, -2.0, random);
    out.right = Unison(note, 2.0, random);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        out.left[i] *= note.level;
        out.right[i] *= note.level;
    }
    return out;
}

Mono SoftBass(double pitch, double holdSeconds, double level) {
    const std::vector<Mode> modes = {
        {pitch, 1.0, kSustainedDecay, 0.0, 0.0},
        {pitch * 2.0, 0.18, kSustainedDecay, 0.0, 0.0},
        {pitch * 3.0, 0.05, kSustainedDecay, 0.0, 0.0},
    };
    const Adsr envelope{0.08, 1.5, 0.6, 0.8};
    Mono out = RenderModes(modes, envelope.Length(holdSeconds));
    ApplyAdsr(out, envelope, holdSeconds);
    for (double& sample : out) {
        sample *= level;
    }
    return out;
}

}  // namespace tav::soundgen
