#pragma once

// The computer players' developer log. Its lines go to the rule log console the match
// already has, so they land wherever the match's own logs go. Without a console, or
// while it is disabled, nothing is written and no line is even built.
#include <string>
#include <string_view>
#include <vector>

#include "rules/RulebookConsole.h"

namespace Tav::AI {

class AILog {
  public:
    AILog() = default;
    AILog(Rules::IRulebookConsole* target, bool verboseLines) : console(target), verbose(verboseLines) {}

    // Callers test this before putting a line together.
    [[nodiscard]] bool On() const { return console != nullptr && console->Enabled(); }
    // The running commentary: "[AI] " + the text, only with the verbose switch or when forced.
    [[nodiscard]] bool InfoOn(bool force = false) const { return (verbose || force) && On(); }
    void Info(std::string_view text, bool force = false) const;
    // A line as given, whatever the verbose switch: the warnings, errors and the lines
    // the personality's own verbose switches ask for. The console keeps no levels.
    void Line(std::string_view text) const;

    [[nodiscard]] bool Verbose() const { return verbose; }

    // Shortest decimal form of a value, as the lines write numbers.
    static std::string Number(float value);

  private:
    Rules::IRulebookConsole* console = nullptr;
    bool verbose = false;
};

}  // namespace Tav::AI
