#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/Causes.h"
#include "rules/RulesConfig.h"

namespace Tav::Rules {
class TavRules;
}

namespace Tav::Testing {

// A local copy of a match that draws random legal causes, so tests can send real turns.
class MatchDriver {
  public:
    MatchDriver(Rules::TavRulesConfig config, int seed);
    ~MatchDriver();

    // Draws a legal cause for the seat to move, applies it here and returns it.
    Rules::GeneralCause Next();
    void Apply(Rules::GeneralCause cause);
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] int Active() const;
    [[nodiscard]] bool Over() const;
    [[nodiscard]] std::size_t Count() const { return causes.size(); }
    [[nodiscard]] const Rules::TavRules& Rules() const { return *rules; }

    std::vector<Rules::GeneralCause> causes;

  private:
    std::unique_ptr<Rules::TavRules> rules;
    int seed;
};

}  // namespace Tav::Testing
