// Challenge requests and turn events of the online client.
#include <QJsonArray>

#include "online/OnlineClient.h"
#include "online/OnlineLog.h"
#include "online/WireNames.h"

namespace Tav::Online {

namespace {

// The result is nested under the same key the callers use for the field: scores 12 and 7 are sent
// as an object holding the list [12, 7], itself stored under Wire::Scores. No scores gives an
// empty object, not an empty list.
QJsonObject ScoresObject(const std::vector<int>& scores) {
    QJsonArray list;
    for (int score : scores) {
        list.append(static_cast<qint64>(score));
    }
    return scores.empty() ? QJsonObject{} : QJsonObject{{Wire::Scores, list}};
}

// Each record of a list stands alone: a malformed one is skipped, the rest still show.
std::vector<AsynchGame> Games(const QJsonObject& data, const std::string& me) {
    // A missing or non-array field reads as an empty array, so it yields an empty list and not an
    // error.
    std::vector<AsynchGame> games;
    for (const auto& entry : data.value(Wire::Challenges).toArray()) {
        if (auto game = AsynchGame::FromChallenge(entry.toObject(), me)) {
            games.push_back(std::move(*game));
        }
    }
    return games;
}

}  // namespace

// Sends the configuration and builds the new game from the game data in the answer. The result is
// a partial game with no active player named, since the answer is read only for the challenge id
// and the game data.
void OnlineClient::CreateGame(const NewGameConfig& config, const std::vector<std::string>& invites,
                              const DedicatedMetadata* customMeta, GameDone done) {
    // Flags travel as 1 or 0, not as JSON booleans. The two time limits differ in unit: a player
    // time of 1440 minutes is sent as 86400 seconds, while the waiting time stays in minutes.
    QJsonObject fields{{Wire::Version, OnlineSettings::kVersion},
                       {Wire::PlayerCount, config.playerCount},
                       {Wire::StartingPlayer, config.startingPlayer},
                       {Wire::BotCount, config.botCount},
                       {Wire::RandomSeed, config.randomSeed},
                       {Wire::PlayerTime, config.maxPlayerGameTimeInMinutes * 60},
                       {Wire::AutoLinearTurn, config.linearTurnOrder ? 1 : 0},
                       {Wire::IsRanked, config.isRanked ? 1 : 0},
                       {Wire::ExpiryMinutes, config.maxWaitingTimeInMinutes}};
    // A null pointer means no custom metadata, and the field is then left out instead of being
    // sent empty.
    if (customMeta != nullptr) {
        fields.insert(Wire::CustomMeta, customMeta->ToJson());
    }
    // Without invited players the field is absent from the request altogether.
    if (!invites.empty()) {
        QJsonArray users;
        for (const auto& id : invites) {
            users.append(QString::fromStdString(id));
        }
        fields.insert(Wire::UsersToChallenge, users);
    }
    connection.Send(Wire::OpCreateChallenge, fields,
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        if (error) {
                            done(std::nullopt, error);
                            return;
                        }
                        const std::string id = data.value(Wire::ChallengeId).toString().toStdString();
                        auto game = AsynchGame::CreatePartial(id, {}, data.value(Wire::GameData).toObject(),
                                                              PlayerId());
                        // Game data that cannot be parsed is reported as UNKNOWN_BACKEND, so the
                        // caller receives either a game or an error, never neither.
                        done(game, game ? MaybeError() : OnlineError{ErrorCode::UNKNOWN_BACKEND});
                    });
}

// Shared by the lists that are chosen by challenge state. The callers set each game's lobby state
// themselves, from the list they asked for.
void OnlineClient::List(const QStringList& states, ListDone done) {
    connection.Send(Wire::OpListChallenges, {{Wire::States, QJsonArray::fromStringList(states)}},
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        // A failure passes on an empty list together with the error, so the
                        // callers can loop over the games without checking first. Only a null
                        // error means that an empty list is a real answer.
                        done(error ? std::vector<AsynchGame>{} : Games(data, PlayerId()), error);
                    });
}

void OnlineClient::GetRunningGamesList(ListDone done) {
    List({Wire::StateRunning}, [done = std::move(done)](std::vector<AsynchGame> games, MaybeError error) {
        for (auto& game : games) {
            game.state = AsyncGameState::RUNNING;
        }
        done(std::move(games), error);
    });
}

void OnlineClient::GetInvitesList(ListDone done) {
    List({Wire::StateReceived}, [done = std::move(done)](std::vector<AsynchGame> games, MaybeError error) {
        for (auto& game : games) {
            game.state = AsyncGameState::INVITE_IN;
        }
        done(std::move(games), error);
    });
}

// One request serves both lists: the issued challenges are split by whether they include invites,
// and each list keeps the order of the answer. On an error both are empty.
void OnlineClient::GetMyWaitingGamesList(
    std::function<void(std::vector<AsynchGame>, std::vector<AsynchGame>, MaybeError)> done) {
    List({Wire::StateIssued}, [done = std::move(done)](std::vector<AsynchGame> games, MaybeError error) {
        std::vector<AsynchGame> waiting;
        std::vector<AsynchGame> invitesOut;
        for (auto& game : games) {
            // The state has to be set before the next statement moves the game into its list.
            game.state = game.includesInvites ? AsyncGameState::INVITE_OUT : AsyncGameState::WAITING;
            (game.includesInvites ? invitesOut : waiting).push_back(std::move(game));
        }
        done(std::move(waiting), std::move(invitesOut), error);
    });
}

// Uses its own operation with no state filter, so it cannot go through List, but it reads the
// answer with the same Games helper.
void OnlineClient::GetOpenGamesList(ListDone done) {
    connection.Send(Wire::OpFindChallenges, {},
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        auto games = error ? std::vector<AsynchGame>{} : Games(data, PlayerId());
                        for (auto& game : games) {
                            game.state = AsyncGameState::AVAILABLE;
                        }
                        done(std::move(games), error);
                    });
}

// An answer without an error is not yet a success: the joined flag decides. The game is then built
// from the returned game data, as in CreateGame.
void OnlineClient::JoinChallenge(const std::string& challengeId, GameDone done) {
    connection.Send(Wire::OpJoinChallenge, {{Wire::ChallengeInstanceId, QString::fromStdString(challengeId)}},
                    [this, challengeId, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        if (error) {
                            done(std::nullopt, error);
                            return;
                        }
                        // A missing or non-boolean flag reads as false, so it also counts as a
                        // failed join.
                        if (!data.value(Wire::Joined).toBool()) {
                            done(std::nullopt, OnlineError{ErrorCode::JOIN_FAILED});
                            return;
                        }
                        // The id comes from the request, captured for this purpose, because the
                        // game data is passed to CreatePartial without it.
                        auto game = AsynchGame::CreatePartial(
                            challengeId, {}, data.value(Wire::GameData).toObject(), PlayerId());
                        done(game, game ? MaybeError() : OnlineError{ErrorCode::UNKNOWN_BACKEND});
                    });
}

// Unlike creating or joining, this reads a whole challenge record, so the game comes from
// FromChallenge and is not a partial one.
void OnlineClient::GetChallenge(const std::string& challengeId, GameDone done) {
    connection.Send(Wire::OpGetChallenge, {{Wire::ChallengeInstanceId, QString::fromStdString(challengeId)}},
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        // A failed fetch keeps the session: only the server's refusal of it ends one.
                        if (error) {
                            done(std::nullopt, error);
                            return;
                        }
                        auto game =
                            AsynchGame::FromChallenge(data.value(Wire::Challenge).toObject(), PlayerId());
                        done(game, game ? MaybeError() : OnlineError{ErrorCode::UNKNOWN_BACKEND});
                    });
}

// The answer's data is ignored; the caller learns only whether there was an error.
void OnlineClient::WithdrawChallenge(const std::string& challengeId, Done done) {
    connection.Send(Wire::OpLeaveChallenge,
                    {{Wire::ChallengeInstanceId, QString::fromStdString(challengeId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

// Reports a change within a turn. The serial goes out as the cause serial number, whereas
// SendGameTurnEnd sends its own under the plain serial number key, so the two are not
// interchangeable.
void OnlineClient::SendGameEvent(const std::string& challengeId, std::size_t serial,
                                 const std::string& gameState, const std::vector<int>& scores, Done done) {
    // The serial is cast because QJsonValue has no constructor for std::size_t and the conversion
    // would be ambiguous.
    const QJsonObject fields{{Wire::ChallengeInstanceId, QString::fromStdString(challengeId)},
                             {Wire::CauseSerialNumber, static_cast<qint64>(serial)},
                             {"event", QString()},
                             {Wire::GameState, QString::fromStdString(gameState)},
                             {Wire::Scores, ScoresObject(scores)}};
    // The turn deadline replaces the default of 10 seconds, and a resend after throttling keeps
    // it.
    connection.Send(
        Wire::OpGameEvent, fields,
        [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); }, turnDeadline);
}

// Ends the turn with the full game state and the scores. The game state is passed on as text,
// without being parsed or checked here.
void OnlineClient::SendGameTurnEnd(const std::string& challengeId, std::size_t serial,
                                   const std::string& gameState, const std::vector<int>& scores,
                                   bool isGameOver, Done done) {
    // The server works out the next seat itself: "next_player" is always 0.
    const QJsonObject fields{{Wire::ChallengeInstanceId, QString::fromStdString(challengeId)},
                             {Wire::SerialNumber, static_cast<qint64>(serial)},
                             {Wire::GameState, QString::fromStdString(gameState)},
                             {Wire::NextPlayer, 0},
                             {Wire::IsGameOver, isGameOver ? 1 : 0},
                             {Wire::Scores, ScoresObject(scores)}};
    connection.Send(
        Wire::OpEndTurn, fields,
        [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); }, turnDeadline);
}

// Keeps only completed games in which the signed-in player has a seat and has not yet seen the
// results. Of three games, one already seen and one without a seat for this player, a single game
// is handed on.
void OnlineClient::GetHangingResultsList(ListDone done) {
    List({Wire::StateComplete}, [done = std::move(done)](std::vector<AsynchGame> games, MaybeError error) {
        std::vector<AsynchGame> hanging;
        for (auto& game : games) {
            // The seat test must come first: it guards the dereference of the optional, whose
            // value is then used as an index into the ordered players.
            if (game.me && !game.data.orderedPlayers[static_cast<std::size_t>(*game.me)].hasSeenResults) {
                game.state = AsyncGameState::COMPLETE;
                hanging.push_back(std::move(game));
            }
        }
        done(std::move(hanging), error);
    });
}

// The challenge id goes under a key of its own here, not the instance id key that the other
// requests use.
void OnlineClient::ACKResult(const std::string& challengeId, Done done) {
    connection.Send(Wire::OpAckResults, {{Wire::AckChallengeId, QString::fromStdString(challengeId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

// Answers an invite with a refusal, using a different operation from WithdrawChallenge although
// both send the same single field.
void OnlineClient::DeclineInvite(const std::string& challengeId, Done done) {
    connection.Send(Wire::OpDeclineChallenge,
                    {{Wire::ChallengeInstanceId, QString::fromStdString(challengeId)}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

}  // namespace Tav::Online
