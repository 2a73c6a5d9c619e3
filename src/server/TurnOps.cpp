// Turn events: the referee replays them, the store commits them, and only then does the
// sender get its answer and every player the news.
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include "online/WireNames.h"
#include "rules/CastleLayout.h"
#include "rules/GameRecord.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"
#include "server/Ratings.h"
#include "server/Server.h"

// Handles a player's move from request to news. TurnEvent checks the request, has the referee
// judge the full cause list against the stored snapshot, then updates the challenge row and saves
// it, with ratings from FinishMatch when the match is over. AnnounceTurn then tells the players
// who is to move or how the game ended. The seat helpers decide which seats the computer plays and
// whose device moves for them, and both the permission check and the announcements rely on them.
Q_DECLARE_LOGGING_CATEGORY(LogServer)

namespace Tav::Server {

namespace {

// A whole match with a spirit's steps is about 9 KB of causes; a list far longer is no match.
constexpr qsizetype kMaxCauseListBytes = 64 * 1024;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes a compact JSON list, so {12, 30} becomes [12,30]; FinishMatch parses the same text back
// from the row.
std::string ListText(const std::vector<int>& values) {
    QJsonArray list;
    for (int value : values) {
        list.append(value);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

// Starts from the row's own seed, player count and starting seat, and replaces that whole config
// when the challenge's metadata carries a config text. Absent or malformed metadata reads as empty
// text, so the row's values stand. A config text that cannot be parsed, or rules that fail
// validation, give nullopt.
std::optional<Rules::TavRulesConfig> Server::RulesConfigOf(const ChallengeRow& c) {
    const QJsonObject meta = QJsonDocument::fromJson(QByteArray::fromStdString(c.customMeta)).object();
    const QString text =
        meta.value(Wire::NamedStringProperties).toObject().value(Wire::ConfigEntry).toString();
    Rules::TavRulesConfig config =
        Rules::TavRulesConfig::Make(c.seed, c.playerCount, c.startingSeat, 0, 0, 0, 0);
    try {
        if (!text.isEmpty()) {
            Rules::GameInstance game;
            Rules::MatchText::StringToConfig(text.toStdString(), game);
            config = game.config;
        }
        // Every device deals from the same record: an unseeded or resized match could not agree.
        if (config.playerCount != c.playerCount ||
            config.randomSeed == Rules::TavRulesConfig::InvalidRandomSeed) {
            return std::nullopt;
        }
        Rules::TavRules::ValidateConfig(config);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return config;
}

// The seat number is used as an index into `seats`, which holds humans only. With four players and
// two bots, seats 0 and 1 give player ids and seats 2 and 3 give the bot id.
std::string Server::SeatPlayer(const ChallengeRow& c, int seat) const {
    if (seat >= 0 && seat < static_cast<int>(c.seats.size())) {
        return c.seats[static_cast<std::size_t>(seat)].playerId;
    }
    return Wire::BotId;
}

bool Server::PlayedByComputer(const ChallengeRow& c, int seat) const {
    if (seat < 0 || seat >= static_cast<int>(c.seats.size())) {
        return true;
    }
    const auto& row = c.seats[static_cast<std::size_t>(seat)];
    return row.expired || row.withdrawn;
}

// Searches upwards with wrap-around and tries `seat` itself last: from seat 2 of four the order is
// 3, 0, 1, 2. Gives -1 when the computer plays every seat.
int Server::NextLiveSeat(const ChallengeRow& c, int seat) const {
    for (int step = 1; step <= c.playerCount; ++step) {
        const int candidate = (seat + step) % c.playerCount;
        if (!PlayedByComputer(c, candidate)) {
            return candidate;
        }
    }
    return -1;
}

// Takes the time since the turn began off a human seat, never below zero: 60000 ms left after a
// 15000 ms turn becomes 45000, and after a 70000 ms turn becomes 0. The turn start moves to now
// for bot seats too, so the next player does not pay for their time.
void Server::ChargeClock(ChallengeRow& c, int seat) const {
    const std::int64_t now = clock.NowMs();
    if (seat >= 0 && seat < static_cast<int>(c.seats.size())) {
        auto& row = c.seats[static_cast<std::size_t>(seat)];
        row.remainingMs = std::max<std::int64_t>(0, row.remainingMs - (now - c.turnStartedMs));
    }
    c.turnStartedMs = now;
}

void Server::TurnEvent(Connection& connection, const QJsonObject& request, int requestId, bool endTurn) {
    QWebSocket* socket = connection.socket;
    const std::string id = request.value(Wire::ChallengeInstanceId).toString().toStdString();
    auto c = store->Challenge(id);
    if (!c) {
        Refuse(socket, requestId, ErrorOf(Wire::ChallengeInstanceId, "INVALID", "no such challenge"));
        return;
    }
    const SeatRow* sender = c->SeatOf(connection.playerId);
    if (sender == nullptr) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "not a player of this game"));
        return;
    }
    // Completed games pass as well, so a final turn that is sent again still reaches the referee
    // and can be answered as a repeat.
    if (c->state != Wire::StateRunning && c->state != Wire::StateComplete) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "the game is not running"));
        return;
    }
    const auto config = RulesConfigOf(*c);
    const QJsonValue gameState = request.value(Wire::GameState);
    // `endTurn` only selects which field holds the serial; both kinds of event are handled alike
    // from here on.
    const QJsonValue serial = request.value(endTurn ? Wire::SerialNumber : Wire::CauseSerialNumber);
    if (!config || !gameState.isString() || !serial.isDouble()) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "missing game state or serial"));
        return;
    }
    if (gameState.toString().size() > kMaxCauseListBytes) {
        Refuse(socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY",
                       QString("game_state is limited to %1 bytes").arg(kMaxCauseListBytes)));
        return;
    }
    std::vector<Rules::GeneralCause> causes;
    try {
        causes = Rules::MatchText::StringToCauses(gameState.toString().toStdString());
    } catch (const Rules::RulesDataError&) {
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "unreadable game state"));
        return;
    }
    // The list covers the whole match so far, not just the new causes, so a list of 12 causes must
    // come with serial 12.
    if (serial.toInteger() != static_cast<qint64>(causes.size())) {
        Refuse(socket, requestId,
               ErrorOf(Wire::ErrorCode, "WRONG_SERIAL_ID", "serial is not the cause count"));
        return;
    }
    const int senderSeat = sender->seat;
    const bool senderLive = !sender->expired && !sender->withdrawn;
    const ChallengeRow& view = *c;
    // With humans in seats 0 and 1 and bots in 2 and 3, the next live seat after either bot is 0,
    // so only player 0 may move for them. If player 0 drops out, player 1 takes over seats 0, 2
    // and 3.
    auto mayPlay = [&](int seat) {
        if (seat == senderSeat) {
            return senderLive;
        }
        // A computer-played seat belongs to the next live player's device alone.
        return PlayedByComputer(view, seat) && NextLiveSeat(view, seat) == senderSeat;
    };
    // Writing the parsed causes out again means the referee judges, and the row stores, one
    // uniform text however the sender formatted it.
    const std::string canonical = Rules::MatchText::CausesToString(causes);
    const Verdict verdict = referee.Judge(c->id, *config, c->snapshot, canonical, mayPlay);
    switch (verdict.kind) {
        case Verdict::Kind::Repeat:
            // Nothing is saved or announced for a repeat; the sender just gets the count again.
            Answer(socket, requestId,
                   QJsonObject{{Wire::SerialNumber, static_cast<qint64>(verdict.causeCount)}});
            return;
        case Verdict::Kind::Diverged:
            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "WRONG_SERIAL_ID", Q(verdict.detail)));
            return;
        case Verdict::Kind::Accepted:
            break;
        default:
            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", Q(verdict.detail)));
            return;
    }
    const int previousSeat = c->currentSeat;
    // Events within a turn leave the clock running, so the whole turn is charged once, when the
    // seat changes or the match ends.
    if (verdict.currentSeat != previousSeat || verdict.over) {
        ChargeClock(*c, previousSeat);
    }
    c->snapshot = canonical;
    c->causeCount = static_cast<int>(verdict.causeCount);
    c->currentSeat = verdict.currentSeat;
    c->scores = ListText(verdict.scores);
    c->winners = ListText(verdict.winners);
    // The ratings and the game's end are one change: both are kept, or neither is.
    Store::Transaction transaction(*store);
    bool kept = true;
    if (verdict.over) {
        c->state = Wire::StateComplete;
        kept = FinishMatch(*c);
    }
    // The checks stop at the first failure, and returning without a successful commit makes the
    // guard roll everything back. The referee has by then accepted causes that were not kept, so
    // it must forget the game before another attempt.
    if (!kept || !store->SaveGame(*c) || !transaction.Commit()) {
        referee.Forget(c->id);
        Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    Answer(socket, requestId, QJsonObject{{Wire::SerialNumber, static_cast<qint64>(verdict.causeCount)}});
    const QJsonObject news{{Wire::Challenge, ChallengeView(*c)}};
    for (const auto& seat : c->seats) {
        Push(seat.playerId, Wire::MsgTurnTaken, news);
    }
    AnnounceTurn(*c);
}

void Server::AnnounceTurn(const ChallengeRow& c) {
    const QJsonObject data = GameData(c);
    if (c.state == Wire::StateComplete) {
        const QJsonObject news{{Wire::Challenge, ChallengeView(c)}};
        const QJsonArray winners = data.value(Wire::Winners).toArray();
        for (const auto& seat : c.seats) {
            const bool won = winners.contains(seat.seat);
            // Several winners count as a draw between them: with winners 0 and 2, those seats are
            // told of a draw and seat 1 of a loss.
            const char* code = !won ? Wire::MsgLost : (winners.size() > 1 ? Wire::MsgDrawn : Wire::MsgWon);
            Push(seat.playerId, code, news);
        }
        return;
    }
    if (c.state != Wire::StateRunning) {
        return;
    }
    const QString challengeId = Q(c.id);
    if (!PlayedByComputer(c, c.currentSeat)) {
        const std::string player = SeatPlayer(c, c.currentSeat);
        Push(player, Wire::MsgItsYourTurn,
             QJsonObject{{Wire::GameData, data},
                         {Wire::ChallengeIdMessage, challengeId},
                         {Wire::CurrentPlayerId, Q(player)}});
        return;
    }
    // This is the same choice that TurnEvent's permission check makes; if the two differed, the
    // device asked to play would have its moves refused.
    const int device = NextLiveSeat(c, c.currentSeat);
    if (device < 0) {
        return;  // nobody is left to play the computers
    }
    // Bots share one player id, so the seat number is sent too, to show which of them is to move.
    Push(SeatPlayer(c, device), Wire::MsgPlayBotTurn,
         QJsonObject{{Wire::GameData, data},
                     {Wire::ChallengeIdMessage, challengeId},
                     {Wire::CurrentPlayerId, Q(SeatPlayer(c, c.currentSeat))},
                     {Wire::CurrentPlayerLocalIdMessage, c.currentSeat}});
}

// Needs the final scores and winners already in the row. Returns true when there is nothing to
// rate, and false only when a rating could not be written, so the caller must roll back. The
// `ratingsApplied` flag keeps a match from being rated twice.
bool Server::FinishMatch(ChallengeRow& c) {
    if (!c.ranked || c.ratingsApplied) {
        return true;
    }
    const QJsonArray scores = QJsonDocument::fromJson(QByteArray::fromStdString(c.scores)).array();
    const QJsonArray winners = QJsonDocument::fromJson(QByteArray::fromStdString(c.winners)).array();
    std::vector<PlayerRow> players;
    std::vector<int> ratings;
    std::vector<double> standing;
    for (const auto& seat : c.seats) {
        auto player = store->PlayerById(seat.playerId);
        if (!player) {
            continue;  // a deleted account plays no part in the ratings
        }
        // Dropped players rank last; winners above everyone of their score.
        const double dropped = (seat.expired || seat.withdrawn) ? -1e9 : 0.0;
        const double won = winners.contains(seat.seat) ? 0.5 : 0.0;
        // Scores are whole numbers, so the extra 0.5 breaks ties without passing a higher score:
        // two players on 30 stand at 30.5 and 30 if only the first won. A dropped player with 50
        // stands at -999999950.
        standing.push_back(dropped + scores.at(seat.seat).toDouble() + won);
        ratings.push_back(player->elo);
        players.push_back(*player);
    }
    const auto updated = PairwiseElo(ratings, standing);
    // The vectors were filled together, skipping missing accounts, so index `i` means the same
    // player in each; it is not a seat number.
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!store->SetRating(players[i].id, updated[i], players[i].rankedGames + 1)) {
            return false;
        }
    }
    c.ratingsApplied = true;
    return true;
}

}  // namespace Tav::Server
