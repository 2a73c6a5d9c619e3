/*
 * Derives a table of 55 numbers from a seed and draws bounded integers by subtracting two entries
 * whose positions move round the table together. The constructor fills and mixes the table, then
 * discards the requested number of draws, so seed and count restore a generator's position. Sample
 * moves the state without counting; Next adds one to the count and scales the fraction to its
 * bound.
 */
#include "MatchRandom.h"

namespace Tav::Rules {
namespace {

constexpr std::int32_t MBig = 2147483647;
constexpr std::int32_t MSeed = 161803398;
constexpr double InverseMBig = 1.0 / 2147483647.0;

// Two's-complement wrap-around without undefined behaviour.
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

MatchRandom::MatchRandom(std::int32_t randomSeed, std::int32_t draws) : seed(randomSeed) {
    // The absolute value in 32 bits: the most negative seed stays as it is.
    std::int32_t a = randomSeed < 0 ? WrapSub(0, randomSeed) : randomSeed;
    std::int32_t mj = WrapSub(MSeed, a);
    table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches 21, 42, 8 and so on: each position
        // from 1 to 54 once, and never the unused position 0.
        auto ii = static_cast<std::size_t>((21 * i) % 55);
        table[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk = WrapAdd(mk, MBig);
        }
        mj = table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 1; i < 56; ++i) {
            table[i] = WrapSub(table[i], table[1 + (i + 30) % 55]);
            if (table[i] < 0) {
                table[i] = WrapAdd(table[i], MBig);
            }
        }
    }
    inext = 0;
    inextp = 31;
    // Set directly because Sample does not count: a generator rebuilt with 5 draws must report 5,
    // not 0.
    iterations = draws;
    for (std::int32_t i = 0; i < draws; ++i) {
        // A discard step advances the state exactly like a bounded draw.
        static_cast<void>(Sample());
    }
}

double MatchRandom::Sample() {
    if (++inext >= 56) {
        inext = 1;
    }
    if (++inextp >= 56) {
        inextp = 1;
    }
    std::int32_t r = WrapSub(table[static_cast<std::size_t>(inext)], table[static_cast<std::size_t>(inextp)]);
    if (r < 0) {
        r = WrapAdd(r, MBig);
    }
    table[static_cast<std::size_t>(inext)] = r;
    return static_cast<double>(r) * InverseMBig;
}

std::int32_t MatchRandom::Next(std::int32_t max) {
    if (max < 0) {
        throw std::out_of_range("MatchRandom::Next with a negative bound");
    }
    // Counted for a bound of 0 too, since that call also moves the state.
    ++iterations;
    return static_cast<std::int32_t>(Sample() * static_cast<double>(max));
}

}  // namespace Tav::Rules
