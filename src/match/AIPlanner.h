#pragma once

#include <vector>

#include "match/ITurnPlanner.h"

namespace Tav::AI {
struct AIConfig;
}

namespace Tav::Match {

// The game's computer players behind the controller's planner interface. Each turn is planned by
// players built on the worker's own copy of the match, so nothing of the live match is shared.
class AIPlanner final : public ITurnPlanner {
  public:
    AIPlanner();
    explicit AIPlanner(const AI::AIConfig& config);

    void Init(const Rules::GameInstance& game) override;
    bool IsAI(int seat) const override;
    std::vector<Rules::GeneralCause> ChooseCauses(Rules::TavRules& match, int seat,
                                                  std::stop_token stop) override;

    // A seat whose player left an online match is played at medium strength until the next Init.
    void TakeOver(int seat);

  private:
    const AI::AIConfig& config;
    std::vector<Rules::PlayerType> seats;
};

}  // namespace Tav::Match
