// Sequential fetches: in order, stopping at the first failure, and never waiting for ever.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "online/DataFetcher.h"

using namespace Tav::Online;

namespace {

// Counts and not flags, so a callback that runs twice is noticed.
struct Outcome {
    int completed = 0;
    int aborted = 0;
};

// Runs the event loop for the whole time, with no early exit, so that timers can fire and anything
// unwanted has a chance to happen.
void Spin(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace

TEST(DataFetcherTest, RunsInOrderAndStopsAtTheFirstFailure) {
    DataFetcher fetcher;
    std::vector<int> started;
    fetcher.AddQuery([&](auto next, auto) { started.push_back(1), next(); });
    // Fails on purpose; the third query would add a 3 to the list if it were still started.
    fetcher.AddQuery([&](auto, auto fail) { started.push_back(2), fail(); });
    fetcher.AddQuery([&](auto next, auto) { started.push_back(3), next(); });
    Outcome outcome;
    fetcher.FetchData([&] { ++outcome.completed; }, [&] { ++outcome.aborted; });
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_EQ(outcome.aborted, 1);
    EXPECT_EQ(outcome.completed, 0);
    // The next fetch starts again from the first query.
    fetcher.FetchData({}, {});
    EXPECT_EQ(started, (std::vector<int>{1, 2, 1, 2}));
}

TEST(DataFetcherTest, AnEmptyFetchCompletesAtOnceAndASilentQueryHitsTheDeadline) {
    DataFetcher empty;
    // Shared by both fetchers: the empty one brings completed to 1, and it must still be 1 after
    // the late answer.
    Outcome outcome;
    empty.FetchData([&] { ++outcome.completed; }, [&] { ++outcome.aborted; });
    EXPECT_EQ(outcome.completed, 1);

    DataFetcher silent;
    std::function<void()> late;
    silent.AddQuery([&](auto next, auto) { late = next; });
    // The query keeps its continuation and never calls it, so only the 50 ms deadline can end this
    // fetch; spinning for 150 ms leaves room for a slow timer.
    silent.FetchData([&] { ++outcome.completed; }, [&] { ++outcome.aborted; }, std::chrono::milliseconds(50));
    Spin(150);
    EXPECT_EQ(outcome.aborted, 1);
    EXPECT_FALSE(silent.IsFetching());
    late();  // the answer after the deadline changes nothing
    EXPECT_EQ(outcome.completed, 1);
}

TEST(DataFetcherTest, AContinuationCalledTwiceOrFromAnAbandonedFetchDoesNothing) {
    DataFetcher fetcher;
    int secondStarts = 0;
    // One continuation for each round: index 0 belongs to the abandoned fetch, index 1 to the
    // current one.
    std::vector<std::function<void()>> nexts;
    fetcher.AddQuery([&](auto next, auto) { nexts.push_back(next); });
    fetcher.AddQuery([&](auto next, auto) {
        ++secondStarts;
        next();
    });
    Outcome outcome;
    fetcher.FetchData([&] { ++outcome.completed; }, {});
    fetcher.FetchData([&] { ++outcome.completed; }, {});  // abandons the first round
    nexts[0]();
    EXPECT_EQ(secondStarts, 0);
    nexts[1]();
    // The repeat must not start the second query again, or both counts below would be 2.
    nexts[1]();
    EXPECT_EQ(secondStarts, 1);
    EXPECT_EQ(outcome.completed, 1);
}
