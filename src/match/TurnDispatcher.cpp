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
    });
    return true;
}

bool TurnDispatcher::IsBusy() const {
    // Only the main thread starts and joins the worker: it stays joinable until its result is taken.
    return worker.joinable();
}

bool TurnDispatcher::HasResult() const {
    const std::scoped_lock lock(mutex);
    return finished.has_value();
}

std::optional<TurnDispatcher::Result> TurnDispatcher::TakeResult() {
    std::optional<Result> taken;
    {
        const std::scoped_lock lock(mutex);
        taken.swap(finished);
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
}

}  // namespace Tav::Match
