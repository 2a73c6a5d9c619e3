/*
 * Computes new ratings from the old ones alone, so the order in which seats are handled does not
 * matter.
 */
#include "server/Ratings.h"

#include <cmath>

namespace Tav::Server {

namespace {
constexpr double kFactor = 32.0;
constexpr double kScale = 400.0;
}  // namespace

std::vector<int> PairwiseElo(const std::vector<int>& ratings, const std::vector<double>& standing) {
    const std::size_t count = ratings.size();
    std::vector<int> result = ratings;
    // Also keeps `count - 1` below from being zero.
    if (count < 2 || standing.size() != count) {
        return result;
    }
    for (std::size_t i = 0; i < count; ++i) {
        double change = 0.0;
        for (std::size_t j = 0; j < count; ++j) {
            if (i == j) {
                continue;
            }
            // A seat 400 points ahead expects 1 / 1.1, about 0.91: in a duel a win brings 3 points
            // and a loss costs 29.
            const double expected =
                1.0 / (1.0 + std::pow(10.0, static_cast<double>(ratings[j] - ratings[i]) / kScale));
            const double actual = standing[i] > standing[j] ? 1.0 : (standing[i] < standing[j] ? 0.0 : 0.5);
            change += kFactor * (actual - expected);
        }
        result[i] = ratings[i] + static_cast<int>(std::lround(change / static_cast<double>(count - 1)));
    }
    return result;
}

}  // namespace Tav::Server
