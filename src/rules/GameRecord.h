#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "RulesConfig.h"

namespace Tav::Rules {

// The kind of a seat. Human means a person at this device: in an online match only
// the signed-in player's seat is Human.
enum class PlayerType : int { Human = 0, AI_EASY = 1, AI_MEDIUM = 2, AI_HARD = 3, Online = 4 };

inline constexpr bool IsComputer(PlayerType type) {
    return type == PlayerType::AI_EASY || type == PlayerType::AI_MEDIUM || type == PlayerType::AI_HARD;
}

// Turn-time choices of an online match, in minutes.
inline constexpr int TimerValues[] = {30, 60, 120, 240, 1440, 4320, 10080, 20160};

// One seat as menus, match and online screens hand it on. Computer seats carry a text
// key as name and a negative avatar.
struct PlayerInstance {
    std::string playerName;
    PlayerType playerType = PlayerType::Human;
    int avatarIndex = 0;
    int playerScore = 0;

    friend bool operator==(const PlayerInstance&, const PlayerInstance&) = default;
};

// One game as it travels from screen to screen: its configuration, seats and where it
// is kept (a save file's path, or an online challenge id).
struct GameInstance {
    TavRulesConfig config{};
    std::vector<PlayerInstance> playerInstanceList;
    std::string savePath;
    bool isOnline = false;
    bool isRanked = false;
    int timer = 0;
    std::string onlineConfig;
    std::string onlineCauses;
    int activePlayer = -1;
    std::chrono::system_clock::time_point lastModDate{};

    friend bool operator==(const GameInstance&, const GameInstance&) = default;
};

}  // namespace Tav::Rules
