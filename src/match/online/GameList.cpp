/*
 * Filters and orders the other matches a player can switch to, saved and online. Both lists leave
 * out the current match and end their sort on a path or id, which keeps ties in a fixed order.
 */
#include "match/online/GameList.h"

#include <algorithm>
#include <tuple>

#include "match/online/OnlineMatch.h"

namespace Tav::Match {

std::vector<Rules::GameInstance> LocalGamesToSwitchTo(std::vector<Rules::GameInstance> saves,
                                                      const std::string& currentPath) {
    std::erase_if(saves, [&](const auto& game) { return game.savePath == currentPath; });
    // The path breaks ties, so two saves of the same second keep one order.
    std::sort(saves.begin(), saves.end(), [](const auto& a, const auto& b) {
        return std::tie(a.lastModDate, a.savePath) < std::tie(b.lastModDate, b.savePath);
    });
    return saves;
}

bool OnlineGameEntry::MyTurn() const {
    return game.me && game.activePlayer && *game.me == *game.activePlayer;
}

std::vector<OnlineGameEntry> OnlineGamesToSwitchTo(const std::vector<Online::AsynchGame>& running,
                                                   const std::string& currentId) {
    std::vector<OnlineGameEntry> entries;
    for (const auto& game : running) {
        if (game.id == currentId) {
            continue;
        }
        if (auto record = GameFromChallenge(game)) {
            entries.push_back({std::move(*record), game});
        }
    }
    // Crossed operands reverse the first two keys: the player's turn comes before other turns and
    // a later limitDateMs before an earlier one, while ids stay ascending. Two matches on the
    // player's turn with limits 500 and 900 are listed 900, 500.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const bool aMine = a.MyTurn();
        const bool bMine = b.MyTurn();
        return std::tie(bMine, b.game.limitDateMs, a.game.id) <
               std::tie(aMine, a.game.limitDateMs, b.game.id);
    });
    return entries;
}

}  // namespace Tav::Match
