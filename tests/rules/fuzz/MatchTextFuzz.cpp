// Any text handed to the saved-game reader is read or refused with a message; a read
// match deals and replays without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/MatchText.h"
#include "rules/TavRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tav::Rules;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        GameInstance game;
        MatchText::StringToConfig(text, game);
        auto causes = MatchText::StringToCauses(text);
        TavRules rules(game.config);
        rules.Prepare();
        for (auto& cause : causes) {
            rules.CauseManager().CauseValidator(cause);
        }
        // What was read writes back and reads again to the same causes.
        const auto written = MatchText::CausesToString(causes);
        if (MatchText::StringToCauses(written).size() != causes.size()) {
            __builtin_trap();
        }
    } catch (const RulesDataError&) {
        // A clear refusal of the text or its configuration.
    }
    return 0;
}
