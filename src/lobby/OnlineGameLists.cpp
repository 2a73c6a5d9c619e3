/*
 * Turns the server's game lists into the sorted list the lobby shows, with its counts and header
 * flags. Each server game is rebuilt as a local game record from the configuration text it
 * carries; a game whose text is missing or unreadable is dropped and not counted. The survivors
 * are tagged with the state of their list, and that tag decides their group when the view is
 * sorted. The functions keep no state and work only on what is passed in.
 */
#include "lobby/OnlineGameLists.h"

#include <algorithm>

#include "online/LobbyGamesService.h"
#include "online/WireNames.h"
#include "rules/MatchText.h"

namespace Tav::Lobby {

using Online::AsyncGamePlayer;
using Online::AsyncGameState;

int AvatarFromCode(std::string_view code) {
    return Online::ChosenAvatar(code).value_or(0);
}

// Settings come from the configuration text, but names, avatars and player types come from the
// server's player list. Returns nothing when the text is absent, cannot be parsed or disagrees
// with that list.
std::optional<Rules::GameInstance> GameRecordFor(const Online::AsynchGame& game, const std::string& myId,
                                                 SeatNames names) {
    const auto& named = game.data.customMeta.namedStringProperties;
    const auto config = named.find(Wire::ConfigEntry);
    if (config == named.end() || config->second.empty()) {
        return std::nullopt;
    }
    Rules::GameInstance record;
    record.onlineCauses = game.data.snapshot;
    record.onlineConfig = config->second;
    record.isOnline = true;
    record.isRanked = game.data.isRanked;
    record.timer = game.data.maxPlayerGameTimeInMinutes;
    record.savePath = game.id;
    try {
        Rules::MatchText::StringToConfig(record.onlineConfig, record);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const int seats = record.config.playerCount;
    // Keeps the seat index below within expectedPlayers: a text that asks for 4 seats with 3
    // players listed is rejected, as is a count below one.
    if (seats < 1 || seats > static_cast<int>(game.expectedPlayers.size())) {
        return std::nullopt;
    }
    // Seats that parsing may have filled in are discarded, so the list ends with exactly one entry
    // for each configured seat.
    record.playerInstanceList.clear();
    for (int seat = 0; seat < seats; ++seat) {
        const AsyncGamePlayer& player = game.expectedPlayers[static_cast<std::size_t>(seat)];
        Rules::PlayerInstance entry;
        // Only the seat with the player's own id is Human; with an empty id all seats are Online.
        entry.playerType =
            !myId.empty() && player.id == myId ? Rules::PlayerType::Human : Rules::PlayerType::Online;
        if (player.state == AsyncGamePlayer::State::OPEN) {
            // The caller chooses whether a free seat carries the open-slot key or stays nameless.
            entry.playerName = names == SeatNames::OpenSeat ? kOpenSlotKey : std::string();
        } else if (player.PlayedByComputer()) {
            entry.playerName = kBotNameKey;
            entry.avatarIndex = kBotAvatar;
        } else {
            entry.playerName = player.displayName;
            entry.avatarIndex = AvatarFromCode(player.avatarCode);
        }
        record.playerInstanceList.push_back(std::move(entry));
    }
    return record;
}

// Groups in the order the lists read; anything else sorts last.
int OnlineGameInfoComparer::Group(const OnlineGameInfo& info) const {
    switch (info.gameState) {
        case AsyncGameState::COMPLETE:
            return 0;
        case AsyncGameState::RUNNING: {
            const auto& game = info.game;
            // Needs both an active player and the player's own seat; if either is unset, the game
            // sorts with those where others are to move.
            const bool myTurn = game.activePlayer && game.me && *game.activePlayer == *game.me;
            return myTurn ? 1 : 2;
        }
        case AsyncGameState::WAITING:
            return 3;
        case AsyncGameState::INVITE_OUT:
            return 4;
        case AsyncGameState::AVAILABLE:
            return 5;
        case AsyncGameState::INVITE_IN:
            break;
    }
    return 6;
}

// Group decides first, then the later limit date, then the id. Two running games in one group with
// limits 500 and 300 put the 500 first; the id settles ties, so the result does not depend on the
// order of arrival.
int OnlineGameInfoComparer::Compare(const OnlineGameInfo& a, const OnlineGameInfo& b) const {
    if (const int ga = Group(a), gb = Group(b); ga != gb) {
        return ga < gb ? -1 : 1;
    }
    if (a.game.limitDateMs != b.game.limitDateMs) {
        return a.game.limitDateMs > b.game.limitDateMs ? -1 : 1;
    }
    return a.game.id.compare(b.game.id);
}

LobbyLists LobbyLists::From(const Online::LobbyGamesService& lobby) {
    // Filled by position from lists of the same type, so a swapped pair would compile and show
    // games under the wrong state.
    return {lobby.AvailableList(), lobby.CompletedList(),  lobby.RunningList(),
            lobby.WaitingList(),   lobby.InvitesOutList(), lobby.InvitesList()};
}

// The result points into one of the lists and is valid only while that list is unchanged; an
// unknown id gives null.
const Online::AsynchGame* LobbyLists::Find(const std::string& id) const {
    for (const auto* list : {&running, &waiting, &invitesOut, &invites, &available, &completed}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [&](const Online::AsynchGame& game) { return game.id == id; });
        if (found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

namespace {

// The player left this game, or their clock ran out: it goes on without them.
bool LeftBy(const Online::AsynchGame& game, const std::string& myId) {
    return std::any_of(
        game.expectedPlayers.begin(), game.expectedPlayers.end(), [&](const AsyncGamePlayer& player) {
            return !myId.empty() && player.id == myId && (player.hasWithdrawn || player.isExpired);
        });
}

// Adds the list's games that can be shown; returns how many.
int AddShown(std::vector<OnlineGameInfo>& items, const std::vector<Online::AsynchGame>& list,
             AsyncGameState state, SeatNames names, const std::string& myId) {
    int added = 0;
    for (const auto& game : list) {
        // Only running games are tested: a finished game the player had left is still listed.
        if (state == AsyncGameState::RUNNING && LeftBy(game, myId)) {
            continue;
        }
        // Counting only games that yield a record keeps the headers and counts in line with what
        // is displayed.
        if (auto record = GameRecordFor(game, myId, names)) {
            items.push_back({state, std::move(*record), game});
            ++added;
        }
    }
    return added;
}

}  // namespace

// Invitations and open games are counted in both modes, since the counts are needed whichever tab
// is showing. With two finished games and nothing else, the player's own tab holds two items and
// still reports noGames.
GameListView BuildGameList(const LobbyLists& lists, const std::string& myId, bool showingOpen) {
    GameListView view;
    std::vector<OnlineGameInfo> invitations;
    AddShown(invitations, lists.invites, AsyncGameState::INVITE_IN, SeatNames::OpenSeat, myId);
    view.invitations = static_cast<int>(invitations.size());
    if (!invitations.empty()) {
        // The first invitation in the order the server list gives, as invitations are not sorted
        // here.
        view.firstInvitation = invitations.front().game.id;
    }
    std::vector<OnlineGameInfo> open;
    view.openCount = AddShown(open, lists.available, AsyncGameState::AVAILABLE, SeatNames::OpenSeat, myId);
    if (showingOpen) {
        view.items = std::move(open);
        view.noGames = view.items.empty();
    } else {
        auto& items = view.items;
        view.completedHeader =
            AddShown(items, lists.completed, AsyncGameState::COMPLETE, SeatNames::Display, myId) > 0;
        view.runningHeader =
            AddShown(items, lists.running, AsyncGameState::RUNNING, SeatNames::Display, myId) > 0;
        // Waiting games and invitations sent out share one header, so either kind is enough to
        // show it.
        const int waiting =
            AddShown(items, lists.waiting, AsyncGameState::WAITING, SeatNames::OpenSeat, myId) +
            AddShown(items, lists.invitesOut, AsyncGameState::INVITE_OUT, SeatNames::OpenSeat, myId);
        view.waitingHeader = waiting > 0;
        // Finished games wait only for their results to be seen: they do not make the tab full.
        view.noGames = !view.runningHeader && !view.waitingHeader;
    }
    // Sorting comes after all lists are joined; the groups set the order, so the order of the
    // AddShown calls does not matter to the result.
    std::sort(view.items.begin(), view.items.end(), OnlineGameInfoComparer(myId));
    return view;
}

}  // namespace Tav::Lobby
