/*
 * Shapes loudness over time: a note envelope evaluated per sample, raised-cosine edge fades, and a
 * decaying noise burst that uses FadeOut for its own ending.
 */
#include "Envelopes.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace tav::soundgen {

namespace {

constexpr double kStrikeTaperShare = 0.3;

}  // namespace

double Adsr::At(double time, double holdSeconds) const {
    auto held = [this](double t) {
        if (t < attack) {
            // Sine-shaped attack: soft pads should swell, not ramp.
            return 0.5 - 0.5 * std::cos(kPi * t / attack);
        }
        // The decay nears the sustain level without quite reaching it: after one decay time about
        // 5% of the drop remains, so a sustain of 0.7 stands at 0.715. Decay must be above zero.
        const double intoDecay = (t - attack) / decay;
        return sustain + (1.0 - sustain) * std::exp(-3.0 * intoDecay);
    };
    if (time < 0.0) {
        return 0.0;
    }
    if (time <= holdSeconds) {
        return held(time);
    }
    const double intoRelease = (time - holdSeconds) / release;
    if (intoRelease >= 1.0) {
        return 0.0;
    }
    // Release starts from the level actually reached, so a note let go halfway through its attack
    // falls from 0.5 instead of jumping.
    return held(holdSeconds) * 0.5 * (1.0 + std::cos(kPi * intoRelease));
}

void ApplyAdsr(Mono& signal, const Adsr& envelope, double holdSeconds) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= envelope.At(SecondsOf(i), holdSeconds);
    }
}

void FadeIn(Mono& signal, double seconds) {
    const std::size_t count = std::min(signal.size(), SamplesFor(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        signal[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(count));
    }
}

void FadeOut(Mono& signal, double seconds) {
    // Limiting the count to the signal's length keeps start from wrapping below zero on short
    // clips.
    const std::size_t count = std::min(signal.size(), SamplesFor(seconds));
    const std::size_t start = signal.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        // Reaches exactly zero on the last sample: four samples get gains of about 0.85, 0.5, 0.15
        // and 0.
        const double remaining = static_cast<double>(count - 1 - i) / static_cast<double>(count);
        signal[start + i] *= 0.5 - 0.5 * std::cos(kPi * remaining);
    }
}

Mono StrikeNoise(double seconds, double decaySeconds, unsigned long long seed) {
    Random random(seed);
    Mono out(SamplesFor(seconds));
    // Per-sample factor that brings the level to 1/e, about 37%, after decaySeconds.
    const double fall = std::exp(-1.0 / (decaySeconds * kSampleRate));
    double level = 1.0;
    for (double& sample : out) {
        sample = level * random.Bipolar();
        level *= fall;
    }
    // Cut off mid-decay, the burst would end in a step; taper its last stretch instead.
    FadeOut(out, seconds * kStrikeTaperShare);
    return out;
}

}  // namespace tav::soundgen
