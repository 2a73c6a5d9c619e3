#include "server/Store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace Tav::Server {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string S(const QVariant& value) {
    return value.toString().toStdString();
}

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, user_name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
    "display_name TEXT NOT NULL, email TEXT NOT NULL, pw_salt TEXT NOT NULL, pw_hash TEXT NOT NULL, "
    "pw_iterations INTEGER NOT NULL, elo INTEGER NOT NULL, ranked_games INTEGER NOT NULL DEFAULT 0, "
    "avatar TEXT NOT NULL DEFAULT '', failed_logins INTEGER NOT NULL DEFAULT 0, "
    "locked_until INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
    "created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS challenges (id TEXT PRIMARY KEY, owner TEXT NOT NULL, state TEXT NOT NULL, "
    "access TEXT NOT NULL, player_count INTEGER NOT NULL, bot_count INTEGER NOT NULL, "
    "starting_seat INTEGER NOT NULL, seed INTEGER NOT NULL, player_time INTEGER NOT NULL, "
    "ranked INTEGER NOT NULL, linear_order INTEGER NOT NULL, version TEXT NOT NULL, custom_meta TEXT NOT "
    "NULL, "
    "snapshot TEXT NOT NULL, cause_count INTEGER NOT NULL, current_seat INTEGER NOT NULL, "
    "turn_started INTEGER NOT NULL, created INTEGER NOT NULL, expires INTEGER NOT NULL, "
    "scores TEXT NOT NULL, winners TEXT NOT NULL, ratings_applied INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS seats (challenge_id TEXT NOT NULL, player_id TEXT NOT NULL, seat INTEGER NOT "
    "NULL, "
    "remaining_ms INTEGER NOT NULL, expired INTEGER NOT NULL DEFAULT 0, withdrawn INTEGER NOT NULL DEFAULT "
    "0, "
    "acked INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (challenge_id, player_id))",
    "CREATE TABLE IF NOT EXISTS invites (challenge_id TEXT NOT NULL, player_id TEXT NOT NULL, "
    "PRIMARY KEY (challenge_id, player_id))",
    "CREATE TABLE IF NOT EXISTS recoveries (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, "
    "expires INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS friendships (low TEXT NOT NULL, high TEXT NOT NULL, owner TEXT NOT NULL, "
    "status TEXT NOT NULL, PRIMARY KEY (low, high))",
    "CREATE INDEX IF NOT EXISTS seats_by_player ON seats (player_id)",
    "CREATE INDEX IF NOT EXISTS challenges_by_state ON challenges (state, access)",
};

PlayerRow ReadPlayer(const QSqlQuery& query) {
    PlayerRow row;
    row.id = S(query.value(0));
    row.userName = S(query.value(1));
    row.displayName = S(query.value(2));
    row.email = S(query.value(3));
    row.password.salt = S(query.value(4));
    row.password.hash = S(query.value(5));
    row.password.iterations = query.value(6).toInt();
    row.elo = query.value(7).toInt();
    row.rankedGames = query.value(8).toInt();
    row.avatarCode = S(query.value(9));
    row.failedLogins = query.value(10).toInt();
    row.lockedUntilMs = query.value(11).toLongLong();
    return row;
}

constexpr char kPlayerColumns[] =
    "SELECT id, user_name, display_name, email, pw_salt, pw_hash, pw_iterations, elo, ranked_games, avatar, "
    "failed_logins, locked_until FROM players ";

constexpr char kChallengeColumns[] =
    "SELECT c.id, c.owner, c.state, c.access, c.player_count, c.bot_count, c.starting_seat, c.seed, "
    "c.player_time, "
    "c.ranked, c.linear_order, c.version, c.custom_meta, c.snapshot, c.cause_count, c.current_seat, "
    "c.turn_started, c.created, c.expires, c.scores, c.winners, c.ratings_applied FROM challenges c ";

ChallengeRow ReadChallenge(const QSqlQuery& query) {
    ChallengeRow row;
    row.id = S(query.value(0));
    row.owner = S(query.value(1));
    row.state = S(query.value(2));
    row.access = S(query.value(3));
    row.playerCount = query.value(4).toInt();
    row.botCount = query.value(5).toInt();
    row.startingSeat = query.value(6).toInt();
    row.seed = query.value(7).toInt();
    row.playerTimeSec = query.value(8).toInt();
    row.ranked = query.value(9).toBool();
    row.linear = query.value(10).toBool();
    row.version = S(query.value(11));
    row.customMeta = S(query.value(12));
    row.snapshot = S(query.value(13));
    row.causeCount = query.value(14).toInt();
    row.currentSeat = query.value(15).toInt();
    row.turnStartedMs = query.value(16).toLongLong();
    row.createdMs = query.value(17).toLongLong();
    row.expiresMs = query.value(18).toLongLong();
    row.scores = S(query.value(19));
    row.winners = S(query.value(20));
    row.ratingsApplied = query.value(21).toBool();
    return row;
}

}  // namespace

const SeatRow* ChallengeRow::SeatOf(const std::string& playerId) const {
    for (const auto& seat : seats) {
        if (seat.playerId == playerId) {
            return &seat;
        }
    }
    return nullptr;
}

Store::Store(const QString& path) : connectionName(QUuid::createUuid().toString()) {
    db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(path);
    open = db.open();
    // The write-ahead log survives a killed process with every committed transaction.
    open = open && Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
           Exec("PRAGMA busy_timeout=5000");
    for (const char* statement : kSchema) {
        open = open && Exec(statement);
    }
}

Store::~Store() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

bool Store::Exec(const QString& sql) {
    QSqlQuery query(db);
    return query.exec(sql);
}

bool Store::CreatePlayer(const PlayerRow& player) {
    QSqlQuery query(db);
    query.prepare(
        "INSERT INTO players (id, user_name, display_name, email, pw_salt, pw_hash, pw_iterations, elo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    query.addBindValue(Q(player.id));
    query.addBindValue(Q(player.userName));
    query.addBindValue(Q(player.displayName));
    query.addBindValue(Q(player.email));
    query.addBindValue(Q(player.password.salt));
    query.addBindValue(Q(player.password.hash));
    query.addBindValue(player.password.iterations);
    query.addBindValue(player.elo);
    return query.exec();
}

std::optional<PlayerRow> Store::PlayerByName(const std::string& userName) {
    QSqlQuery query(db);
    query.prepare(QString(kPlayerColumns) + "WHERE user_name = ?");
    query.addBindValue(Q(userName));
    if (query.exec() && query.next()) {
        return ReadPlayer(query);
    }
    return std::nullopt;
}

std::optional<PlayerRow> Store::PlayerById(const std::string& id) {
    if (auto cached = playerCache.find(id); cached != playerCache.end()) {
        return cached->second;
    }
    QSqlQuery query(db);
    query.prepare(QString(kPlayerColumns) + "WHERE id = ?");
    query.addBindValue(Q(id));
    if (query.exec() && query.next()) {
        return playerCache[id] = ReadPlayer(query);
    }
    return std::nullopt;
}

void Store::SetLoginFailures(const std::string& id, int failures, std::int64_t lockedUntilMs) {
    playerCache.erase(id);
    QSqlQuery query(db);
    query.prepare("UPDATE players SET failed_logins = ?, locked_until = ? WHERE id = ?");
    query.addBindValue(failures);
    query.addBindValue(static_cast<qlonglong>(lockedUntilMs));
    query.addBindValue(Q(id));
    query.exec();
}

void Store::SetRating(const std::string& id, int elo, int rankedGames) {
    playerCache.erase(id);
    QSqlQuery query(db);
    query.prepare("UPDATE players SET elo = ?, ranked_games = ? WHERE id = ?");
    query.addBindValue(elo);
    query.addBindValue(rankedGames);
    query.addBindValue(Q(id));
    query.exec();
}

void Store::AddSession(const std::string& digest, const std::string& playerId, std::int64_t nowMs) {
    QSqlQuery query(db);
    query.prepare("INSERT OR REPLACE INTO sessions (token_digest, player_id, created) VALUES (?, ?, ?)");
    query.addBindValue(Q(digest));
    query.addBindValue(Q(playerId));
    query.addBindValue(static_cast<qlonglong>(nowMs));
    query.exec();
}

std::optional<std::string> Store::SessionPlayer(const std::string& digest) {
    QSqlQuery query(db);
    query.prepare("SELECT player_id FROM sessions WHERE token_digest = ?");
    query.addBindValue(Q(digest));
    if (query.exec() && query.next()) {
        return S(query.value(0));
    }
    return std::nullopt;
}

void Store::DropSession(const std::string& digest) {
    QSqlQuery query(db);
    query.prepare("DELETE FROM sessions WHERE token_digest = ?");
    query.addBindValue(Q(digest));
    query.exec();
}

bool Store::InsertChallenge(const ChallengeRow& c) {
    if (!db.transaction()) {
        return false;
    }
    QSqlQuery query(db);
    query.prepare(
        "INSERT INTO challenges (id, owner, state, access, player_count, bot_count, starting_seat, seed, "
        "player_time, "
        "ranked, linear_order, version, custom_meta, snapshot, cause_count, current_seat, turn_started, "
        "created, "
        "expires, scores, winners) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const QVariant& value : {QVariant(Q(c.id)),
                                  QVariant(Q(c.owner)),
                                  QVariant(Q(c.state)),
                                  QVariant(Q(c.access)),
                                  QVariant(c.playerCount),
                                  QVariant(c.botCount),
                                  QVariant(c.startingSeat),
                                  QVariant(c.seed),
                                  QVariant(c.playerTimeSec),
                                  QVariant(c.ranked),
                                  QVariant(c.linear),
                                  QVariant(Q(c.version)),
                                  QVariant(Q(c.customMeta)),
                                  QVariant(Q(c.snapshot)),
                                  QVariant(c.causeCount),
                                  QVariant(c.currentSeat),
                                  QVariant(static_cast<qlonglong>(c.turnStartedMs)),
                                  QVariant(static_cast<qlonglong>(c.createdMs)),
                                  QVariant(static_cast<qlonglong>(c.expiresMs)),
                                  QVariant(Q(c.scores)),
                                  QVariant(Q(c.winners))}) {
        query.addBindValue(value);
    }
    bool ok = query.exec() && WriteSeats(c);
    for (const auto& invitee : c.invited) {
        QSqlQuery invite(db);
        invite.prepare("INSERT OR IGNORE INTO invites (challenge_id, player_id) VALUES (?, ?)");
        invite.addBindValue(Q(c.id));
        invite.addBindValue(Q(invitee));
        ok = ok && invite.exec();
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

void Store::LoadSeats(ChallengeRow& challenge) {
    QSqlQuery query(db);
    query.prepare(
        "SELECT player_id, seat, remaining_ms, expired, withdrawn, acked FROM seats WHERE challenge_id = ? "
        "ORDER BY seat");
    query.addBindValue(Q(challenge.id));
    query.exec();
    challenge.seats.clear();
    while (query.next()) {
        SeatRow seat;
        seat.playerId = S(query.value(0));
        seat.seat = query.value(1).toInt();
        seat.remainingMs = query.value(2).toLongLong();
        seat.expired = query.value(3).toBool();
        seat.withdrawn = query.value(4).toBool();
        seat.acked = query.value(5).toBool();
        challenge.seats.push_back(seat);
    }
    QSqlQuery invites(db);
    invites.prepare("SELECT player_id FROM invites WHERE challenge_id = ?");
    invites.addBindValue(Q(challenge.id));
    invites.exec();
    challenge.invited.clear();
    while (invites.next()) {
        challenge.invited.push_back(S(invites.value(0)));
    }
}

bool Store::WriteSeats(const ChallengeRow& challenge) {
    for (const auto& seat : challenge.seats) {
        QSqlQuery query(db);
        query.prepare(
            "INSERT OR REPLACE INTO seats (challenge_id, player_id, seat, remaining_ms, expired, withdrawn, "
            "acked) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)");
        query.addBindValue(Q(challenge.id));
        query.addBindValue(Q(seat.playerId));
        query.addBindValue(seat.seat);
        query.addBindValue(static_cast<qlonglong>(seat.remainingMs));
        query.addBindValue(seat.expired);
        query.addBindValue(seat.withdrawn);
        query.addBindValue(seat.acked);
        if (!query.exec()) {
            return false;
        }
    }
    return true;
}

std::optional<ChallengeRow> Store::Challenge(const std::string& id) {
    QSqlQuery query(db);
    query.prepare(QString(kChallengeColumns) + "WHERE c.id = ?");
    query.addBindValue(Q(id));
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    ChallengeRow row = ReadChallenge(query);
    LoadSeats(row);
    return row;
}

Store::JoinResult Store::Join(const std::string& id, const std::string& playerId, std::int64_t nowMs,
                              ChallengeRow& after) {
    // One transaction: two players racing for the last seat cannot both get it.
    if (!db.transaction()) {
        return JoinResult::Missing;
    }
    auto row = Challenge(id);
    if (!row) {
        db.rollback();
        return JoinResult::Missing;
    }
    if (row->SeatOf(playerId) != nullptr) {
        db.rollback();
        after = *row;
        return JoinResult::AlreadyIn;
    }
    if (row->state != "ISSUED" || static_cast<int>(row->seats.size()) >= row->HumanCount()) {
        db.rollback();
        return JoinResult::Full;
    }
    SeatRow seat;
    seat.playerId = playerId;
    seat.seat = static_cast<int>(row->seats.size());
    seat.remainingMs = static_cast<std::int64_t>(row->playerTimeSec) * 1000;
    row->seats.push_back(seat);
    if (static_cast<int>(row->seats.size()) == row->HumanCount()) {
        row->state = "RUNNING";
        row->turnStartedMs = nowMs;
    }
    if (!SaveGame(*row) || !db.commit()) {
        db.rollback();
        return JoinResult::Missing;
    }
    after = *row;
    return JoinResult::Joined;
}

bool Store::SaveGame(const ChallengeRow& c) {
    const bool own = db.transaction();
    QSqlQuery query(db);
    query.prepare(
        "UPDATE challenges SET state = ?, snapshot = ?, cause_count = ?, current_seat = ?, turn_started = ?, "
        "scores = ?, winners = ?, ratings_applied = ? WHERE id = ?");
    query.addBindValue(Q(c.state));
    query.addBindValue(Q(c.snapshot));
    query.addBindValue(c.causeCount);
    query.addBindValue(c.currentSeat);
    query.addBindValue(static_cast<qlonglong>(c.turnStartedMs));
    query.addBindValue(Q(c.scores));
    query.addBindValue(Q(c.winners));
    query.addBindValue(c.ratingsApplied);
    query.addBindValue(Q(c.id));
    const bool ok = query.exec() && WriteSeats(c);
    if (!own) {
        return ok;  // part of the caller's transaction
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

std::vector<ChallengeRow> Store::ChallengesOf(const std::string& playerId,
                                              const std::vector<std::string>& states) {
    std::vector<ChallengeRow> rows;
    for (const auto& state : states) {
        QSqlQuery query(db);
        if (state == "RECEIVED") {
            query.prepare(
                QString(kChallengeColumns) +
                "JOIN invites i ON i.challenge_id = c.id WHERE i.player_id = ? AND c.state = 'ISSUED' "
                "AND NOT EXISTS (SELECT 1 FROM seats s WHERE s.challenge_id = c.id AND s.player_id = ?) "
                "ORDER BY c.created");
            query.addBindValue(Q(playerId));
            query.addBindValue(Q(playerId));
        } else {
            query.prepare(QString(kChallengeColumns) +
                          "JOIN seats s ON s.challenge_id = c.id WHERE s.player_id = ? AND c.state = ? "
                          "ORDER BY c.created");
            query.addBindValue(Q(playerId));
            query.addBindValue(Q(state));
        }
        query.exec();
        while (query.next()) {
            rows.push_back(ReadChallenge(query));
        }
    }
    for (auto& row : rows) {
        LoadSeats(row);
    }
    return rows;
}

std::vector<ChallengeRow> Store::OpenChallenges(const std::string& exceptPlayer, int limit) {
    QSqlQuery query(db);
    query.prepare(QString(kChallengeColumns) +
                  "WHERE c.state = 'ISSUED' AND c.access = 'PUBLIC' AND NOT EXISTS (SELECT 1 FROM seats s "
                  "WHERE s.challenge_id = c.id AND s.player_id = ?) ORDER BY c.created LIMIT ?");
    query.addBindValue(Q(exceptPlayer));
    query.addBindValue(limit);
    query.exec();
    std::vector<ChallengeRow> rows;
    while (query.next()) {
        rows.push_back(ReadChallenge(query));
    }
    for (auto& row : rows) {
        LoadSeats(row);
    }
    return rows;
}

std::vector<std::string> Store::OutOfTime(std::int64_t nowMs) {
    QSqlQuery query(db);
    query.prepare(
        "SELECT c.id FROM challenges c JOIN seats s ON s.challenge_id = c.id AND s.seat = c.current_seat "
        "WHERE c.state = 'RUNNING' AND s.expired = 0 AND s.withdrawn = 0 AND c.turn_started + s.remaining_ms "
        "<= ?");
    query.addBindValue(static_cast<qlonglong>(nowMs));
    query.exec();
    std::vector<std::string> ids;
    while (query.next()) {
        ids.push_back(S(query.value(0)));
    }
    return ids;
}

std::vector<std::string> Store::Lapsed(std::int64_t nowMs) {
    QSqlQuery query(db);
    query.prepare("SELECT id FROM challenges WHERE state = 'ISSUED' AND expires <= ?");
    query.addBindValue(static_cast<qlonglong>(nowMs));
    query.exec();
    std::vector<std::string> ids;
    while (query.next()) {
        ids.push_back(S(query.value(0)));
    }
    return ids;
}

std::vector<Store::RankedEntry> Store::LeaderboardPage(int offset, int count, int minGames) {
    QSqlQuery query(db);
    query.prepare(
        "SELECT id, user_name, elo FROM players WHERE ranked_games >= ? ORDER BY elo DESC, user_name "
        "LIMIT ? OFFSET ?");
    query.addBindValue(minGames);
    query.addBindValue(count);
    query.addBindValue(offset);
    query.exec();
    std::vector<RankedEntry> entries;
    while (query.next()) {
        entries.push_back({S(query.value(0)), S(query.value(1)),
                           offset + static_cast<int>(entries.size()) + 1, query.value(2).toInt()});
    }
    return entries;
}

int Store::LeaderboardSize(int minGames) {
    QSqlQuery query(db);
    query.prepare("SELECT COUNT(*) FROM players WHERE ranked_games >= ?");
    query.addBindValue(minGames);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

int Store::RankOf(const std::string& playerId, int minGames) {
    const auto player = PlayerById(playerId);
    if (!player || player->rankedGames < minGames) {
        return 0;
    }
    // The same order as the pages: better Elo first, then the name.
    QSqlQuery query(db);
    query.prepare(
        "SELECT COUNT(*) FROM players WHERE ranked_games >= ? AND (elo > ? OR (elo = ? AND user_name < ?))");
    query.addBindValue(minGames);
    query.addBindValue(player->elo);
    query.addBindValue(player->elo);
    query.addBindValue(Q(player->userName));
    return query.exec() && query.next() ? query.value(0).toInt() + 1 : 0;
}

std::optional<PlayerRow> Store::PlayerByEmail(const std::string& email) {
    QSqlQuery query(db);
    query.prepare(QString(kPlayerColumns) + "WHERE email = ? COLLATE NOCASE AND email <> ''");
    query.addBindValue(Q(email));
    if (query.exec() && query.next()) {
        return ReadPlayer(query);
    }
    return std::nullopt;
}

void Store::SetPassword(const std::string& id, const Secrets::PasswordHash& hash) {
    playerCache.erase(id);
    QSqlQuery query(db);
    query.prepare(
        "UPDATE players SET pw_salt = ?, pw_hash = ?, pw_iterations = ?, failed_logins = 0, "
        "locked_until = 0 WHERE id = ?");
    query.addBindValue(Q(hash.salt));
    query.addBindValue(Q(hash.hash));
    query.addBindValue(hash.iterations);
    query.addBindValue(Q(id));
    query.exec();
}

bool Store::SetDetails(const std::string& id, const std::string& userName, const std::string& displayName) {
    playerCache.erase(id);
    QSqlQuery query(db);
    query.prepare("UPDATE players SET user_name = ?, display_name = ? WHERE id = ?");
    query.addBindValue(Q(userName));
    query.addBindValue(Q(displayName));
    query.addBindValue(Q(id));
    return query.exec() && query.numRowsAffected() == 1;
}

void Store::SetAvatar(const std::string& id, const std::string& avatarCode) {
    playerCache.erase(id);
    QSqlQuery query(db);
    query.prepare("UPDATE players SET avatar = ? WHERE id = ?");
    query.addBindValue(Q(avatarCode));
    query.addBindValue(Q(id));
    query.exec();
}

void Store::ErasePlayer(const std::string& id) {
    playerCache.erase(id);
    db.transaction();
    QSqlQuery query(db);
    query.prepare(
        "UPDATE players SET user_name = ?, display_name = '', email = '', pw_salt = '', pw_hash = '', "
        "pw_iterations = 0, avatar = '' WHERE id = ?");
    query.addBindValue(Q("deleted-" + id));
    query.addBindValue(Q(id));
    query.exec();
    for (const char* statement :
         {"DELETE FROM sessions WHERE player_id = ?", "DELETE FROM recoveries WHERE player_id = ?",
          "DELETE FROM invites WHERE player_id = ?", "UPDATE seats SET withdrawn = 1 WHERE player_id = ?"}) {
        QSqlQuery erase(db);
        erase.prepare(statement);
        erase.addBindValue(Q(id));
        erase.exec();
    }
    db.commit();
}

void Store::AddRecovery(const std::string& digest, const std::string& playerId, std::int64_t expiresMs) {
    QSqlQuery query(db);
    query.prepare("INSERT OR REPLACE INTO recoveries (token_digest, player_id, expires) VALUES (?, ?, ?)");
    query.addBindValue(Q(digest));
    query.addBindValue(Q(playerId));
    query.addBindValue(static_cast<qlonglong>(expiresMs));
    query.exec();
}

std::optional<std::string> Store::TakeRecovery(const std::string& digest, std::int64_t nowMs) {
    QSqlQuery query(db);
    query.prepare("SELECT player_id, expires FROM recoveries WHERE token_digest = ?");
    query.addBindValue(Q(digest));
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    const std::string player = S(query.value(0));
    const bool valid = query.value(1).toLongLong() > nowMs;
    QSqlQuery erase(db);
    erase.prepare("DELETE FROM recoveries WHERE token_digest = ?");
    erase.addBindValue(Q(digest));
    erase.exec();
    return valid ? std::optional<std::string>(player) : std::nullopt;
}

void Store::DropSessionsOf(const std::string& playerId) {
    QSqlQuery query(db);
    query.prepare("DELETE FROM sessions WHERE player_id = ?");
    query.addBindValue(Q(playerId));
    query.exec();
}

std::optional<Store::Friendship> Store::FriendshipOf(const std::string& a, const std::string& b) {
    QSqlQuery query(db);
    query.prepare("SELECT owner, status FROM friendships WHERE low = ? AND high = ?");
    query.addBindValue(Q(std::min(a, b)));
    query.addBindValue(Q(std::max(a, b)));
    if (query.exec() && query.next()) {
        return Friendship{b, S(query.value(0)), S(query.value(1))};
    }
    return std::nullopt;
}

std::vector<Store::Friendship> Store::FriendshipsOf(const std::string& playerId) {
    QSqlQuery query(db);
    query.prepare("SELECT low, high, owner, status FROM friendships WHERE low = ? OR high = ?");
    query.addBindValue(Q(playerId));
    query.addBindValue(Q(playerId));
    query.exec();
    std::vector<Friendship> rows;
    while (query.next()) {
        const std::string low = S(query.value(0));
        rows.push_back({low == playerId ? S(query.value(1)) : low, S(query.value(2)), S(query.value(3))});
    }
    return rows;
}

bool Store::SetFriendship(const std::string& a, const std::string& b, const std::string& owner,
                          const std::string& status) {
    QSqlQuery query(db);
    query.prepare("INSERT OR REPLACE INTO friendships (low, high, owner, status) VALUES (?, ?, ?, ?)");
    query.addBindValue(Q(std::min(a, b)));
    query.addBindValue(Q(std::max(a, b)));
    query.addBindValue(Q(owner));
    query.addBindValue(Q(status));
    return query.exec();
}

void Store::DropFriendship(const std::string& a, const std::string& b) {
    QSqlQuery query(db);
    query.prepare("DELETE FROM friendships WHERE low = ? AND high = ?");
    query.addBindValue(Q(std::min(a, b)));
    query.addBindValue(Q(std::max(a, b)));
    query.exec();
}

std::vector<PlayerRow> Store::FindPlayers(const std::string& prefix, const std::string& exceptId, int limit) {
    QString pattern = Q(prefix);
    // The name is matched literally: the wildcards of LIKE are escaped.
    pattern.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
    QSqlQuery query(db);
    query.prepare(
        QString(kPlayerColumns) +
        "WHERE user_name LIKE ? ESCAPE '\\' AND id <> ? AND display_name <> '' ORDER BY user_name LIMIT ?");
    query.addBindValue(pattern + "%");
    query.addBindValue(Q(exceptId));
    query.addBindValue(limit);
    query.exec();
    std::vector<PlayerRow> rows;
    while (query.next()) {
        rows.push_back(ReadPlayer(query));
    }
    return rows;
}

}  // namespace Tav::Server
