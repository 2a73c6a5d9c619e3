#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "match/ITurnPlanner.h"

namespace Tav::Match::Testing {

// A computer player for tests: plays legal causes drawn at random, repeatably from the match's
// turn and seat, until it passes the turn or the match ends.
class RandomTurnPlanner final : public ITurnPlanner {
  public:
    // Called on the worker before each cause is chosen; a test blocks or slows the search with it.
    using StepHook = std::function<void(std::stop_token)>;

    struct Counters {
        std::atomic<int> searches{0};
        std::atomic<int> running{0};
        std::atomic<int> mostAtOnce{0};
        std::atomic<int> stopped{0};
    };

    explicit RandomTurnPlanner(Counters* shared = nullptr, StepHook hook = {})
        : counters(shared), stepHook(std::move(hook)) {}

    void Init(const Rules::GameInstance& game) override;
    bool IsAI(int seat) const override;
    std::vector<Rules::GeneralCause> ChooseCauses(Rules::TavRules& match, int seat,
                                                  std::stop_token stop) override;

  private:
    Counters* counters;
    StepHook stepHook;
    std::vector<Rules::PlayerType> seats;
};

}  // namespace Tav::Match::Testing
