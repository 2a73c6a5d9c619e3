/*
 * Adds signals into longer buffers in place and finds their loudest sample, with the stereo
 * versions running the mono ones once per channel.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace tav::soundgen {

void MixInto(Mono& target, const Mono& source, std::size_t offset, double gain) {
    if (offset >= target.size()) {
        return;
    }
    // Relies on the check above: with offset past the end, this unsigned subtraction would wrap to
    // a huge count.
    const std::size_t count = std::min(source.size(), target.size() - offset);
    for (std::size_t i = 0; i < count; ++i) {
        target[offset + i] += gain * source[i];
    }
}

void MixPanned(Stereo& target, const Mono& source, std::size_t offset, double gain, double pan) {
    // Maps pan -1..1 to 0..pi/2, so the squared gains sum to 1; centre gives about 0.707 per side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    MixInto(target.left, source, offset, gain * std::cos(angle));
    MixInto(target.right, source, offset, gain * std::sin(angle));
}

double Peak(const Mono& signal) {
    double peak = 0.0;
    for (double sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Peak(const Stereo& signal) {
    return std::max(Peak(signal.left), Peak(signal.right));
}

}  // namespace tav::soundgen
