#include "voices/Pad.h"

#include <array>
#include <cmath>
#include <vector>

#include "dsp/Modes.h"
#include "dsp/Random.h"

namespace tav::soundgen {

namespace {

constexpr int kHarmonics = 10;
// The centre voice is shared by both channels, so the chord survives a mono phone speaker; the
// detuned voices differ per channel and give the width.
constexpr double kCentreCents = 0.0;
constexpr double kCentreLevel = 1.4;
constexpr std::array<double, 2> kLeftCents = {-6.0, 3.0};
constexpr std::array<double, 2> kRightCents = {6.5, -3.5};
// "Never decays" for a mode: the envelope does all the shaping.
constexpr double kSustainedDecay = 1e9;
constexpr double kBreathHz = 0.15;
constexpr double kBreathDepth = 0.15;

template <std::size_t Count>
Mono Voices(const PadNote& note, const std::array<double, Count>& cents, double level, Random& random) {
    std::vector<Mode> modes;
    for (double detune : cents) {
        const double pitch = note.pitch * std::pow(2.0, detune / 1200.0);
        for (int n = 1; n <= kHarmonics; ++n) {
            const double harmonic = static_cast<double>(n);
            modes.push_back({pitch * harmonic, level * std::exp(-harmonic / note.warmth) / harmonic,
                             kSustainedDecay, 0.0, random.Range(0.0, kTwoPi)});
        }
    }
    return RenderModes(modes, note.envelope.Length(note.holdSeconds));
}

}  // namespace

Stereo Pad(const PadNote& note) {
    Random random(note.seed);
    const Mono centre = Voices(note, std::array<double, 1>{kCentreCents}, kCentreLevel, random);
    Stereo out;
    out.left = Voices(note, kLeftCents, 1.0, random);
    out.right = Voices(note, kRightCents, 1.0, random);
    // A slow swell, as if the player leaned into the bellows: a held chord should breathe.
    const double breathPhase = random.Range(0.0, kTwoPi);
    for (std::size_t i = 0; i < out.Length(); ++i) {
        const double time = SecondsOf(i);
        const double gain = note.level * note.envelope.At(time, note.holdSeconds) *
                            (1.0 + kBreathDepth * std::sin(kTwoPi * kBreathHz * time + breathPhase));
        out.left[i] = gain * (centre[i] + out.left[i]);
        out.right[i] = gain * (centre[i] + out.right[i]);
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
