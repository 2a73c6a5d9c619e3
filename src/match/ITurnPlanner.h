#pragma once

#include <stop_token>
#include <vector>

#include "rules/Causes.h"
#include "rules/GameRecord.h"

namespace Tav::Rules {
class TavRules;
}

namespace Tav::Match {

// The computer players as the controller sees them: which seats they play, and the causes of
// one whole turn. Planning runs on a worker thread on a private copy of the match, so it never
// reads what the main thread changes.
class ITurnPlanner {
  public:
    virtual ~ITurnPlanner() = default;

    // Rebuilds the players from the game's seats for the match as it stands now. Main thread.
    virtual void Init(const Rules::GameInstance& game) = 0;
    // Main thread.
    virtual bool IsAI(int seat) const = 0;
    // On the worker: the causes of one turn of `seat` on `match`, a copy that is the planner's
    // alone until it returns. Gives up early, with any result, once `stop` is requested.
    virtual std::vector<Rules::GeneralCause> ChooseCauses(Rules::TavRules& match, int seat,
                                                          std::stop_token stop) = 0;
};

}  // namespace Tav::Match
