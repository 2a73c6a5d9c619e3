#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Tav::Rules {

// The seeded generator of a match. Stored games name castle places, so they replay
// only if every device yields exactly this sequence: a subtractive lagged-Fibonacci
// generator reproduced bit for bit, which also counts its draws so that a generator
// standing at the same point can be rebuilt from the seed and the count.
class MatchRandom {
  public:
    explicit MatchRandom(std::int32_t randomSeed, std::int32_t iterations = 0);

    // 0 <= result < max; 0 when max is 0. A negative bound is a caller's error.
    std::int32_t Next(std::int32_t max);

    [[nodiscard]] std::int32_t Iterations() const { return iterations; }
    [[nodiscard]] std::int32_t Seed() const { return seed; }

    // Only the first cycle draws: the count is set once and not reset, so a list of m
    // elements costs m - 1 draws whatever the cycle count. Stored games rely on it.
    template <typename T>
    void Shuffle(std::vector<T>& list, int cycles) {
        auto n = static_cast<std::int32_t>(list.size());
        for (int cycle = 0; cycle < cycles; ++cycle) {
            while (n > 1) {
                auto k = static_cast<std::size_t>(Next(n));
                --n;
                std::swap(list[k], list[static_cast<std::size_t>(n)]);
            }
        }
    }

  private:
    double Sample();

    std::array<std::int32_t, 56> table{};
    int inext = 0;
    int inextp = 0;
    std::int32_t iterations = 0;
    std::int32_t seed = 0;
};

}  // namespace Tav::Rules
