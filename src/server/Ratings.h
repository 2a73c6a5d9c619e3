#pragma once

#include <vector>

namespace Tav::Server {

// Pairwise Elo over the human seats of one finished ranked match: every pair plays one
// virtual game decided by `standing` (higher is better, equal is a draw). Each player's
// change is the mean over his pairs, so a four-seat match moves ratings as much as a duel.
std::vector<int> PairwiseElo(const std::vector<int>& ratings, const std::vector<double>& standing);

}  // namespace Tav::Server
