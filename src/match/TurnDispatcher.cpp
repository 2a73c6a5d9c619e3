#include "match/TurnDispatcher.h"

#include <exception>

#include "match/ITurnPlanner.h"
#include "match/MatchLog.h"
#include "rules/TavRules.h"

namespace Tav::Match {

bool TurnDispatcher::Run(ITurnPlanner& planner, const Rules::TavRules& live, int seat, Ticket ticket) {
    if (IsBusy()) {
        return false;
    }
    // Copied here, on the main thread, before the worker starts: it never sees the live match.
    auto copy = live.CopyRulebook();
    worker = std::jthread([this, &planner, seat, ticket, match = std::move(copy)](std::stop_token stop) {
        Result result{ticket, {}, false};
        try {
            result.causes = planner.ChooseCauses(*match, seat, stop);
        } catch (const std::exception& error) {
            qCWarning(LogMatch).noquote()
                << "the computer player of seat" << seat << "failed:" << error.what();
            result.failed = true;
        }
        const std::scoped_lock lock(mutex);
        finished = std::move(result);
        ready.store(true, std::memory_order_release);
    });
    return true;
}

bool TurnDispatcher::IsBusy() const {
    // Only the main thread starts and joins the worker: it stays joinable until its result is taken.
    return worker.joinable();
}

bool TurnDispatcher::HasResult() const {
    return ready.load(std::memory_order_acquire);
}

std::optional<TurnDispatcher::Result> TurnDispatcher::TakeResult() {
    if (!HasResult()) {
        return std::nullopt;
    }
    std::optional<Result> taken;
    {
        const std::scoped_lock lock(mutex);
        taken.swap(finished);
        ready.store(false, std::memory_order_relaxed);
    }
    if (taken && worker.joinable()) {
        worker.join();  // it wrote the slot as its last step
    }
    return taken;
}

void TurnDispatcher::Cancel() {
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
    const std::scoped_lock lock(mutex);
    finished.reset();
    ready.store(false, std::memory_order_relaxed);
}

}  // namespace Tav::Match
