/*
 * Builds online games in memory, so that a test can have one in a chosen state without a server. A
 * sketch is filled by its constructor or by setting its fields, and Make() turns it into a game
 * without changing the sketch, which can then be altered and made again. Player and OpenSeat
 * supply the seats, and their order in the sketch is what its seat numbers count, from 0.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/AsyncGame.h"
#include "online/WireNames.h"

namespace Tav::Testing {

// A challenge as the client would hold it, built by hand: seats in order, a configuration text
// for `seats` players (or none), an end date.
struct ChallengeSketch {
    ChallengeSketch(std::string id_, Online::AsyncGameState state_,
                    std::vector<Online::AsyncGamePlayer> players_, std::int64_t limit = 0,
                    std::optional<int> active = {}, std::optional<int> mine = {})
        : id(std::move(id_)),
          state(state_),
          players(std::move(players_)),
          limitDateMs(limit),
          activeSeat(active),
          mySeat(mine) {}

    std::string id;
    Online::AsyncGameState state = Online::AsyncGameState::RUNNING;
    std::vector<Online::AsyncGamePlayer> players;
    std::int64_t limitDateMs = 0;
    std::optional<int> activeSeat;
    std::optional<int> mySeat;
    bool ranked = false;
    int dragons = 0;
    int spirit = 0;
    // "" leaves the challenge without a configuration; anything else replaces the made one.
    std::optional<std::string> config;

    [[nodiscard]] Online::AsynchGame Make() const {
        Online::AsynchGame game;
        game.id = id;
        game.state = state;
        game.expectedPlayers = players;
        game.activePlayer = activeSeat;
        // Both turn fields get the same seat, so no sketch can describe a game in which they
        // differ.
        game.currentPlayer = activeSeat;
        game.me = mySeat;
        game.limitDateMs = limitDateMs;
        game.data.isRanked = ranked;
        game.data.playerNum = static_cast<int>(players.size());
        const int seats = static_cast<int>(players.size());
        std::string types, names, zeros;
        for (int seat = 0; seat < seats; ++seat) {
            // The right side must be a std::string: two C string pointers cannot be added.
            types += (seat ? "," : "") + std::string("4");
            names += (seat ? "," : "") + std::string("p") + std::to_string(seat);
            zeros += (seat ? "," : "") + std::string("0");
        }
        // Two seats without powers give "4,4/p0,p1/0,0/0,0/0/0/0/7/2/0/1/0$". The names p0 and p1
        // are not taken from `players`, so a shown "Ben" can only come from the player list.
        const std::string made = types + "/" + names + "/" + zeros + "/" + zeros + "/" +
                                 std::to_string(dragons) + "/" + std::to_string(spirit) + "/0/7/" +
                                 std::to_string(seats) + "/0/1/0$";
        const std::string text = config.value_or(made);
        if (!text.empty()) {
            game.data.customMeta.namedStringProperties[Wire::ConfigEntry] = text;
        }
        return game;
    }
};

inline Online::AsyncGamePlayer Player(
    std::string id, std::string name,
    Online::AsyncGamePlayer::State state = Online::AsyncGamePlayer::State::JOINED, std::string avatar = "") {
    Online::AsyncGamePlayer player;
    player.id = std::move(id);
    player.displayName = std::move(name);
    player.state = state;
    player.avatarCode = std::move(avatar);
    return player;
}

// Id and name are both empty: the state alone marks the seat as open.
inline Online::AsyncGamePlayer OpenSeat() {
    return Player("", "", Online::AsyncGamePlayer::State::OPEN);
}

}  // namespace Tav::Testing
