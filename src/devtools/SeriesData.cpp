/*
 * Gathers the scores of finished matches and turns them into per-seat statistics and tagged text
 * lines. Record() adds one row per match and updates the running totals with it; averages and
 * deviations use those totals, while medians and win counts go back to the rows. SeriesLog()
 * drives the class for a whole series: it records each finished match, prints its lines and the
 * next match's start, and closes with the summary. Rows and totals must stay in step, so Record()
 * is the one place that changes them.
 */
#include "SeriesData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "rules/Powers.h"

namespace Tav::DevTools {
namespace {

// DeveloperBench::CollectSeries cuts exactly these seven characters from the summary lines, so a
// tag of another length needs a change there as well.
constexpr const char* Tag = "#DATA# ";

std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Joins without spaces, as in "[12,9]"; an empty list gives "[]".
template <typename T, typename Format>
std::string List(const std::vector<T>& values, Format format) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + format(values[i]);
    }
    return text + "]";
}

// Six significant digits without trailing zeros: 41.5 stays "41.5" and 38.666668 becomes
// "38.6667".
std::string Number(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void SeriesData::Record(const std::vector<int>& matchScores, const std::vector<int>& matchDragon, int turns) {
    // Checked before anything is changed, so a rejected match leaves the figures as they were. An
    // empty match is rejected too, which lets WinCounts rely on each row having a highest score.
    if (matchScores.size() != matchDragon.size() || matchScores.empty() ||
        (!scores.empty() && matchScores.size() != totalScores.size())) {
        throw std::invalid_argument("series match with a different seat count");
    }
    // The first match sizes the totals, and Seats() reads the seat count from them.
    if (scores.empty()) {
        totalScores.assign(matchScores.size(), 0);
        totalDragonScores.assign(matchScores.size(), 0);
        totalPerTurn.assign(matchScores.size(), 0.0F);
    }
    std::vector<float> perTurn;
    for (std::size_t seat = 0; seat < matchScores.size(); ++seat) {
        totalScores[seat] += matchScores[seat];
        totalDragonScores[seat] += matchDragon[seat];
        // A match that ended before its first turn counted has no rate to give.
        const float rate =
            turns > 0 ? static_cast<float>(matchScores[seat]) / static_cast<float>(turns) : 0.0F;
        // Sums the rates of the matches, so the average weighs every match alike, however long it
        // was: 40 points in 16 turns adds 2.5.
        totalPerTurn[seat] += rate;
        perTurn.push_back(rate);
    }
    scores.push_back(matchScores);
    dragonScores.push_back(matchDragon);
    scoresPerTurn.push_back(std::move(perTurn));
}

// Picks one seat's value from each match, in the order of recording. A seat outside the row throws
// std::out_of_range.
std::vector<int> SeriesData::Column(const std::vector<std::vector<int>>& rows, int seat) const {
    std::vector<int> values;
    for (const auto& row : rows) {
        values.push_back(row.at(static_cast<std::size_t>(seat)));
    }
    return values;
}

std::vector<float> SeriesData::PerTurnColumn(int seat) const {
    std::vector<float> values;
    for (const auto& row : scoresPerTurn) {
        values.push_back(row.at(static_cast<std::size_t>(seat)));
    }
    return values;
}

// Since ties count for each tied seat, the wins can add up to more than the matches: rows [30,30]
// and [12,25] give seat 0 one win and seat 1 two.
int SeriesData::WinCounts(int seat) const {
    int wins = 0;
    for (const auto& row : scores) {
        if (row.at(static_cast<std::size_t>(seat)) == *std::max_element(row.begin(), row.end())) {
            ++wins;
        }
    }
    return wins;
}

// Takes its own copy, because sorting the recorded rows would lose the order of the matches. No
// values give 0.
int SeriesData::Median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    // For 4, 7, 9, 10 the middle pair gives (7 + 9) / 2 = 8; for 3, 4 the integer division gives
    // 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

float SeriesData::Median(std::vector<float> values) {
    if (values.empty()) {
        return 0.0F;
    }
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    // Here the half is kept: 3 and 4 give 3.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0F;
}

int SeriesData::ScoreMedian(int seat) const {
    return Median(Column(scores, seat));
}
int SeriesData::DragonMedian(int seat) const {
    return Median(Column(dragonScores, seat));
}
float SeriesData::PerTurnMedian(int seat) const {
    return Median(PerTurnColumn(seat));
}

float SeriesData::ScoreAverage(int seat) const {
    // Testing the count first avoids a division by zero and also a lookup in totals that have no
    // seats yet. The casts keep the fraction: 25 points in 2 matches give 12.5.
    return Count() == 0 ? 0.0F
                        : static_cast<float>(totalScores.at(static_cast<std::size_t>(seat))) /
                              static_cast<float>(Count());
}

float SeriesData::DragonAverage(int seat) const {
    return Count() == 0 ? 0.0F
                        : static_cast<float>(totalDragonScores.at(static_cast<std::size_t>(seat))) /
                              static_cast<float>(Count());
}

float SeriesData::PerTurnAverage(int seat) const {
    return Count() == 0 ? 0.0F
                        : totalPerTurn.at(static_cast<std::size_t>(seat)) / static_cast<float>(Count());
}

// Sample deviation, dividing by one less than the number of matches. `totals` must be the sums of
// these same `rows`, since the mean comes from it.
float SeriesData::Deviation(const std::vector<std::vector<int>>& rows, const std::vector<int>& totals,
                            int seat) const {
    // One match would mean dividing by zero, so fewer than two give 0.
    if (rows.size() < 2) {
        return 0.0F;
    }
    const double mean =
        static_cast<double>(totals.at(static_cast<std::size_t>(seat))) / static_cast<double>(rows.size());
    double sum = 0.0;
    for (int value : Column(rows, seat)) {
        sum += (value - mean) * (value - mean);
    }
    // Scores 10 and 14 have the mean 12 and the squares 4 + 4 = 8; 8 / 1 under the root gives
    // about 2.83.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(rows.size() - 1)));
}

float SeriesData::StandardDeviation(int seat) const {
    return Deviation(scores, totalScores, seat);
}
float SeriesData::DragonStandardDeviation(int seat) const {
    return Deviation(dragonScores, totalDragonScores, seat);
}

// Reads the last row only, so it has to be called after a Record() and before the next one.
// Nothing recorded gives no lines.
std::vector<std::string> SeriesData::MatchLines() const {
    if (scores.empty()) {
        return {};
    }
    auto whole = [](int value) { return std::to_string(value); };
    return {
        std::string(Tag) + "Score Per Turn - " +
            List(scoresPerTurn.back(), [](float value) { return TwoDecimals(static_cast<double>(value)); }),
        std::string(Tag) + "Game ended - " + List(scores.back(), whole),
        std::string(Tag) + "DragonScore ended - " + List(dragonScores.back(), whole)};
}

std::vector<std::string> SeriesData::StartLines(int startingSeat, int matchNumber, int seed, int layout,
                                                const std::string& dragon, const std::string& spirit) {
    return {
        std::string(Tag) + "------------- starting Player = " + std::to_string(startingSeat),
        std::string(Tag) + "STARTING GAME " + std::to_string(matchNumber),
        std::string(Tag) + "Using SEED = " + std::to_string(seed) + " / CASTLE = " + std::to_string(layout),
        std::string(Tag) + "Dragon = " + dragon + " / Spirit = " + spirit};
}

std::vector<std::string> SeriesData::SummaryLines(const std::vector<std::string>& seatNames) const {
    std::vector<std::string> lines;
    if (scores.empty()) {
        return lines;
    }
    // SeriesLog prints no match lines after the last match, so its scores appear here.
    lines.push_back(std::string(Tag) + "Game ended - " +
                    List(scores.back(), [](int value) { return std::to_string(value); }));
    for (int seat = 0; seat < Seats(); ++seat) {
        // A list shorter than the seats is allowed; the seats beyond it are named "?".
        const auto name = seat < static_cast<int>(seatNames.size())
                              ? seatNames[static_cast<std::size_t>(seat)]
                              : std::string("?");
        auto line = [&](const std::string& text) { lines.push_back(std::string(Tag) + text); };
        line("----------------------------------------");
        line("PRINTING DATA FOR Player " + std::to_string(seat) + " with personality = " + name);
        line("WinCount = " + std::to_string(WinCounts(seat)));
        line("Median = " + std::to_string(ScoreMedian(seat)));
        line("Average = " + Number(ScoreAverage(seat)));
        line("Deviation = " + Number(StandardDeviation(seat)));
        line("Dragon Median = " + std::to_string(DragonMedian(seat)));
        line("Dragon Average = " + Number(DragonAverage(seat)));
        line("Dragon Deviation = " + Number(DragonStandardDeviation(seat)));
        line("Score per turn Median = " + TwoDecimals(static_cast<double>(PerTurnMedian(seat))));
        line("Score per turn Average = " + TwoDecimals(static_cast<double>(PerTurnAverage(seat))));
    }
    return lines;
}

std::vector<std::string> SeriesLog(const AI::SeriesOptions& options,
                                   const std::vector<AI::MatchOutcome>& outcomes, SeriesData& data,
                                   const std::vector<std::string>& seatNames) {
    std::vector<std::string> lines;
    const int seats = static_cast<int>(options.seats.size());
    // Keeps positions in `outcomes`, not the outcomes themselves, because the starting seat is
    // worked out from a match's place in the whole series.
    std::vector<std::size_t> finished;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].finished) {
            finished.push_back(i);
        }
    }
    for (std::size_t k = 0; k < finished.size(); ++k) {
        const auto& outcome = outcomes[finished[k]];
        // Recorded first, since MatchLines() and Count() below speak of the match just added.
        // `data` belongs to the caller, and matches already in it count in the summary.
        data.Record(outcome.scores, outcome.dragonPoints, outcome.turns);
        if (k + 1 == finished.size()) {
            break;
        }
        for (auto& line : data.MatchLines()) {
            lines.push_back(std::move(line));
        }
        const auto nextIndex = finished[k + 1];
        const auto& next = outcomes[nextIndex];
        const auto dragon = Rules::DragonTypeName(static_cast<Rules::DragonType>(next.dragonType));
        const auto spirit = Rules::SpiritTypeName(static_cast<Rules::SpiritType>(next.spiritType));
        // The seat follows the place among all matches, the number only the recorded ones. With
        // two seats and matches 0 and 2 finished, the lines after match 0 name seat 2 % 2 = 0 and
        // number 1 - 1 = 0. Without seats the divisor is 1, which avoids a division by zero.
        for (auto& line :
             SeriesData::StartLines(static_cast<int>(nextIndex) % std::max(seats, 1), data.Count() - 1,
                                    next.matchSeed, next.layout, std::string(dragon), std::string(spirit))) {
            lines.push_back(std::move(line));
        }
    }
    std::vector<std::string> names = seatNames;
    if (names.empty()) {
        for (auto kind : options.seats) {
            names.push_back(AI::SeatKindName(kind));
        }
    }
    // Comes after the last Record(), as the summary covers every row. If no match has been
    // recorded it adds nothing.
    for (auto& line : data.SummaryLines(names)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Tav::DevTools
