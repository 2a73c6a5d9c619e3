#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/AsyncGame.h"
#include "rules/GameRecord.h"

namespace Tav::Online {
class LobbyGamesService;
}

namespace Tav::Lobby {

// The text key a seat nobody has taken yet shows; the row localizes it.
inline constexpr char kOpenSlotKey[] = "OPEN SLOT";
// The text key of a computer seat of an online game.
inline constexpr char kBotNameKey[] = "AI_NAME_MEDIUM";
// The medium computer's picture, as game records mark computer avatars.
inline constexpr int kBotAvatar = -2;
// The avatar a code names, checked as the lobby header checks it, else 0: a code comes from other
// players, so a negative or huge number must not pick a computer's or a stray picture.
int AvatarFromCode(std::string_view code);

// Which name an unseated entry shows: lists of games still gathering players name their open
// seats; running and finished games have none.
enum class SeatNames { Display, OpenSeat };

// One game of the lists: which list it came from, the game record a row and the match read,
// and the challenge as the server described it.
struct OnlineGameInfo {
    Online::AsyncGameState gameState = Online::AsyncGameState::AVAILABLE;
    Rules::GameInstance instance;
    Online::AsynchGame game;
};

// The game record of a challenge: its configuration from the "config" entry, then one seat per
// configured player from the expected players, the signed-in player's seat (found by id, never by
// name) as the one person here. Nothing for a challenge without a configuration that reads, or
// with fewer expected players than seats: such a game cannot be shown, and the rest of a list
// must not suffer for it.
std::optional<Rules::GameInstance> GameRecordFor(const Online::AsynchGame& game, const std::string& myId,
                                                 SeatNames names);

// The order of the lists: finished games, running games with the player to move, other running
// games, waiting games, games with invitations out, open games; in each group the later end
// date first, then the challenge id, so that the order is strict and total whatever the server
// sends.
class OnlineGameInfoComparer {
  public:
    explicit OnlineGameInfoComparer(std::string signedIn) : localId(std::move(signedIn)) {}

    // Negative when a goes first, positive when b does, 0 only for the same challenge.
    [[nodiscard]] int Compare(const OnlineGameInfo& a, const OnlineGameInfo& b) const;
    bool operator()(const OnlineGameInfo& a, const OnlineGameInfo& b) const { return Compare(a, b) < 0; }

  private:
    [[nodiscard]] int Group(const OnlineGameInfo& info) const;

    std::string localId;
};

// The lobby's lists as one fetch left them.
struct LobbyLists {
    std::vector<Online::AsynchGame> available;
    std::vector<Online::AsynchGame> completed;
    std::vector<Online::AsynchGame> running;
    std::vector<Online::AsynchGame> waiting;
    std::vector<Online::AsynchGame> invitesOut;
    std::vector<Online::AsynchGame> invites;

    static LobbyLists From(const Online::LobbyGamesService& lobby);
    // The challenge with this id in any list, the invitations included.
    [[nodiscard]] const Online::AsynchGame* Find(const std::string& id) const;
};

// What one tab shows: its games in order, and the notes, headers and counters around them.
struct GameListView {
    std::vector<OnlineGameInfo> items;
    bool noGames = false;
    bool completedHeader = false;
    bool runningHeader = false;
    bool waitingHeader = false;
    int invitations = 0;
    int openCount = 0;
    std::string firstInvitation;  // challenge id, empty without invitations
};

// The "My" tab (finished, running, waiting and inviting games) or the "Open" tab (other players'
// games to join). A challenge that cannot be shown is left out alone, and so is a running game
// the player has left or run out of time in.
GameListView BuildGameList(const LobbyLists& lists, const std::string& myId, bool showingOpen);

}  // namespace Tav::Lobby
