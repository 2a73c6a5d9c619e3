#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "rules/TavRules.h"

namespace Tav::AI {

// Raised inside a search whose cancellation flag was set; never leaves an engine.
struct SearchCancelled {};

// A computer player for one seat. `Prepare` runs on the thread that owns the live
// match and copies what the engine needs; `ChooseCauses` then reads only that copy,
// so it may run on any thread while the live match is read elsewhere.
class IAIEngine {
  public:
    virtual ~IAIEngine() = default;
    virtual void Prepare(const Rules::TavRules& live) = 0;
    // The causes of the rest of the seat's turn, in order, ending with TurnPassed.
    virtual std::vector<Rules::GeneralCause> ChooseCauses() = 0;
    [[nodiscard]] virtual std::string StatusText() const = 0;

    // Checked between candidates; a set flag ends the search with no plan.
    void SetCancelFlag(const std::atomic<bool>* flag) { cancel = flag; }

  protected:
    void CheckCancelled() const {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            throw SearchCancelled{};
        }
    }

  private:
    const std::atomic<bool>* cancel = nullptr;
};

}  // namespace Tav::AI
