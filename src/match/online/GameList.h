#pragma once

#include <string>
#include <vector>

#include "online/AsyncGame.h"
#include "rules/GameRecord.h"

namespace Tav::Match {

// What the in-match list offers to switch to: the other saved games of this device and the
// player's other running online matches, in the order they are shown.

// Saves other than the one at `currentPath`, oldest at the top, so the newest sits just above
// the online section's end of the list.
std::vector<Rules::GameInstance> LocalGamesToSwitchTo(std::vector<Rules::GameInstance> saves,
                                                      const std::string& currentPath);

struct OnlineGameEntry {
    Rules::GameInstance record;
    Online::AsynchGame game;

    [[nodiscard]] bool MyTurn() const;
};

// Running matches other than `currentId`: those where the player is to act first, then the one
// whose time runs out last. A match that cannot be dealt here is left out rather than shown
// without seats.
std::vector<OnlineGameEntry> OnlineGamesToSwitchTo(const std::vector<Online::AsynchGame>& running,
                                                   const std::string& currentId);

}  // namespace Tav::Match
