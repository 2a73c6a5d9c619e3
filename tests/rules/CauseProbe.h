#pragma once

// Causes for probing the entry point: plausible ones (every kind the state allows, at
// every place it could name) mixed with wild ones (any seat, kind, parameter or cell).
#include <random>
#include <string>

#include "RulesFixture.h"

namespace Tav::Rules::Testing {

GeneralCause WildCause(std::mt19937& random);
GeneralCause ProbeCause(const TavMatchState& state, std::mt19937& random);

// Applies the cause and returns what is wrong with the answer, or the empty text: a
// refusal must be the only consequence and leave the match as it was; an accepted
// cause must carry no refusal.
std::string ApplyAndCheck(TavRules& rules, GeneralCause& cause);

}  // namespace Tav::Rules::Testing
