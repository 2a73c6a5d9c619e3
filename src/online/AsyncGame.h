#pragma once

#include <QJsonObject>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tav::Online {

// Which lobby list a challenge belongs to.
enum class AsyncGameState { AVAILABLE, WAITING, INVITE_OUT, INVITE_IN, RUNNING, COMPLETE };

// The avatars a player can choose; a player's avatar code is the index of one of them.
inline constexpr int kAvatarChoices = 30;
// The avatar a player's code names, or nothing when it names none: codes come from other players.
std::optional<int> ChosenAvatar(std::string_view code);

struct AsyncGamePlayer {
    enum class State { OWNER, OPEN, INVITED, ACCEPTED, JOINED, DECLINED, BOT };
    static constexpr int kBotElo = 1500;

    std::string id;
    std::string displayName;
    State state = State::OWNER;
    int localId = 0;
    int elo = -1;
    std::string avatarCode;
    bool isExpired = false;
    bool hasSeenResults = false;
    bool hasWithdrawn = false;

    [[nodiscard]] bool IsBot() const;
    // A computer plays this seat: one from the start, or one whose player left the game or ran out
    // of time, which the match hands to the medium computer. Such a seat shows the computer.
    [[nodiscard]] bool PlayedByComputer() const;
    static AsyncGamePlayer CreateBot(int localId);
};

// The custom metadata bag; the game keeps its match configuration text under "config".
struct DedicatedMetadata {
    std::vector<std::int64_t> intProperties;
    std::vector<std::string> stringProperties;
    std::map<std::string, std::string> namedStringProperties;
    std::map<std::string, std::int64_t> namedIntProperties;

    [[nodiscard]] QJsonObject ToJson() const;
    static DedicatedMetadata FromJson(const QJsonObject& object);
};

// The parsed game data of a challenge.
struct AsyncGameData {
    int randomSeed = 0;
    int playerNum = -1;
    int botCount = 0;
    int startingPlayerLocalId = 0;
    int currentPlayerLocalId = 0;
    int maxPlayerGameTimeInMinutes = 0;
    bool isRanked = false;
    std::string snapshot;
    std::vector<std::string> idsTurnOrder;
    std::vector<AsyncGamePlayer> orderedPlayers;
    std::optional<std::vector<int>> metaScores;
    std::vector<int> timers;
    DedicatedMetadata customMeta;

    // Nothing for data that lacks the seats or the clocks: such a record cannot be shown.
    static std::optional<AsyncGameData> Parse(const QJsonObject& data);
};

// One challenge as the client keeps it, built once from one answer or message.
struct AsynchGame {
    std::string id;
    std::string backendState;
    AsyncGameState state = AsyncGameState::AVAILABLE;
    AsyncGamePlayer owner;
    std::vector<AsyncGamePlayer> expectedPlayers;
    std::optional<int> currentPlayer;  // seat index
    std::optional<int> activePlayer;   // seat index of the player named to act
    std::optional<int> me;             // seat index of the signed-in player
    AsyncGameData data;
    std::int64_t limitDateMs = 0;
    bool isPartial = false;
    bool includesInvites = false;

    [[nodiscard]] bool ImIn() const { return me.has_value(); }

    // From a challenge record of a list, a fetch or a message; nothing when malformed.
    static std::optional<AsynchGame> FromChallenge(const QJsonObject& challenge, const std::string& myId);
    // From the game data alone, as the turn messages carry it.
    static std::optional<AsynchGame> CreatePartial(const std::string& challengeId,
                                                   const std::string& activePlayerId,
                                                   const QJsonObject& gameData, const std::string& myId);
};

}  // namespace Tav::Online
