#pragma once

// Computer-against-computer series for developers: whole matches played through the
// rules' entry point with the seats' engines, and the statistics of the series.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PersonalityLoader.h"

namespace Tav::AI {

enum class SeatKind { Random, Easy, Medium, Hard };
bool ParseSeatKind(const std::string& text, SeatKind& kind);
std::string SeatKindName(SeatKind kind);

struct SeriesOptions {
    std::vector<SeatKind> seats;
    int games = 0;
    std::int32_t seed = 0;
    // Drawn per match when absent.
    std::optional<int> spirit;
    std::optional<int> dragon;
    std::optional<int> layout;
    // Matches played at once; the figures do not depend on it (turn times aside).
    int jobs = 1;
    AIConfig config;
};

// One finished (or abandoned) match, seats in the order of the series' seat list.
struct MatchOutcome {
    std::vector<int> scores;
    std::vector<int> dragonPoints;
    std::vector<int> spiritUses;
    // Seats (in seat-list order) that won; empty or several on a draw.
    std::vector<int> winners;
    bool finished = false;
    int refused = 0;
    // Causes a planner returned for a seat other than its own.
    int foreign = 0;
    // Turns played by drawn legal causes because the seat's planner gave none.
    int fallbackTurns = 0;
    // Per seat-list entry, the time of each computer turn.
    std::vector<std::vector<double>> turnMs;
    int spiritType = 0;
    int dragonType = 0;
    int layout = 0;
    std::int32_t matchSeed = 0;
    // The match's turn index when it stopped.
    int turns = 0;
};

struct SeriesStatistics {
    std::vector<int> wins;
    int draws = 0;
    int unfinished = 0;
    int refused = 0;
    int foreign = 0;
    int fallbackTurns = 0;
    std::vector<double> meanScores;
    std::vector<double> meanDragonPoints;
    std::vector<int> spiritUses;
    // Turn times of the strongest planning seat kind in the series.
    double medianMs = 0.0;
    double p99Ms = 0.0;
    double maxMs = 0.0;

    // The one-line summary: wins, draws, unfinished, refused, meanScores, spiritUses,
    // turnMs, then the extra figures.
    [[nodiscard]] std::string ToJson() const;
};

// Plays match `index` of the series (the seats rotate: match i starts with seat i mod n).
MatchOutcome PlaySeriesMatch(const SeriesOptions& options, int index);
SeriesStatistics Summarise(const SeriesOptions& options, const std::vector<MatchOutcome>& outcomes);
// Every match of the series, in index order.
std::vector<MatchOutcome> PlaySeries(const SeriesOptions& options);
SeriesStatistics RunSeries(const SeriesOptions& options);

}  // namespace Tav::AI
