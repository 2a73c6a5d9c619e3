#pragma once

// Helpers for the computer-player tests: deal matches, drive them with drawn legal
// causes, and read what an engine would do.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RulesFixture.h"
#include "ai/PersonalityLoader.h"
#include "ai/SimulationAIEngine.h"

namespace Tav::AI::Testing {

using Rules::Testing::Config;
using Rules::Testing::Deal;

inline constexpr std::array<int, 11> AllSpirits = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};

// The shipped medium personality: quick enough to plan thousands of turns in a test.
inline const AIPersonality& Medium() {
    return AIConfig::Default().GetPersonalityAsDifficulty(Rules::PlayerType::AI_MEDIUM);
}
inline const AIPersonality& Hard() {
    return AIConfig::Default().GetPersonalityAsDifficulty(Rules::PlayerType::AI_HARD);
}

// Applies one uniformly drawn legal cause; false when there is none.
inline bool PlayRandomCause(Rules::TavRules& rules, std::mt19937& draws) {
    auto legal = Rules::Testing::LegalCauses(rules);
    if (legal.empty()) {
        return false;
    }
    auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(draws)];
    return !Rules::ContainsInvalid(rules.CauseManager().CauseValidator(cause));
}

// The causes an engine plans for the live match's active seat; `searched` tells
// whether they came from the search rather than from the engine's last resort.
inline std::vector<Rules::GeneralCause> PlanTurn(const Rules::TavRules& rules,
                                                 const AIPersonality& personality, bool* searched = nullptr) {
    SimulationAIEngine engine(rules.GetReadonlySnapshot().ActivePlayer(), rules, personality);
    engine.Prepare(rules);
    auto causes = engine.ChooseCauses();
    if (searched != nullptr) {
        *searched = engine.StatusText().rfind("plan of", 0) == 0;
    }
    return causes;
}

}  // namespace Tav::AI::Testing
