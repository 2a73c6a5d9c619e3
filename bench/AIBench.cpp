// Computer turns: a hard seat planning whole turns from the middle of seeded matches, with
// every spirit. A hard turn builds both candidates (with and without the spirit) and runs the
// steal check, so this is the longest turn a seat plans.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "ai/AIManager.h"
#include "ai/SimulationAIEngine.h"

using namespace Tav;

namespace {

constexpr std::array<int, 11> Spirits = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
// Positions after this many turns of two medium seats: from the first third of a match to
// its last.
constexpr std::array<int, 3> TurnsBeforeTiming = {12, 20, 28};
constexpr int Seeds = 4;

// A match of two medium seats played for some turns, then handed to a hard seat.
std::unique_ptr<Rules::TavRules> MidMatch(int spirit, int seed, int turns) {
    auto rules = std::make_unique<Rules::TavRules>(Rules::TavRulesConfig::Make(seed, 2, 0, 0, 12, 0, spirit));
    rules->Prepare();
    AI::AIManager manager;
    const std::vector<Rules::PlayerType> seats = {Rules::PlayerType::AI_MEDIUM, Rules::PlayerType::AI_MEDIUM};
    manager.Init(*rules, seats, AI::AIConfig::Default());
    for (int turn = 0; turn < turns && !rules->GetReadonlySnapshot().IsOver(); ++turn) {
        for (auto cause : manager.ChooseCauses(rules->GetReadonlySnapshot().ActivePlayer())) {
            rules->CauseManager().CauseValidator(cause);
        }
    }
    return rules;
}

struct Position {
    std::unique_ptr<Rules::TavRules> rules;
    std::unique_ptr<AI::SimulationAIEngine> engine;
};

std::vector<Position> Positions(const std::vector<int>& spirits) {
    const auto& hard = AI::AIConfig::Default().GetPersonalityAsDifficulty(Rules::PlayerType::AI_HARD);
    std::vector<Position> positions;
    for (int spirit : spirits) {
        for (int seed = 1; seed <= Seeds; ++seed) {
            for (int turns : TurnsBeforeTiming) {
                auto rules = MidMatch(spirit, seed, turns);
                if (rules->GetReadonlySnapshot().IsOver()) {
                    continue;
                }
                auto engine = std::make_unique<AI::SimulationAIEngine>(
                    rules->GetReadonlySnapshot().ActivePlayer(), *rules, hard);
                positions.push_back({std::move(rules), std::move(engine)});
            }
        }
    }
    return positions;
}

// Each iteration plans one turn from every position; the counters give the median and the
// worst single turn over all of them.
void TimeHardTurns(benchmark::State& bench, const std::vector<int>& spirits) {
    auto positions = Positions(spirits);
    std::vector<double> turnMs;
    for (auto _ : bench) {
        for (auto& position : positions) {
            const auto begin = std::chrono::steady_clock::now();
            position.engine->Prepare(*position.rules);
            benchmark::DoNotOptimize(position.engine->ChooseCauses());
            turnMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    std::sort(turnMs.begin(), turnMs.end());
    bench.counters["positions"] = static_cast<double>(positions.size());
    bench.counters["median_ms"] = turnMs.empty() ? 0.0 : turnMs[turnMs.size() / 2];
    bench.counters["worst_ms"] = turnMs.empty() ? 0.0 : turnMs.back();
}

void BM_HardTurn(benchmark::State& bench) {
    TimeHardTurns(bench, {static_cast<int>(bench.range(0))});
}
BENCHMARK(BM_HardTurn)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The figure of record: every spirit's positions together.
void BM_HardTurnEverySpirit(benchmark::State& bench) {
    TimeHardTurns(bench, std::vector<int>(Spirits.begin(), Spirits.end()));
}
BENCHMARK(BM_HardTurnEverySpirit)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
