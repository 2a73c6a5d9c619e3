#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "rules/Causes.h"

namespace Tav::Rules {
class TavRules;
}

namespace Tav::Match {

class ITurnPlanner;

// Runs one computer turn at a time on a worker thread and hands its causes back to the main
// thread. The worker plans on its own copy of the match; the only thing the two threads share is
// the result slot, behind a lock.
class TurnDispatcher {
  public:
    // Which match, position and seat a search was started for: a result whose ticket no longer
    // matches the live match is stale and dropped.
    struct Ticket {
        std::uint64_t match = 0;
        std::uint64_t causeCount = 0;
        int seat = -1;
        friend bool operator==(const Ticket&, const Ticket&) = default;
    };
    struct Result {
        Ticket ticket;
        std::vector<Rules::GeneralCause> causes;
        bool failed = false;  // the planner threw: no causes
    };

    TurnDispatcher() = default;
    ~TurnDispatcher() { Cancel(); }
    TurnDispatcher(const TurnDispatcher&) = delete;
    TurnDispatcher& operator=(const TurnDispatcher&) = delete;

    // Starts planning on a copy of `live`. Refused (false) while a search runs or its result
    // waits to be taken. `planner` must outlive the search; Cancel or the destructor end it.
    bool Run(ITurnPlanner& planner, const Rules::TavRules& live, int seat, Ticket ticket);
    // A search runs or its result waits.
    bool IsBusy() const;
    bool HasResult() const;
    // The finished search's result, once; the worker has ended by then.
    std::optional<Result> TakeResult();
    // Stops a running search, waits for it and drops its result.
    void Cancel();

  private:
    // The worker fills `finished` under the lock, then raises `ready` (release); the main thread
    // reads `ready` (acquire) each frame, so a result it sees is whole.
    mutable std::mutex mutex;
    std::optional<Result> finished;
    std::atomic<bool> ready{false};
    std::jthread worker;
};

}  // namespace Tav::Match
