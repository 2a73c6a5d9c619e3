// Creating, listing, joining and reading challenges, and the challenge records the
// answers and messages carry.
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <set>

#include "online/WireNames.h"
#include "rules/CastleLayout.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"
#include "server/Server.h"

namespace Tav::Server {

namespace {

constexpr int kMinSeats = 2;
constexpr int kMaxSeats = 4;
// Thirty days, or 2,592,000 seconds. In milliseconds that no longer fits a 32-bit int, so the
// conversions below widen first.
constexpr int kMaxPlayerTimeSec = 60 * 60 * 24 * 30;
// Two days.
constexpr int kDefaultExpiryMinutes = 2880;
constexpr int kMaxExpiryMinutes = 60 * 24 * 30;
// Each seat but the owner's.
constexpr int kMaxInvites = kMaxSeats - 1;
// Stored with the game and sent with every record of it; the game's own needs a few hundred.
constexpr int kMaxCustomMetaBytes = 4096;
constexpr int kMaxVersion = 32;
// What each record of a list costs against the throttle, beyond the request itself: a client may
// ask for long lists, but not as often as for short ones.
constexpr double kListedRecordCost = 0.25;

// The states a list may ask for, each once; nothing when one is unknown.
std::optional<std::vector<std::string>> ListedStates(const QJsonValue& value) {
    static const std::set<QString> known{Wire::StateIssued, Wire::StateRunning, Wire::StateComplete,
                                         Wire::StateExpired, Wire::StateReceived};
    std::set<QString> asked;
    std::vector<std::string> states;
    // A value that is no array reads as an empty one, so the result is then an empty list and not
    // a refusal.
    for (const auto& state : value.toArray()) {
        if (!state.isString() || known.count(state.toString()) == 0) {
            return std::nullopt;
        }
        // The set only filters repeats; the vector keeps the order of first mention.
        if (asked.insert(state.toString()).second) {
            states.push_back(state.toString().toStdString());
        }
    }
    return states;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Text that is not a JSON array gives an empty array, not an error.
QJsonArray ParseList(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
}

}  // namespace

// Builds the game record that answers and messages share. Ids, avatars, ratings and timers are
// parallel arrays in seat order, so whatever adds to one must add to all four. The expired,
// withdrawn and acknowledged arrays are plain lists of the player ids concerned.
QJsonObject Server::GameData(const ChallengeRow& c) {
    QJsonArray localIds;
    QJsonArray avatars;
    QJsonArray elos;
    QJsonArray timers;
    QJsonArray expired;
    QJsonArray withdrawn;
    QJsonArray acks;
    const bool running = c.state == Wire::StateRunning;
    for (int seat = 0; seat < c.playerCount; ++seat) {
        // Seated humans come first, then open seats, then bots. With four players, a HumanCount()
        // of 3 and two people seated, seats 0 and 1 are people, seat 2 is skipped and seat 3 is a
        // bot. The arrays then hold three entries, so an index equals a seat number only once no
        // seat is open.
        const bool human = seat < static_cast<int>(c.seats.size());
        if (!human && seat < c.HumanCount()) {
            continue;  // an open seat: not in the turn order yet
        }
        if (!human) {
            localIds.append(Wire::BotId);
            avatars.append("0");
            elos.append(1500);
            // A bot has no seat row and so no clock that runs down: it shows the full time.
            timers.append(c.playerTimeSec);
            continue;
        }
        const SeatRow& row = c.seats[static_cast<std::size_t>(seat)];
        const auto player = store->PlayerById(row.playerId);
        localIds.append(Q(row.playerId));
        avatars.append(Q(player ? player->avatarCode : std::string()));
        // An account that is gone still gets an entry, with rating 0 and an empty avatar, to keep
        // the arrays aligned.
        elos.append(player ? player->elo : 0);
        std::int64_t remaining = row.remainingMs;
        // The time used in the present turn is not in remainingMs yet, so it is taken off here,
        // for the seat to move only. With 60000 ms stored and a turn begun 12500 ms ago, 47500 ms
        // remain, sent as 47 seconds.
        if (running && seat == c.currentSeat) {
            remaining -= clock.NowMs() - c.turnStartedMs;
        }
        // Raised to zero before the division, so an overrun turn shows 0 and not a negative time.
        timers.append(static_cast<qint64>(std::max<std::int64_t>(0, remaining) / 1000));
        if (row.expired) {
            expired.append(Q(row.playerId));
        }
        if (row.withdrawn) {
            withdrawn.append(Q(row.playerId));
        }
        if (row.acked) {
            acks.append(Q(row.playerId));
        }
    }
    return QJsonObject{
        {Wire::RandomSeed, c.seed},
        {Wire::PlayerCount, c.playerCount},
        {Wire::StartingPlayer, c.startingSeat},
        {Wire::BotCount, c.botCount},
        {Wire::CurrentPlayerLocalId, c.currentSeat},
        {Wire::PlayerTime, c.playerTimeSec},
        {Wire::IsRanked, c.ranked ? 1 : 0},
        {Wire::Snapshot, Q(c.snapshot)},
        {Wire::PlayersLocalIds, localIds},
        {Wire::PlayersAvatars, avatars},
        {Wire::PlayersElos, elos},
        {Wire::ExpiredPlayers, expired},
        {Wire::ResultsAcks, acks},
        {Wire::WithdrawnPlayers, withdrawn},
        {Wire::Metadata, QJsonObject{{Wire::Scores, ParseList(c.scores)}}},
        {Wire::Winners, ParseList(c.winners)},
        {Wire::PlayersTimers, timers},
        {Wire::CustomMeta, QJsonDocument::fromJson(QByteArray::fromStdString(c.customMeta)).object()},
    };
}

// Wraps GameData in the record used for lists and messages, adding names, state and expiry. Each
// person mentioned costs a store lookup.
QJsonObject Server::ChallengeView(const ChallengeRow& c) {
    auto person = [this](const std::string& id) {
        const auto player = store->PlayerById(id);
        return QJsonObject{
            {Wire::PlayerIdField, Q(id)},
            {Wire::PlayerNameField, Q(player ? player->displayName : std::string())},
            {Wire::ScriptData, QJsonObject{{Wire::Elo, player ? player->elo : 0},
                                           {Wire::AvatarCode, Q(player ? player->avatarCode : "")}}}};
    };
    QJsonArray accepted;
    for (const auto& seat : c.seats) {
        accepted.append(person(seat.playerId));
    }
    QJsonArray challenged;
    for (const auto& invitee : c.invited) {
        // An invitee who has taken a seat is already among the accepted and is not listed twice.
        if (c.SeatOf(invitee) == nullptr) {
            challenged.append(person(invitee));
        }
    }
    QJsonObject view{{Wire::ChallengeId, Q(c.id)},
                     {Wire::ChallengeState, Q(c.state)},
                     {Wire::Challenger, person(c.owner)},
                     {Wire::Accepted, accepted},
                     {Wire::Challenged, challenged},
                     {Wire::EndDate, static_cast<qint64>(c.expiresMs)},
                     {Wire::ScriptData, QJsonObject{{Wire::GameData, GameData(c)}}}};
    // The field is left out entirely while no game is under way.
    if (c.state == Wire::StateRunning) {
        view.insert(Wire::NextPlayer, Q(SeatPlayer(c, c.currentSeat)));
    }
    return view;
}

// Checks everything before it writes anything, then stores the game, answers the owner and only
// then tells the others. A refusal therefore leaves no trace in the store.
void Server::CreateChallenge(Connection& connection, const QJsonObject& request, int requestId) {
    ChallengeRow c;
    // The defaults do part of the checking: an absent player count becomes 0, an absent bot count
    // -1 and an absent time 0, all of which fail the range test below. An absent starting seat
    // becomes 0, which is valid.
    c.playerCount = request.value(Wire::PlayerCount).toInt(0);
    c.botCount = request.value(Wire::BotCount).toInt(-1);
    c.startingSeat = request.value(Wire::StartingPlayer).toInt(0);
    c.seed = request.value(Wire::RandomSeed).toInt(0);
    c.playerTimeSec = request.value(Wire::PlayerTime).toInt(0);
    c.ranked = request.value(Wire::IsRanked).toInt(0) != 0;
    c.linear = request.value(Wire::AutoLinearTurn).toInt(1) != 0;
    const QString version = request.value(Wire::Version).toString();
    c.version = version.toStdString();
    const int expiryMinutes = request.value(Wire::ExpiryMinutes).toInt(kDefaultExpiryMinutes);
    const QJsonObject meta = request.value(Wire::CustomMeta).toObject();
    const QJsonArray invites = request.value(Wire::UsersToChallenge).toArray();
    // Fewer bots than players leaves at least one human seat, the owner's. Starting seats count
    // from 0, so with three players 2 is the highest.
    if (c.playerCount < kMinSeats || c.playerCount > kMaxSeats || c.botCount < 0 ||
        c.botCount >= c.playerCount || c.startingSeat < 0 || c.startingSeat >= c.playerCount ||
        c.playerTimeSec <= 0 || c.playerTimeSec > kMaxPlayerTimeSec || expiryMinutes <= 0 ||
        expiryMinutes > kMaxExpiryMinutes || invites.size() > kMaxInvites) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad challenge settings"));
        return;
    }
    // Measured in the compact form that is stored, so spaces in the client's JSON do not count
    // against the limit.
    c.customMeta = QJsonDocument(meta).toJson(QJsonDocument::Compact).toStdString();
    if (c.customMeta.size() > kMaxCustomMetaBytes || version.size() > kMaxVersion) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY",
                       QString("custom_meta is limited to %1 bytes and version to %2 characters")
                           .arg(kMaxCustomMetaBytes)
                           .arg(kMaxVersion)));
        return;
    }
    for (const auto& invitee : invites) {
        const auto player = store->PlayerById(invitee.toString().toStdString());
        // One bad invitee refuses the whole request. An account without a display name counts as
        // missing, and owners cannot invite themselves.
        if (!player || player->displayName.empty() || player->id == connection.playerId) {
            Refuse(connection.socket, requestId,
                   ErrorOf(Wire::ErrorCode, "PLAYER_NOT_FOUND", "an invited player does not exist"));
            return;
        }
    }
    // One account's waiting games cannot fill the Open list or the table.
    if (store->WaitingGamesOf(connection.playerId) >= options.openPerAccount &&
        c.playerCount - c.botCount > 1) {
        // Not reached by a game with a single human: it starts at once and never waits for
        // players.
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY",
                       QString("at most %1 waiting games per player").arg(options.openPerAccount)));
        return;
    }
    // A configuration the rules cannot deal would strand every player of the match.
    if (!RulesConfigOf(c)) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad match configuration"));
        return;
    }
    const std::int64_t now = clock.NowMs();
    c.id = Secrets::NewId();
    c.owner = connection.playerId;
    // Any invitation makes the game private; JoinChallenge then admits invitees and those already
    // seated.
    c.access = invites.isEmpty() ? "PUBLIC" : "PRIVATE";
    c.state = Wire::StateIssued;
    c.createdMs = now;
    // Widened before multiplying: the longest expiry, 43200 minutes, is 2,592,000,000 ms and would
    // overflow a 32-bit int.
    c.expiresMs = now + static_cast<std::int64_t>(expiryMinutes) * 60 * 1000;
    c.scores = "[]";
    c.winners = "[]";
    for (const auto& invitee : invites) {
        // Each invitee once: a name given twice is not asked twice.
        const std::string id = invitee.toString().toStdString();
        if (std::find(c.invited.begin(), c.invited.end(), id) == c.invited.end()) {
            c.invited.push_back(id);
        }
    }
    SeatRow owner;
    owner.playerId = connection.playerId;
    owner.seat = 0;
    owner.remainingMs = static_cast<std::int64_t>(c.playerTimeSec) * 1000;
    // The owner sits down first and so holds seat 0; later players follow.
    c.seats.push_back(owner);
    if (c.HumanCount() == 1) {
        c.state = Wire::StateRunning;  // alone against computers: full at once
        c.turnStartedMs = now;
    }
    if (c.state == Wire::StateRunning) {
        // RulesConfigOf was found to give a value above, so it may be dereferenced. The seat to
        // move comes from the referee's reading of the game, not directly from startingSeat, and
        // is set before the insert so that the row and the answer agree.
        const auto position = referee.Position(c.id, *RulesConfigOf(c), c.snapshot);
        c.currentSeat = position.currentSeat;
    }
    // Comes before any message, so an invitee who reacts at once finds the game in the store.
    if (!store->InsertChallenge(c)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(connection.socket, requestId,
           QJsonObject{{Wire::ChallengeId, Q(c.id)}, {Wire::GameData, GameData(c)}});
    for (const auto& invitee : c.invited) {
        Push(invitee, Wire::MsgInvited, QJsonObject{{Wire::Challenge, ChallengeView(c)}});
    }
    if (c.state == Wire::StateRunning) {
        AnnounceTurn(c);
    }
}

void Server::ListChallenges(Connection& connection, const QJsonObject& request, int requestId) {
    const auto states = ListedStates(request.value(Wire::States));
    if (!states) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "unknown state in states"));
        return;
    }
    QJsonArray list;
    for (const auto& c : store->ChallengesOf(connection.playerId, *states, options.listedPerState)) {
        list.append(ChallengeView(c));
    }
    // Charged afterwards, since the cost depends on how many records were found: 40 of them cost
    // 10.
    connection.throttle.Charge(kListedRecordCost * static_cast<double>(list.size()));
    Answer(connection.socket, requestId, QJsonObject{{Wire::Challenges, list}});
}

void Server::FindChallenges(Connection& connection, int requestId) {
    QJsonArray list;
    for (const auto& c :
         store->OpenChallenges(connection.playerId, options.listLimit, options.listedPerAccount)) {
        // A game past its time may still be stored as open, so it is left out here. As this
        // follows the store's own limit, the list can be shorter than listLimit.
        if (c.expiresMs > clock.NowMs()) {
            list.append(ChallengeView(c));
        }
    }
    connection.throttle.Charge(kListedRecordCost * static_cast<double>(list.size()));
    Answer(connection.socket, requestId, QJsonObject{{Wire::Challenges, list}});
}

// Takes a seat in an open game. If that fills the game, the first mover is settled in the same
// transaction, so no running game is stored without one.
void Server::JoinChallenge(Connection& connection, const QJsonObject& request, int requestId) {
    const std::string id = request.value(Wire::ChallengeInstanceId).toString().toStdString();
    auto before = store->Challenge(id);
    // A game is over at the very millisecond of its expiry, as in FindChallenges.
    if (!before || before->expiresMs <= clock.NowMs()) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ChallengeInstanceId, "INVALID", "no such open challenge"));
        return;
    }
    // Those already seated pass as well, so a player who joins again is not turned away from a
    // private game.
    if (before->access != "PUBLIC" && before->SeatOf(connection.playerId) == nullptr &&
        std::find(before->invited.begin(), before->invited.end(), connection.playerId) ==
            before->invited.end()) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "not invited"));
        return;
    }
    // Filled by Join with the row as it stands after the attempt; before holds the earlier state
    // and serves the checks only.
    ChallengeRow after;
    // The seat and the game's first mover are one change.
    Store::Transaction transaction(*store);
    const auto result = store->Join(id, connection.playerId, clock.NowMs(), after);
    // Losing the race for a seat is a normal outcome, answered with joined set to false and not
    // with an error. The transaction ends without a commit.
    if (result == Store::JoinResult::Full || result == Store::JoinResult::Missing) {
        Answer(connection.socket, requestId, QJsonObject{{Wire::Joined, false}});
        return;
    }
    bool kept = true;
    // Only the join that starts the game needs a mover; while seats stay open there is nothing
    // more to save.
    if (result == Store::JoinResult::Joined && after.state == Wire::StateRunning) {
        const auto position = referee.Position(after.id, *RulesConfigOf(after), after.snapshot);
        after.currentSeat = position.currentSeat;
        kept = store->SaveGame(after);
    }
    // The test stops at a failed save, so a seat is never committed without its first mover.
    if (!kept || !transaction.Commit()) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(connection.socket, requestId,
           QJsonObject{
               {Wire::Joined, true}, {Wire::ChallengeId, Q(after.id)}, {Wire::GameData, GameData(after)}});
    // Without a newly taken seat the caller still gets the game, but the others have no news to
    // hear.
    if (result != Store::JoinResult::Joined) {
        return;
    }
    const QJsonObject view{{Wire::Challenge, ChallengeView(after)}};
    // Goes to everyone seated, the new player included. It follows the commit, so nobody hears of
    // a join that was not kept.
    for (const auto& seat : after.seats) {
        Push(seat.playerId, after.state == Wire::StateRunning ? Wire::MsgStarted : Wire::MsgJoined, view);
    }
    if (after.state == Wire::StateRunning) {
        AnnounceTurn(after);
    }
}

void Server::GetChallenge(Connection& connection, const QJsonObject& request, int requestId) {
    const std::string id = request.value(Wire::ChallengeInstanceId).toString().toStdString();
    const auto c = store->Challenge(id);
    if (!c) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ChallengeInstanceId, "INVALID", "no such challenge"));
        return;
    }
    // Only players of a started game may read its moves.
    if (c->state != Wire::StateIssued && c->SeatOf(connection.playerId) == nullptr) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "not a player of this game"));
        return;
    }
    Answer(connection.socket, requestId, QJsonObject{{Wire::Challenge, ChallengeView(*c)}});
}

// Shared by the calls that only a seated player may make. An empty result means the refusal has
// already been sent: the caller just returns and must not answer again. Changes to the returned
// row last only once SaveGame has stored them.
std::optional<ChallengeRow> Server::SeatedChallenge(Connection& connection, const QJsonValue& id,
                                                    int requestId) {
    auto c = store->Challenge(id.toString().toStdString());
    if (!c || c->SeatOf(connection.playerId) == nullptr) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "not a player of this game"));
        return std::nullopt;
    }
    return c;
}

void Server::LeaveChallenge(Connection& connection, const QJsonObject& request, int requestId) {
    auto c = SeatedChallenge(connection, request.value(Wire::ChallengeInstanceId), requestId);
    if (!c) {
        return;
    }
    // The seat is marked and not removed, so the other seats keep their numbers.
    for (auto& seat : c->seats) {
        if (seat.playerId == connection.playerId) {
            seat.withdrawn = true;
        }
    }
    // Only the owner's leaving ends a game that still waits for players; a guest's leaves its
    // state alone.
    if (c->state == Wire::StateIssued && c->owner == connection.playerId) {
        c->state = "WITHDRAWN";
    }
    // Asked after the seat was marked, so that the leaver no longer counts as live. A negative
    // seat means nobody is left to move, and the game expires.
    const bool nobodyLeft = c->state == Wire::StateRunning && NextLiveSeat(*c, c->currentSeat) < 0;
    if (nobodyLeft) {
        c->state = Wire::StateExpired;
    }
    if (!store->SaveGame(*c)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(connection.socket, requestId, {});
    // At most one of the two announcements goes out, since nobodyLeft has already moved the state
    // on from running.
    if (nobodyLeft) {
        AnnounceExpired(*c);
    } else if (c->state == Wire::StateRunning) {
        AnnounceTurn(*c);
    }
}

void Server::AckResults(Connection& connection, const QJsonObject& request, int requestId) {
    auto c = SeatedChallenge(connection, request.value(Wire::AckChallengeId), requestId);
    if (!c) {
        return;
    }
    for (auto& seat : c->seats) {
        // Keeps earlier acknowledgements and adds the caller's, so sending it twice changes
        // nothing.
        seat.acked = seat.acked || seat.playerId == connection.playerId;
    }
    if (!store->SaveGame(*c)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(connection.socket, requestId, {});
}

void Server::DeclineChallenge(Connection& connection, const QJsonObject& request, int requestId) {
    const std::string id = request.value(Wire::ChallengeInstanceId).toString().toStdString();
    auto c = store->Challenge(id);
    const bool invited =
        c && std::find(c->invited.begin(), c->invited.end(), connection.playerId) != c->invited.end();
    // Only an invitee who has not sat down may decline, and only before the game starts; a seated
    // player uses LeaveChallenge instead.
    if (!c || !invited || c->state != Wire::StateIssued || c->SeatOf(connection.playerId) != nullptr) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "NO_PENDING_FOUND", "no invitation to decline"));
        return;
    }
    // A private game that one invitee refuses can never fill: it lapses at once.
    c->state = Wire::StateDeclined;
    if (!store->SaveGame(*c)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(connection.socket, requestId, {});
    // Built after the state was changed and saved, so the message carries the declined state. It
    // goes to the seated players, the owner among them.
    const QJsonObject news{{Wire::Challenge, ChallengeView(*c)}};
    for (const auto& seat : c->seats) {
        Push(seat.playerId, Wire::MsgDeclined, news);
    }
}

}  // namespace Tav::Server
