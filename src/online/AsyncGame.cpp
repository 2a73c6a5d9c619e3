/*
 * Builds online games from the backend's JSON. AsyncGameData::Parse reads the game data proper,
 * seat by seat; FromChallenge wraps it with the owner, names, invites and end date of a full
 * challenge, while CreatePartial makes do with the game data and two ids. Input lacking the
 * required parts gives nullopt, and other missing fields fall back to defaults. A seat is
 * identified by its position in the list of ids, and the current, active and own seats are all
 * expressed that way.
 */
#include "online/AsyncGame.h"

#include <QJsonArray>

#include "online/OnlineLog.h"
#include "online/WireNames.h"

namespace Tav::Online {

namespace {

std::string Text(const QJsonObject& object, const char* key) {
    // A missing key or a value that is not a string gives an empty string.
    return object.value(key).toString().toStdString();
}

int Number(const QJsonObject& object, const char* key, int fallback) {
    const QJsonValue value = object.value(key);
    // Numbers sent as text are not converted: "12" gives the fallback, and so does a fraction such
    // as 2.5.
    return value.isDouble() ? value.toInt(fallback) : fallback;
}

bool Lists(const QJsonArray& list, const std::string& id) {
    for (const auto& entry : list) {
        if (entry.toString().toStdString() == id) {
            return true;
        }
    }
    return false;
}

std::optional<int> SeatOf(const AsyncGameData& data, const std::string& id) {
    for (std::size_t i = 0; i < data.idsTurnOrder.size(); ++i) {
        // An empty id finds no seat, so an absent next player cannot match a seat whose id is
        // empty too.
        if (!id.empty() && data.idsTurnOrder[i] == id) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

AsyncGamePlayer PlayerFrom(const QJsonObject& object, AsyncGamePlayer::State state) {
    AsyncGamePlayer player;
    player.id = Text(object, Wire::PlayerIdField);
    player.displayName = Text(object, Wire::PlayerNameField);
    player.state = state;
    const QJsonObject script = object.value(Wire::ScriptData).toObject();
    // -1 marks an unknown rating, the same value Parse uses for a seat's unreadable one.
    player.elo = Number(script, Wire::Elo, -1);
    player.avatarCode = Text(script, Wire::AvatarCode);
    return player;
}

}  // namespace

std::optional<int> ChosenAvatar(std::string_view code) {
    bool number = false;
    const int index =
        QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())).trimmed().toInt(&number, 10);
    if (!number || index < 0 || index >= kAvatarChoices) {
        return std::nullopt;
    }
    return index;
}

bool AsyncGamePlayer::IsBot() const {
    return id == Wire::BotId;
}

bool AsyncGamePlayer::PlayedByComputer() const {
    // A person who withdrew or ran out of time keeps their own id, so IsBot alone would miss those
    // seats.
    return IsBot() || hasWithdrawn || isExpired;
}

AsyncGamePlayer AsyncGamePlayer::CreateBot(int seat) {
    AsyncGamePlayer bot;
    // Bots share one id. The seat number in localId and in the name, such as BOT_2, is what tells
    // them apart.
    bot.id = Wire::BotId;
    bot.displayName = "BOT_" + std::to_string(seat);
    bot.state = State::BOT;
    bot.localId = seat;
    bot.elo = kBotElo;
    bot.avatarCode = "0";
    return bot;
}

QJsonObject DedicatedMetadata::ToJson() const {
    QJsonObject object;
    // Empty collections are left out altogether; FromJson reads a missing key back as empty, so
    // the round trip holds.
    if (!intProperties.empty()) {
        QJsonArray list;
        for (auto value : intProperties) {
            list.append(static_cast<qint64>(value));
        }
        object.insert("IntProperties", list);
    }
    if (!namedIntProperties.empty()) {
        QJsonObject named;
        for (const auto& [name, value] : namedIntProperties) {
            named.insert(QString::fromStdString(name), static_cast<qint64>(value));
        }
        object.insert("NamedIntProperties", named);
    }
    if (!stringProperties.empty()) {
        QJsonArray list;
        for (const auto& value : stringProperties) {
            list.append(QString::fromStdString(value));
        }
        object.insert("StringProperties", list);
    }
    if (!namedStringProperties.empty()) {
        QJsonObject named;
        for (const auto& [name, value] : namedStringProperties) {
            named.insert(QString::fromStdString(name), QString::fromStdString(value));
        }
        object.insert(Wire::NamedStringProperties, named);
    }
    return object;
}

DedicatedMetadata DedicatedMetadata::FromJson(const QJsonObject& object) {
    DedicatedMetadata bag;
    for (const auto& value : object.value("IntProperties").toArray()) {
        // toInteger keeps 64-bit whole numbers exact, where a detour through double would round
        // large ones. An entry that is not a number becomes 0.
        bag.intProperties.push_back(value.toInteger());
    }
    for (const auto& value : object.value("StringProperties").toArray()) {
        bag.stringProperties.push_back(value.toString().toStdString());
    }
    const QJsonObject namedStrings = object.value(Wire::NamedStringProperties).toObject();
    for (auto it = namedStrings.begin(); it != namedStrings.end(); ++it) {
        bag.namedStringProperties[it.key().toStdString()] = it.value().toString().toStdString();
    }
    const QJsonObject namedInts = object.value("NamedIntProperties").toObject();
    for (auto it = namedInts.begin(); it != namedInts.end(); ++it) {
        bag.namedIntProperties[it.key().toStdString()] = it.value().toInteger();
    }
    return bag;
}

std::optional<AsyncGameData> AsyncGameData::Parse(const QJsonObject& object) {
    // These two arrays are the minimum for usable game data. An empty array passes; a missing one
    // rejects the whole object.
    if (!object.value(Wire::PlayersLocalIds).isArray() || !object.value(Wire::PlayersTimers).isArray()) {
        return std::nullopt;
    }
    AsyncGameData data;
    data.randomSeed = Number(object, Wire::RandomSeed, 0);
    // -1 stands for an unknown count; the score list and the filling of open seats both test for a
    // positive value.
    data.playerNum = Number(object, Wire::PlayerCount, -1);
    data.botCount = Number(object, Wire::BotCount, 0);
    data.startingPlayerLocalId = Number(object, Wire::StartingPlayer, 0);
    data.currentPlayerLocalId = Number(object, Wire::CurrentPlayerLocalId, 0);
    // Whole minutes, rounded down: 5400 gives 90, and 59 gives 0.
    data.maxPlayerGameTimeInMinutes = Number(object, Wire::PlayerTime, 0) / 60;
    data.isRanked = Number(object, Wire::IsRanked, 0) != 0;
    data.snapshot = Text(object, Wire::Snapshot);
    // Avatars and ratings run parallel to the ids, by seat. The expired, acknowledged and
    // withdrawn lists hold ids instead, in any order.
    const QJsonArray ids = object.value(Wire::PlayersLocalIds).toArray();
    const QJsonArray avatars = object.value(Wire::PlayersAvatars).toArray();
    const QJsonArray elos = object.value(Wire::PlayersElos).toArray();
    const QJsonArray expired = object.value(Wire::ExpiredPlayers).toArray();
    const QJsonArray acks = object.value(Wire::ResultsAcks).toArray();
    const QJsonArray withdrawn = object.value(Wire::WithdrawnPlayers).toArray();
    for (qsizetype seat = 0; seat < ids.size(); ++seat) {
        const std::string id = ids.at(seat).toString().toStdString();
        AsyncGamePlayer player =
            id == Wire::BotId ? AsyncGamePlayer::CreateBot(static_cast<int>(seat)) : AsyncGamePlayer{};
        player.id = id;
        player.localId = static_cast<int>(seat);
        // Bots keep the avatar and rating from CreateBot, whatever the lists hold at their
        // position.
        if (!player.IsBot()) {
            player.state = AsyncGamePlayer::State::JOINED;
            // A list shorter than the ids leaves the remaining seats with their default values.
            if (seat < avatars.size()) {
                player.avatarCode = avatars.at(seat).toString().toStdString();
            }
            if (seat < elos.size()) {
                player.elo = elos.at(seat).toInt(-1);
            }
        }
        // Matched by id, so a bot id in one of these lists would mark all bot seats at once.
        player.isExpired = Lists(expired, id);
        player.hasSeenResults = Lists(acks, id);
        player.hasWithdrawn = Lists(withdrawn, id);
        // Filled in step with orderedPlayers, so an index found by SeatOf is valid in both.
        data.idsTurnOrder.push_back(id);
        data.orderedPlayers.push_back(player);
    }
    if (object.value(Wire::Metadata).isObject()) {
        // One score per seat, whatever the list holds: missing ones are 0, extra ones are dropped.
        const QJsonArray listed = object.value(Wire::Metadata).toObject().value(Wire::Scores).toArray();
        // With 4 players, a list of 5 and 7 becomes 5, 7, 0, 0. Without a positive player count
        // the list's own length is used.
        const qsizetype seats = data.playerNum > 0 ? data.playerNum : listed.size();
        std::vector<int> scores(static_cast<std::size_t>(seats), 0);
        for (qsizetype seat = 0; seat < seats && seat < listed.size(); ++seat) {
            scores[static_cast<std::size_t>(seat)] = listed.at(seat).toInt();
        }
        data.metaScores = scores;
    }
    for (const auto& value : object.value(Wire::PlayersTimers).toArray()) {
        data.timers.push_back(value.toInt());
    }
    data.customMeta = DedicatedMetadata::FromJson(object.value(Wire::CustomMeta).toObject());
    return data;
}

std::optional<AsynchGame> AsynchGame::FromChallenge(const QJsonObject& challenge, const std::string& myId) {
    const QJsonObject script = challenge.value(Wire::ScriptData).toObject();
    auto data = AsyncGameData::Parse(script.value(Wire::GameData).toObject());
    // The data must parse and the challenge must have a text id. Otherwise it is logged through
    // RedactedJson and skipped, so one bad entry need not spoil the others.
    if (!data || !challenge.value(Wire::ChallengeId).isString()) {
        qCWarning(LogOnline).noquote() << "skipping a malformed challenge:" << RedactedJson(challenge);
        return std::nullopt;
    }
    AsynchGame game;
    game.id = Text(challenge, Wire::ChallengeId);
    game.backendState = Text(challenge, Wire::ChallengeState);
    game.owner = PlayerFrom(challenge.value(Wire::Challenger).toObject(), AsyncGamePlayer::State::OWNER);
    game.limitDateMs = challenge.value(Wire::EndDate).toInteger(0);
    game.data = std::move(*data);
    // Display names come with the challenge's player details.
    for (const auto& entry : challenge.value(Wire::Accepted).toArray()) {
        const auto detail = PlayerFrom(entry.toObject(), AsyncGamePlayer::State::ACCEPTED);
        for (auto& seat : game.data.orderedPlayers) {
            if (seat.id == detail.id) {
                // Only the name is taken over; the rating, avatar and state stay as the game data
                // gave them. Accepted players without a seat are passed over.
                seat.displayName = detail.displayName;
            }
        }
    }
    // This is a copy, so it has to follow the loop above, or the expected players would lack their
    // names.
    game.expectedPlayers = game.data.orderedPlayers;
    for (const auto& entry : challenge.value(Wire::Challenged).toArray()) {
        game.expectedPlayers.push_back(PlayerFrom(entry.toObject(), AsyncGamePlayer::State::INVITED));
        game.includesInvites = true;
    }
    // Tops the list up with open places: 4 players with 2 seated and 1 invited leaves 1 open. A
    // longer list is not cut, and an unknown count adds none.
    while (game.data.playerNum > 0 && static_cast<int>(game.expectedPlayers.size()) < game.data.playerNum) {
        AsyncGamePlayer open;
        open.state = AsyncGamePlayer::State::OPEN;
        game.expectedPlayers.push_back(open);
    }
    // An index outside the seats leaves currentPlayer as it was constructed, so later code is not
    // handed a seat that does not exist.
    if (game.data.currentPlayerLocalId >= 0 &&
        game.data.currentPlayerLocalId < static_cast<int>(game.data.orderedPlayers.size())) {
        game.currentPlayer = game.data.currentPlayerLocalId;
    }
    // Looked up by player id, independently of currentPlayer, which comes from an index in the
    // game data; the two can differ. An unknown id gives no seat.
    game.activePlayer = SeatOf(game.data, Text(challenge, Wire::NextPlayer));
    game.me = SeatOf(game.data, myId);
    return game;
}

std::optional<AsynchGame> AsynchGame::CreatePartial(const std::string& challengeId,
                                                    const std::string& activePlayerId,
                                                    const QJsonObject& gameData, const std::string& myId) {
    auto data = AsyncGameData::Parse(gameData);
    if (!data) {
        return std::nullopt;
    }
    AsynchGame game;
    game.id = challengeId;
    // The input carries no challenge state, so the game is taken to be running.
    game.backendState = Wire::StateRunning;
    // Marks that owner, end date, invites and the names of human players were not filled in here,
    // unlike in a game from FromChallenge.
    game.isPartial = true;
    game.data = std::move(*data);
    // Seated players alone: neither invites nor open places are added.
    game.expectedPlayers = game.data.orderedPlayers;
    if (game.data.currentPlayerLocalId >= 0 &&
        game.data.currentPlayerLocalId < static_cast<int>(game.data.orderedPlayers.size())) {
        game.currentPlayer = game.data.currentPlayerLocalId;
    }
    game.activePlayer = SeatOf(game.data, activePlayerId);
    game.me = SeatOf(game.data, myId);
    return game;
}

}  // namespace Tav::Online
