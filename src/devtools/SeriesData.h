#pragma once

// The figures of a developer series: every recorded match's scores, dragon points and
// points per turn, the per-seat statistics, and the "#DATA# " lines a developer greps for.
// The developer scene and `tav-lab series --data` print through this one class.
#include <string>
#include <vector>

#include "ai/SeriesRunner.h"

namespace Tav::DevTools {

class SeriesData {
  public:
    // One finished match, seats in a fixed order. The first match fixes the seat count;
    // throws std::invalid_argument for a match of another size.
    void Record(const std::vector<int>& scores, const std::vector<int>& dragonScores, int turns);

    [[nodiscard]] int Count() const { return static_cast<int>(scores.size()); }
    [[nodiscard]] int Seats() const { return static_cast<int>(totalScores.size()); }

    // Matches in which the seat's score equals the highest: tied seats all count it.
    [[nodiscard]] int WinCounts(int seat) const;
    [[nodiscard]] int ScoreMedian(int seat) const;
    [[nodiscard]] float ScoreAverage(int seat) const;
    [[nodiscard]] float StandardDeviation(int seat) const;
    [[nodiscard]] int DragonMedian(int seat) const;
    [[nodiscard]] float DragonAverage(int seat) const;
    [[nodiscard]] float DragonStandardDeviation(int seat) const;
    [[nodiscard]] float PerTurnMedian(int seat) const;
    [[nodiscard]] float PerTurnAverage(int seat) const;

    // Integer median: the mean of the two middle values is truncated toward zero.
    static int Median(std::vector<int> values);
    static float Median(std::vector<float> values);

    // The lines of the last recorded match: points per turn, scores, dragon points.
    [[nodiscard]] std::vector<std::string> MatchLines() const;
    // The lines of the next match about to start.
    static std::vector<std::string> StartLines(int startingSeat, int matchNumber, int seed, int layout,
                                               const std::string& dragon, const std::string& spirit);
    // The closing summary, one block per seat; `seatNames` names each seat's personality.
    [[nodiscard]] std::vector<std::string> SummaryLines(const std::vector<std::string>& seatNames) const;

  private:
    [[nodiscard]] std::vector<int> Column(const std::vector<std::vector<int>>& rows, int seat) const;
    [[nodiscard]] std::vector<float> PerTurnColumn(int seat) const;
    [[nodiscard]] float Deviation(const std::vector<std::vector<int>>& rows, const std::vector<int>& totals,
                                  int seat) const;

    std::vector<std::vector<int>> scores;
    std::vector<std::vector<int>> dragonScores;
    std::vector<std::vector<float>> scoresPerTurn;
    std::vector<int> totalScores;
    std::vector<int> totalDragonScores;
    std::vector<float> totalPerTurn;
};

// The whole log of a played series: after each finished match its lines and, unless it was
// the last, the next match's start lines; then the summary. Unfinished matches are not recorded.
// The summary names each seat by `seatNames`, or by its seat kind when none are given.
std::vector<std::string> SeriesLog(const AI::SeriesOptions& options,
                                   const std::vector<AI::MatchOutcome>& outcomes, SeriesData& data,
                                   const std::vector<std::string>& seatNames = {});

}  // namespace Tav::DevTools
