/*
 * Rebuilds saved games by feeding their recorded causes back through the rules, one game per input
 * line. ReplayLine starts a fresh game for each text, so no state passes from one line to the
 * next.
 */
#include "ReplayCommand.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "rules/MatchText.h"
#include "rules/TavRules.h"

namespace Tav::Lab {

std::string ReplayLine(const std::string& savedGame) {
    using json = nlohmann::ordered_json;
    try {
        Rules::GameInstance game;
        Rules::MatchText::StringToConfig(savedGame, game);
        auto causes = Rules::MatchText::StringToCauses(savedGame);
        Rules::TavRules rules(game.config);
        rules.Prepare();
        json refused = json::array();
        for (std::size_t i = 0; i < causes.size(); ++i) {
            // A refused cause does not stop the replay; its zero-based index is noted and the next
            // one follows.
            if (Rules::ContainsInvalid(rules.CauseManager().CauseValidator(causes[i]))) {
                refused.push_back(i);
            }
        }
        // As after any replay, the dragon scores reflect the rebuilt boards.
        rules.DragonResolver().CalculateDragons();
        const auto& state = rules.GetReadonlySnapshot();
        json scores = json::array();
        for (const auto& player : state.Players()) {
            scores.push_back(player.PlayerScore());
        }
        json winners = json::array();
        for (int seat : state.Winners()) {
            winners.push_back(seat);
        }
        return json{{"scores", scores}, {"winners", winners}, {"over", state.IsOver()}, {"refused", refused}}
            .dump();
    } catch (const std::exception& error) {
        // An exception becomes the result of this line alone, so RunReplay carries on with the
        // next.
        return json{{"error", error.what()}}.dump();
    }
}

int RunReplay(std::istream& input, std::ostream& output) {
    for (std::string line; std::getline(input, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Blank lines give no output, so output line numbers can fall behind input line numbers.
        if (line.empty()) {
            continue;
        }
        output << ReplayLine(line) << '\n';
    }
    // Games that failed are reported only in their JSON lines, not in the exit code.
    return 0;
}

}  // namespace Tav::Lab
