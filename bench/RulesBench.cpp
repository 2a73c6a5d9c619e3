// The rules' hot paths: resetting a sandbox to a state, and applying causes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "assetfolders/AssetFolders.h"
#include "rules/MatchText.h"
#include "rules/Simulator.h"
#include "rules/TavRules.h"

using namespace Tav::Rules;

namespace {

// One stored match: the configuration it starts from and its causes in playing order. Neither half
// is enough alone, since rules must be built from the config and prepared before the causes are
// fed to them one by one.
struct StoredMatch {
    TavRulesConfig config;
    std::vector<GeneralCause> causes;
};

// The lesson starts are real matches of a few hundred causes between them.
std::vector<StoredMatch> LoadMatches() {
    std::vector<StoredMatch> matches;
    std::ifstream file(Tav::AssetFolders::FolderHolding("Tutorial") / "Tutorial" / "LessonStarts.txt");
    for (std::string line; std::getline(file, line);) {
        GameInstance game;
        // Both parsers read the same line, so one line of the file is one whole match; a line that
        // yields no causes leaves nothing to replay and is dropped.
        MatchText::StringToConfig(line, game);
        auto causes = MatchText::StringToCauses(line);
        if (!causes.empty()) {
            matches.push_back({game.config, std::move(causes)});
        }
    }
    return matches;
}

// Plays the last stored match through first, so the state copied in the loop is one from the end
// of its causes and not a fresh start. The list must hold at least one match.
void BM_SandboxReset(benchmark::State& bench) {
    const auto matches = LoadMatches();
    TavRules live(matches.back().config);
    live.Prepare();
    for (auto cause : matches.back().causes) {
        live.CauseManager().CauseValidator(cause);
    }
    Simulator sandbox(live);
    // Read after the sandbox is built, so its construction stays out of the figure: 3000
    // allocations over 1000 resets would give 3.
    const auto before = Tav::Bench::AllocationCount();
    for (auto _ : bench) {
        sandbox.ForceState(live.GetReadonlySnapshot());
        benchmark::DoNotOptimize(sandbox.State().ActivePlayer());
    }
    bench.counters["allocations_per_reset"] =
        static_cast<double>(Tav::Bench::AllocationCount() - before) / static_cast<double>(bench.iterations());
    // Counts the state object itself, not heap memory that its members may point to.
    bench.counters["state_bytes"] = sizeof(TavMatchState);
}
BENCHMARK(BM_SandboxReset);

// Causes a second through the entry point, no snapshots: each iteration replays every
// stored match from its start state.
void BM_ApplyCauses(benchmark::State& bench) {
    // Matches, start snapshots and sandboxes share one index, so the three lists must be filled in
    // the same order.
    auto matches = LoadMatches();
    std::vector<std::unique_ptr<TavRules>> sandboxes;
    std::vector<std::shared_ptr<const TavMatchState>> starts;
    for (const auto& match : matches) {
        auto rules = std::make_unique<TavRules>(match.config);
        rules->Prepare();
        // Taken after Prepare and before the first cause, so it is the position that each replay
        // starts from.
        starts.push_back(rules->CreateSnapshot());
        sandboxes.push_back(std::move(rules));
    }
    std::int64_t applied = 0;
    ConsequenceList consequences;
    for (auto _ : bench) {
        for (std::size_t m = 0; m < matches.size(); ++m) {
            auto& rules = *sandboxes[m];
            // Without this copy the second iteration would apply the causes to a match already
            // played out.
            starts[m]->CopyTo(rules.State());
            for (auto& cause : matches[m].causes) {
                consequences.clear();
                rules.CauseManager().CauseValidator(cause, consequences);
                ++applied;
            }
        }
        benchmark::DoNotOptimize(consequences.data());
    }
    // The rate counter divides the total by the measured time: 300,000 causes in half a second
    // show as 600,000.
    bench.counters["causes_per_second"] =
        benchmark::Counter(static_cast<double>(applied), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ApplyCauses);

}  // namespace
