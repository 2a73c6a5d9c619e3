#pragma once

#include <cstdint>

namespace tav::soundgen {

// A small fixed-seed generator (SplitMix64): the same seed gives the same clip on every machine,
// which std::uniform_real_distribution does not promise.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1): white noise.
    double Bipolar() { return 2.0 * Unit() - 1.0; }
    int Below(int count) { return static_cast<int>(Unit() * count); }

  private:
    std::uint64_t state;
};

}  // namespace tav::soundgen
