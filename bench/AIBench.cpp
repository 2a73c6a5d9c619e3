// Computer turns: a hard seat planning whole turns from the middle of seeded matches,
// without a spirit and with the Spirit of Strength, whose two takes and two placements
// make the widest spirit search.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIManager.h"
#include "ai/SimulationAIEngine.h"

using namespace Tav;

namespace {

constexpr int TurnsBeforeTiming = 12;

// A match of two medium seats played for some turns, then handed to a hard seat.
std::unique_ptr<Rules::TavRules> MidMatch(int spirit, int seed) {
    auto rules = std::make_unique<Rules::TavRules>(Rules::TavRulesConfig::Make(seed, 2, 0, 0, 12, 0, spirit));
    rules->Prepare();
    AI::AIManager manager;
    const std::vector<Rules::PlayerType> seats = {Rules::PlayerType::AI_MEDIUM, Rules::PlayerType::AI_MEDIUM};
    manager.Init(*rules, seats, AI::AIConfig::Default());
    for (int turn = 0; turn < TurnsBeforeTiming && !rules->GetReadonlySnapshot().IsOver(); ++turn) {
        for (auto cause : manager.ChooseCauses(rules->GetReadonlySnapshot().ActivePlayer())) {
            rules->CauseManager().CauseValidator(cause);
        }
    }
    return rules;
}

void BM_HardTurn(benchmark::State& bench) {
    const int spirit = static_cast<int>(bench.range(0));
    std::vector<std::unique_ptr<Rules::TavRules>> matches;
    for (int seed = 1; seed <= 4; ++seed) {
        matches.push_back(MidMatch(spirit, seed));
    }
    const auto& hard = AI::AIConfig::Default().GetPersonalityAsDifficulty(Rules::PlayerType::AI_HARD);
    std::vector<std::unique_ptr<AI::SimulationAIEngine>> engines;
    for (const auto& rules : matches) {
        engines.push_back(std::make_unique<AI::SimulationAIEngine>(
            rules->GetReadonlySnapshot().ActivePlayer(), *rules, hard));
    }
    std::size_t next = 0;
    for (auto _ : bench) {
        const auto at = next++ % matches.size();
        engines[at]->Prepare(*matches[at]);
        benchmark::DoNotOptimize(engines[at]->ChooseCauses());
    }
}
BENCHMARK(BM_HardTurn)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
