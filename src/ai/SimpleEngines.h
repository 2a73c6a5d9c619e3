#pragma once

// A computer seat that plays one uniformly drawn legal cause at a time: the baseline
// that the planning seats are measured against.
#include "SimulationAIEngine.h"

namespace Tav::AI {

// One drawn cause of a drawn possible kind, with a target that a beginner might pick:
// a placement next to a face-up tile of its kind when there is one.
class DumbAIEngine final : public IAIEngine {
  public:
    DumbAIEngine(int seat, const Rules::TavRules& rules, std::int32_t seed);

    void Prepare(const Rules::TavRules& live) override;
    std::vector<GeneralCause> ChooseCauses() override;
    [[nodiscard]] std::string StatusText() const override { return "DUMB AI BEEP BOP"; }

  private:
    int localId;
    SimulationAIEngine engine;
    TavMatchState state;
    Rules::MatchRandom random;
};

class RandomAIEngine final : public IAIEngine {
  public:
    RandomAIEngine(int seat, const Rules::TavRules& rules, std::int32_t seed);

    void Prepare(const Rules::TavRules& live) override { engine.Prepare(live); }
    // One cause, or none when the seat has nothing to send.
    std::vector<GeneralCause> ChooseCauses() override;
    [[nodiscard]] std::string StatusText() const override { return "PLAYING RANDOMLY BEEP BOP"; }

  private:
    int playerId;
    SimulationAIEngine engine;
    Rules::MatchRandom random;
};

// A whole turn of `seat` by drawn legal causes, played on `match` (the caller's own
// copy, which it advances): what a seat plays when its planner could not. Empty when
// the seat is not to move.
std::vector<GeneralCause> SimpleTurn(Rules::TavRules& match, int seat, std::int32_t seed);

}  // namespace Tav::AI
