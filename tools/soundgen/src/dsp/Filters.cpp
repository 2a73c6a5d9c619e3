/*
 * Provides the second-order filters and the DC remover. The factory functions derive normalised
 * coefficients through Prepare, and Process then runs samples through them in order, carrying
 * history from call to call, so each independent signal needs its own Biquad.
 */
#include "Filters.h"

#include <cmath>

namespace tav::soundgen {

namespace {

constexpr double kDcCornerHz = 12.0;

struct Coefficients {
    double cosine;
    double alpha;
};

// q must be above zero, as it divides. Callers unpack the result by position, so the field order
// matters.
Coefficients Prepare(double frequency, double q) {
    const double omega = kTwoPi * frequency / kSampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}

}  // namespace

Biquad::Biquad(double b0In, double b1In, double b2In, double a1In, double a2In)
    : b0(b0In), b1(b1In), b2(b2In), a1(a1In), a2(a2In) {}

Biquad Biquad::LowPass(double frequency, double q) {
    const auto [c, alpha] = Prepare(frequency, q);
    // Dividing the other coefficients by a0 makes the leading feedback term 1, which is why
    // Process has no a0.
    const double a0 = 1.0 + alpha;
    return Biquad((1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0,
                  (1.0 - alpha) / a0);
}

Biquad Biquad::HighPass(double frequency, double q) {
    const auto [c, alpha] = Prepare(frequency, q);
    const double a0 = 1.0 + alpha;
    return Biquad((1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0,
                  (1.0 - alpha) / a0);
}

Biquad Biquad::BandPass(double frequency, double q) {
    const auto [c, alpha] = Prepare(frequency, q);
    const double a0 = 1.0 + alpha;
    return Biquad(alpha / a0, 0.0, -alpha / a0, -2.0 * c / a0, (1.0 - alpha) / a0);
}

double Biquad::Process(double input) {
    const double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must be shifted before the newer one is overwritten.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return output;
}

void Biquad::ProcessInPlace(Mono& signal) {
    for (double& sample : signal) {
        sample = Process(sample);
    }
}

void RemoveDc(Mono& signal) {
    // A constant offset fades to 1/e in about 13 ms, whatever the sample rate.
    const double pole = std::exp(-kTwoPi * kDcCornerHz / kSampleRate);
    double previousInput = 0.0;
    double previousOutput = 0.0;
    for (double& sample : signal) {
        const double output = sample - previousInput + pole * previousOutput;
        // Saved before the sample is overwritten in place, because the next step needs the
        // unfiltered input.
        previousInput = sample;
        previousOutput = output;
        sample = output;
    }
}

}  // namespace tav::soundgen
