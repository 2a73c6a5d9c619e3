#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ai/PersonalityLoader.h"
#include "match/ITurnPlanner.h"

namespace Tav::Match {

// One computer turn, planned by players built on the worker's own copy of the match and cancelled
// by stop. `told`, when given, hears the search's own account of the turn.
std::vector<Rules::GeneralCause> PlanTurn(Rules::TavRules& match, const std::vector<Rules::PlayerType>& seats,
                                          const AI::AIConfig& config, int seat, std::stop_token stop,
                                          const std::function<void(const std::string&)>& told = {});

// The game's computer players behind the controller's planner interface. Each turn is planned by
// players built on the worker's own copy of the match, so nothing of the live match is shared.
class AIPlanner final : public ITurnPlanner {
  public:
    // The app's configuration as it is now: a later tuning reaches the next match, not this one.
    AIPlanner();
    explicit AIPlanner(AI::AIConfig config);

    void Init(const Rules::GameInstance& game) override;
    bool IsAI(int seat) const override;
    std::vector<Rules::GeneralCause> ChooseCauses(Rules::TavRules& match, int seat,
                                                  std::stop_token stop) override;

    // A seat whose player left an online match is played at medium strength until the next Init.
    void TakeOver(int seat);

    // The personality the seat's player is built with; throws for a seat no computer plays.
    const AI::AIPersonality& PersonalityOf(int seat) const;

  private:
    AI::AIConfig config;
    std::vector<Rules::PlayerType> seats;
};

}  // namespace Tav::Match
