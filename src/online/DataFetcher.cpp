/*
 * Chains asynchronous queries by index: FetchData opens a new round, RunFrom starts one query and
 * hands it continuations that lead to RunFrom with the next index or to End. Both methods check
 * the round number and the running flag on entry, so stale calls stop there. With no queries
 * added, a fetch completes at once, inside FetchData.
 */
#include "online/DataFetcher.h"

namespace Tav::Online {

DataFetcher::DataFetcher(QObject* parent) : QObject(parent) {
    deadlineTimer.setSingleShot(true);
    connect(&deadlineTimer, &QTimer::timeout, this, [this] { End(false, currentRound); });
}

void DataFetcher::FetchData(std::function<void()> completed, std::function<void()> aborted,
                            std::chrono::milliseconds deadline) {
    ++currentRound;  // answers of an earlier round find another number and do nothing
    onCompleted = std::move(completed);
    onAborted = std::move(aborted);
    running = true;
    deadlineTimer.start(deadline);
    RunFrom(0, currentRound);
}

void DataFetcher::RunFrom(std::size_t index, int round) {
    if (round != currentRound || !running) {
        return;
    }
    if (index >= queries.size()) {
        End(true, round);
        return;
    }
    // Each continuation works once: a second call, or a call after the end, does nothing.
    auto used = std::make_shared<bool>(false);
    queries[index](
        [this, index, round, used] {
            if (!std::exchange(*used, true)) {
                RunFrom(index + 1, round);
            }
        },
        [this, round, used] {
            if (!std::exchange(*used, true)) {
                End(false, round);
            }
        });
}

void DataFetcher::End(bool ok, int round) {
    if (round != currentRound || !running) {
        return;
    }
    running = false;
    deadlineTimer.stop();
    // Both callbacks leave the members before one is called, so that a callback may start a new
    // fetch without its own callbacks being mixed up with these.
    auto completed = std::move(onCompleted);
    auto aborted = std::move(onAborted);
    if (ok && completed) {
        completed();
    } else if (!ok && aborted) {
        aborted();
    }
}

}  // namespace Tav::Online
