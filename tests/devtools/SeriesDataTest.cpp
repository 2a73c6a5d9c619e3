// Series figures, their "#DATA# " lines (shared with the lab tool) and the log files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "SeriesCommand.h"
#include "devtools/LogFiles.h"
#include "devtools/SeriesData.h"

using namespace Tav::DevTools;

// Records a few small matches and checks the statistics against numbers worked out by hand, then
// runs the lab's series command with a fixed seed and counts the data lines in its output. Each
// Record adds to the same SeriesData, so an expectation depends on the matches recorded before it.
// The log test passes a fixed time, so the file names are known in advance and a second write
// meets the first one's files.
TEST(SeriesData, Statistics) {
    // Sorted this is 3, 4, 7, 10; the middle pair gives (4 + 7) / 2 = 5.5, cut to 5 for integers.
    EXPECT_EQ(SeriesData::Median(std::vector<int>{10, 3, 7, 4}), 5);
    EXPECT_EQ(SeriesData::Median(std::vector<int>{-3, -4}), -3);  // truncated toward zero
    EXPECT_FLOAT_EQ(SeriesData::Median(std::vector<float>{1.0F, 2.0F}), 1.5F);

    SeriesData data;
    data.Record({40, 30}, {5, 0}, 10);
    // One match: every deviation is 0.
    EXPECT_FLOAT_EQ(data.StandardDeviation(0), 0.0F);
    EXPECT_FLOAT_EQ(data.DragonStandardDeviation(1), 0.0F);
    data.Record({20, 20}, {1, 3}, 0);  // a tie counts for both; no turns gives no rate
    data.Record({10, 50}, {3, 3}, 5);
    EXPECT_EQ(data.WinCounts(0), 2);
    EXPECT_EQ(data.WinCounts(1), 2);
    EXPECT_EQ(data.ScoreMedian(0), 20);
    EXPECT_FLOAT_EQ(data.ScoreAverage(1), 100.0F / 3.0F);
    // The mean is 70 / 3 = 23.33 and the squares add up to 466.67. They are divided by 2, one less
    // than the number of matches, which gives about 15.28.
    EXPECT_FLOAT_EQ(data.StandardDeviation(0),
                    std::sqrt(((40 - 70.0F / 3) * (40 - 70.0F / 3) + (20 - 70.0F / 3) * (20 - 70.0F / 3) +
                               (10 - 70.0F / 3) * (10 - 70.0F / 3)) /
                              2.0F));
    // The rates are 40 / 10 = 4, 0 for the match without turns and 10 / 5 = 2, so the median is 2;
    // without the 0 it would be 3.
    EXPECT_FLOAT_EQ(data.PerTurnMedian(0), 2.0F);
    EXPECT_EQ(data.MatchLines(),
              (std::vector<std::string>{"#DATA# Score Per Turn - [2.00,10.00]", "#DATA# Game ended - [10,50]",
                                        "#DATA# DragonScore ended - [3,3]"}));
    EXPECT_THROW(data.Record({1, 2, 3}, {0, 0, 0}, 4), std::invalid_argument);
    EXPECT_EQ(data.Count(), 3);
}

TEST(SeriesData, LabSeriesPrintsTheDataLines) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        Tav::Lab::RunSeries({"--seats", "medium,easy", "--games", "3", "--seed", "77", "--data"}, out, err),
        0)
        << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().front(), '{');  // the JSON summary stays last
    // Searching backwards from position 0 can match only at the line's start, so a prefix further
    // inside a line does not count.
    auto count = [&](const std::string& prefix) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const auto& l) { return l.rfind(prefix, 0) == 0; });
    };
    // Two matches lead to a next one; the last closes the series.
    EXPECT_EQ(count("#DATA# STARTING GAME "), 2);
    EXPECT_EQ(count("#DATA# Game ended - ["), 3);
    EXPECT_EQ(count("#DATA# PRINTING DATA FOR Player 0 with personality = medium"), 1);
    EXPECT_EQ(count("#DATA# WinCount = "), 2);
    // Without the switch only the JSON line is printed.
    std::ostringstream plain;
    ASSERT_EQ(Tav::Lab::RunSeries({"--seats", "medium,easy", "--games", "1", "--seed", "77"}, plain, err), 0);
    EXPECT_EQ(plain.str().find("#DATA#"), std::string::npos);
}

TEST(LogFiles, WrittenOnRequestAndReplaced) {
    const auto folder = std::filesystem::temp_directory_path() / "tav-devtools-logs" / "nested";
    std::filesystem::remove_all(folder.parent_path());
    std::tm time{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 29;
    time.tm_hour = 7;
    time.tm_min = 5;
    time.tm_sec = 9;
    EXPECT_EQ(StampedName("Log", time), "Log20261229070509.txt");
    ASSERT_TRUE(WriteLogFiles(folder, "old", "old", time).error.empty());
    const auto result = WriteLogFiles(folder, "rules\n", "", time);
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.written.size(), 2U);
    std::ifstream rules(folder / "Log20261229070509.txt");
    std::string first;
    std::getline(rules, first);
    EXPECT_EQ(first, "rules");
    // Five letters and the newline; had the second write appended to "old", this would be 9.
    EXPECT_EQ(std::filesystem::file_size(folder / "Log20261229070509.txt"), 6U);
    EXPECT_EQ(std::filesystem::file_size(folder / "SimulatorLog20261229070509.txt"), 0U);
    // A folder that cannot be made is reported, not taken for success.
    std::ofstream(folder / "file") << "x";
    EXPECT_FALSE(WriteLogFiles(folder / "file" / "below", "a", "b", time).error.empty());
    std::filesystem::remove_all(folder.parent_path());
}
