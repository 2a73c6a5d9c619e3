#pragma once

#include <cstddef>
#include <vector>

namespace tav::soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Samples are kept in double while rendering so that long sums of partials do not drift.
using Mono = std::vector<double>;

struct Stereo {
    Mono left;
    Mono right;

    Stereo() = default;
    explicit Stereo(std::size_t length) : left(length, 0.0), right(length, 0.0) {}
    std::size_t Length() const { return left.size(); }
    bool operator==(const Stereo&) const = default;
};

inline std::size_t SamplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
inline double SecondsOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// Adds `source` into `target` starting at `offset`, growing nothing: what falls past the end is dropped.
void MixInto(Mono& target, const Mono& source, std::size_t offset, double gain = 1.0);

// Mixes a mono voice into both channels with a constant-power pan (-1 left, +1 right).
void MixPanned(Stereo& target, const Mono& source, std::size_t offset, double gain, double pan);

double Peak(const Mono& signal);
double Peak(const Stereo& signal);

}  // namespace tav::soundgen
