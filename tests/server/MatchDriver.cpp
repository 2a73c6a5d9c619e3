/*
 * Keeps a rules engine and the list of causes it has accepted in step, so that tests have real
 * turns to send. Next has a random engine choose for the seat to move and hands the choice to
 * Apply, which records a cause only once the rules have taken it.
 */
#include "MatchDriver.h"

#include <stdexcept>

#include "ai/SimpleEngines.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"

namespace Tav::Testing {

MatchDriver::MatchDriver(Rules::TavRulesConfig config, int drawSeed)
    : rules(std::make_unique<Rules::TavRules>(config)), seed(drawSeed) {
    rules->Prepare();
}

MatchDriver::~MatchDriver() = default;

Rules::GeneralCause MatchDriver::Next() {
    // The engine's seed moves with the list: seed 3 with six causes gives 9. A second driver that
    // has replayed the same causes therefore starts its engine from the same number.
    AI::RandomAIEngine engine(Active(), *rules, seed + static_cast<int>(causes.size()));
    engine.Prepare(*rules);
    auto chosen = engine.ChooseCauses();
    if (chosen.empty()) {
        throw std::runtime_error("no legal cause");
    }
    Apply(chosen.front());
    return causes.back();
}

void MatchDriver::Apply(Rules::GeneralCause cause) {
    // This call is also what moves the rules on, so each cause must pass through it exactly once.
    auto list = rules->CauseManager().CauseValidator(cause);
    if (Rules::ContainsInvalid(list)) {
        throw std::runtime_error("refused: " + cause.ToString());
    }
    causes.push_back(cause);
}

std::string MatchDriver::Text() const {
    return Rules::MatchText::CausesToString(causes);
}
int MatchDriver::Active() const {
    return rules->GetReadonlySnapshot().ActivePlayer();
}
bool MatchDriver::Over() const {
    return rules->GetReadonlySnapshot().IsOver();
}

}  // namespace Tav::Testing
