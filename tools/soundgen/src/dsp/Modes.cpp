#include "Modes.h"

#include <cmath>
#include <complex>

#include "dsp/Envelopes.h"

namespace tav::soundgen {

namespace {

// ln(1000): a T60 decay time is the time to fall by this many nepers.
constexpr double kNepersPer60Db = 6.907755278982137;
constexpr double kNyquistMargin = 0.45;
// A voice is often rendered shorter than it would ring; its last moments taper so it never ends in a step.
constexpr double kEndTaperSeconds = 0.01;

bool Audible(const Mode& mode) {
    return mode.frequency > 0.0 && mode.frequency < kNyquistMargin * kSampleRate;
}

}  // namespace

Mono RenderModes(const std::vector<Mode>& modes, double seconds) {
    const std::size_t length = SamplesFor(seconds);
    Mono out(length, 0.0);
    for (const Mode& mode : modes) {
        if (!Audible(mode)) {
            continue;
        }
        // A complex phasor turned by a fixed step each sample: exact frequency and decay, no sin() per
        // sample.
        const double damping = std::exp(-kNepersPer60Db / (mode.decaySeconds * kSampleRate));
        const std::complex<double> step = std::polar(damping, kTwoPi * mode.frequency / kSampleRate);
        std::complex<double> phasor = std::polar(mode.amplitude, mode.phase);
        const double riseDamping =
            mode.riseSeconds > 0.0 ? std::exp(-1.0 / (mode.riseSeconds * kSampleRate)) : 0.0;
        double riseRemaining = 1.0;
        for (std::size_t i = 0; i < length; ++i) {
            out[i] += phasor.imag() * (1.0 - riseRemaining);
            phasor *= step;
            riseRemaining *= riseDamping;
        }
    }
    FadeOut(out, kEndTaperSeconds);
    return out;
}

Mono RenderGlidingModes(const std::vector<Mode>& modes, double seconds, double glideRatio,
                        double glideSeconds) {
    const std::size_t length = SamplesFor(seconds);
    Mono out(length, 0.0);
    const double glidePole = std::exp(-1.0 / (glideSeconds * kSampleRate));
    for (const Mode& mode : modes) {
        if (!Audible(mode)) {
            continue;
        }
        const double damping = std::exp(-kNepersPer60Db / (mode.decaySeconds * kSampleRate));
        const double riseDamping =
            mode.riseSeconds > 0.0 ? std::exp(-1.0 / (mode.riseSeconds * kSampleRate)) : 0.0;
        double riseRemaining = 1.0;
        double amplitude = mode.amplitude;
        double phase = mode.phase;
        double glideRemaining = 1.0;
        for (std::size_t i = 0; i < length; ++i) {
            out[i] += amplitude * (1.0 - riseRemaining) * std::sin(phase);
            const double frequency = mode.frequency * (glideRatio + (1.0 - glideRatio) * glideRemaining);
            phase += kTwoPi * frequency / kSampleRate;
            amplitude *= damping;
            riseRemaining *= riseDamping;
            glideRemaining *= glidePole;
        }
    }
    FadeOut(out, kEndTaperSeconds);
    return out;
}

}  // namespace tav::soundgen
