/*
 * Keeps players, sessions, games, recoveries, friendships and identities in one SQLite database.
 * Opening it sets the connection up, creates missing tables and upgrades old ones. Reads bind
 * their values, run through small row readers and return plain structs, while changes pass through
 * Write, which ties a failure to the enclosing transaction. Transactions nest by a depth counter,
 * so a method with its own transaction can be called inside another, and the outermost one decides
 * what is kept. Players read by id are cached, and methods that change a cached column must drop
 * the entry.
 */
#include "server/Store.h"

#include "server/Names.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <iterator>
#include <set>

Q_LOGGING_CATEGORY(LogStore, "tav.server.store")

namespace Tav::Server {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
// A NULL column comes out as an empty string.
std::string S(const QVariant& value) {
    return value.toString().toStdString();
}

// failed_logins and locked_until are no longer read or written (wrong passwords are counted in
// memory); they stay in the table so that databases of every age keep one shape.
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
    "CREATE INDEX IF NOT EXISTS challenges_by_owner ON challenges (owner, state)",
    "CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, external_id TEXT NOT NULL, "
    "player_id TEXT NOT NULL, PRIMARY KEY (provider, external_id))",
};

// Reads the current row's columns in their SELECT order, so that no reader numbers them by hand.
class Columns {
  public:
    // Holds a reference, so it must not outlive the query or be kept across next(). Each read
    // moves one column on; give every read its own statement, as the order of reads within one
    // expression may not be fixed.
    explicit Columns(const QSqlQuery& row) : query(row) {}
    std::string Text() { return S(query.value(next++)); }
    int Int() { return query.value(next++).toInt(); }
    std::int64_t Long() { return query.value(next++).toLongLong(); }
    bool Flag() { return query.value(next++).toBool(); }

  private:
    const QSqlQuery& query;
    int next = 0;
};

// A statement with its values bound in order; values never become part of the text.
QSqlQuery Bound(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values) {
    // The statement is prepared but not yet run. Values go to the question marks by position, so
    // their order in the list must follow the text.
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    return query;
}

// The first row that `query` finds, read by `read`; nothing when it fails or finds none.
template <typename Read>
auto FirstRow(QSqlQuery& query, Read read) -> std::optional<decltype(read(query))> {
    // A failed query and an empty result look the same to the caller.
    if (query.exec() && query.next()) {
        return read(query);
    }
    return std::nullopt;
}

// Every row that `query` finds, in order, each read by `read`; none when it fails.
template <typename Read>
auto AllRows(QSqlQuery& query, Read read) -> std::vector<decltype(read(query))> {
    // `read` runs for all rows before this returns, so lambdas may capture the caller's locals by
    // reference.
    std::vector<decltype(read(query))> rows;
    if (query.exec()) {
        while (query.next()) {
            rows.push_back(read(query));
        }
    }
    return rows;
}

std::string FirstText(const QSqlQuery& query) {
    return S(query.value(0));
}

// The reads must keep the order of kPlayerColumns: a column added in one place must go to the same
// position in the other, or the later fields shift.
PlayerRow ReadPlayer(const QSqlQuery& query) {
    Columns column(query);
    PlayerRow row;
    row.id = column.Text();
    row.userName = column.Text();
    row.displayName = column.Text();
    row.email = column.Text();
    row.password.salt = column.Text();
    row.password.hash = column.Text();
    row.password.iterations = column.Int();
    row.elo = column.Int();
    row.rankedGames = column.Int();
    row.avatarCode = column.Text();
    return row;
}

// Ends in a space so that callers can append their WHERE clause directly. The name_key column is
// left out, as it is used for searching and not for reading.
constexpr char kPlayerColumns[] =
    "SELECT id, user_name, display_name, email, pw_salt, pw_hash, pw_iterations, elo, ranked_games, avatar "
    "FROM players ";

// Callers append a JOIN or WHERE after the alias `c`. The prefix matters in joins, where tables
// such as seats and invites have columns of their own.
constexpr char kChallengeColumns[] =
    "SELECT c.id, c.owner, c.state, c.access, c.player_count, c.bot_count, c.starting_seat, c.seed, "
    "c.player_time, "
    "c.ranked, c.linear_order, c.version, c.custom_meta, c.snapshot, c.cause_count, c.current_seat, "
    "c.turn_started, c.created, c.expires, c.scores, c.winners, c.ratings_applied FROM challenges c ";

// Fills what the challenges table holds, in the order of kChallengeColumns. Seats and invitations
// live in other tables and stay empty until LoadSeats runs.
ChallengeRow ReadChallenge(const QSqlQuery& query) {
    Columns column(query);
    ChallengeRow row;
    row.id = column.Text();
    row.owner = column.Text();
    row.state = column.Text();
    row.access = column.Text();
    row.playerCount = column.Int();
    row.botCount = column.Int();
    row.startingSeat = column.Int();
    row.seed = column.Int();
    row.playerTimeSec = column.Int();
    row.ranked = column.Flag();
    row.linear = column.Flag();
    row.version = column.Text();
    row.customMeta = column.Text();
    row.snapshot = column.Text();
    row.causeCount = column.Int();
    row.currentSeat = column.Int();
    row.turnStartedMs = column.Long();
    row.createdMs = column.Long();
    row.expiresMs = column.Long();
    row.scores = column.Text();
    row.winners = column.Text();
    row.ratingsApplied = column.Flag();
    return row;
}

// Follows the column order of the SELECT in LoadSeats.
SeatRow ReadSeat(const QSqlQuery& query) {
    Columns column(query);
    SeatRow seat;
    seat.playerId = column.Text();
    seat.seat = column.Int();
    seat.remainingMs = column.Long();
    seat.expired = column.Flag();
    seat.withdrawn = column.Flag();
    seat.acked = column.Flag();
    return seat;
}

}  // namespace

// The pointer leads into `seats`, so adding a seat may invalidate it. Null means that the player
// has no seat in this game.
const SeatRow* ChallengeRow::SeatOf(const std::string& playerId) const {
    for (const auto& seat : seats) {
        if (seat.playerId == playerId) {
            return &seat;
        }
    }
    return nullptr;
}

// Qt keeps connections in a process-wide table by name, so a fresh name lets several stores exist
// side by side without replacing one another's connection.
Store::Store(const QString& path) : connectionName(QUuid::createUuid().toString()) {
    db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(path);
    // The steps are chained with &&, so the first failure skips the rest and leaves `open` false.
    // With a write-ahead log, synchronous=NORMAL does not sync on every commit, so a power cut may
    // lose the latest ones but leaves the database consistent. The busy timeout makes a statement
    // wait up to 5 seconds for another connection's lock.
    open = db.open();
    // The write-ahead log survives a killed process with every committed transaction.
    open = open && Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
           Exec("PRAGMA busy_timeout=5000");
    // These run at every start and do nothing where the table or index exists. A column added to a
    // CREATE TABLE text therefore never reaches an existing database; that takes a step in
    // Upgrade.
    for (const char* statement : kSchema) {
        open = open && Exec(statement);
    }
    // Comes after the schema because it alters players and fills identities, which must both exist
    // by then.
    open = open && Upgrade();
}

Store::~Store() {
    db.close();
    // The member must let go of the connection first: Qt expects no QSqlDatabase to be using it
    // when it is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

// Runs fixed statements and bypasses the transaction bookkeeping, so a caller inside a transaction
// must look at the result itself and not commit on false.
bool Store::Exec(const QString& sql) {
    QSqlQuery query(db);
    return query.exec(sql);
}

// True means that the statement ran, not that it matched a row: an UPDATE for an unknown id
// succeeds too. Within a transaction, one failure spoils the whole nest; outside, it affects that
// statement alone.
bool Store::Write(QSqlQuery& query) {
    // Inside a spoilt transaction nothing more is written: it will roll back anyway.
    if (transactionDepth > 0 && transactionSpoilt) {
        return false;
    }
    if (query.exec()) {
        return true;
    }
    qCWarning(LogStore) << "a change was not kept:" << query.lastError().text();
    transactionSpoilt = transactionSpoilt || transactionDepth > 0;
    return false;
}

void Store::EnterTransaction() {
    // SQLite has no nested BEGIN, so just the outermost level opens a transaction. If that fails,
    // the nest starts out spoilt and Write refuses, instead of letting changes commit one by one.
    if (transactionDepth++ == 0) {
        transactionSpoilt = !db.transaction();
    }
}

// Join shows the nesting: its own transaction is depth 1 and the one in SaveGame depth 2.
// SaveGame's commit goes from 2 to 1 and reports that nothing has failed so far; Join's goes from
// 1 to 0 and reaches the database. A level left without `keep` spoils the levels around it as
// well.
bool Store::LeaveTransaction(bool keep) {
    transactionSpoilt = transactionSpoilt || !keep;
    if (--transactionDepth > 0) {
        return !transactionSpoilt;
    }
    const bool kept = !transactionSpoilt && db.commit();
    // A commit that fails is rolled back too, so that no transaction stays open on the connection
    // for the next caller.
    if (!kept) {
        db.rollback();
        // Rows read inside the transaction may hold what was just undone.
        playerCache.clear();
    }
    // Cleared at the outermost level, so that one failure does not carry over into the next
    // transaction.
    transactionSpoilt = false;
    return kept;
}

Store::Transaction::Transaction(Store& owner) : store(owner) {
    store.EnterTransaction();
}

Store::Transaction::~Transaction() {
    // An early return thus undoes the work without any code at the return itself, and it spoils an
    // enclosing transaction.
    if (!ended) {
        store.LeaveTransaction(false);
    }
}

bool Store::Transaction::Commit() {
    // A second call must not lower the depth again, or it would end a level that belongs to
    // somebody else.
    if (ended) {
        return false;
    }
    ended = true;
    return store.LeaveTransaction(true);
}

// The rating count and avatar in `player` are not stored: those columns start at their defaults, 0
// and empty. A user name that exists already, ignoring ASCII case, breaks the UNIQUE rule and
// gives false.
bool Store::CreatePlayer(const PlayerRow& player) {
    QSqlQuery query = Bound(
        db,
        "INSERT INTO players (id, user_name, display_name, email, pw_salt, pw_hash, "
        "pw_iterations, elo, name_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Q(player.id), Q(player.userName), Q(player.displayName), Q(player.email), Q(player.password.salt),
         Q(player.password.hash), player.password.iterations, player.elo, Names::Key(Q(player.userName))});
    return Write(query);
}

// The column's NOCASE collation applies, which folds ASCII letters alone: "Anna" finds "anna", but
// an accented capital does not match its small letter.
std::optional<PlayerRow> Store::PlayerByName(const std::string& userName) {
    QSqlQuery query = Bound(db, QString(kPlayerColumns) + "WHERE user_name = ?", {Q(userName)});
    return FirstRow(query, ReadPlayer);
}

// Serves from the cache when it can. The cache has no expiry, so it stays true just as long as
// writers of these columns erase the entry by id.
std::optional<PlayerRow> Store::PlayerById(const std::string& id) {
    if (auto cached = playerCache.find(id); cached != playerCache.end()) {
        return cached->second;
    }
    QSqlQuery query = Bound(db, QString(kPlayerColumns) + "WHERE id = ?", {Q(id)});
    auto player = FirstRow(query, ReadPlayer);
    // Misses are not remembered, so a player created later under this id is found.
    if (player) {
        playerCache[id] = *player;
    }
    return player;
}

bool Store::SetRating(const std::string& id, int elo, int rankedGames) {
    // The entry is dropped instead of updated, so a failed write leaves nothing wrong behind and
    // the next read fetches the row as it stands.
    playerCache.erase(id);
    QSqlQuery query =
        Bound(db, "UPDATE players SET elo = ?, ranked_games = ? WHERE id = ?", {elo, rankedGames, Q(id)});
    return Write(query);
}

bool Store::AddSession(const std::string& digest, const std::string& playerId, std::int64_t nowMs) {
    // A digest that is stored already gets the new player and start time in place of the old ones.
    QSqlQuery query =
        Bound(db, "INSERT OR REPLACE INTO sessions (token_digest, player_id, created) VALUES (?, ?, ?)",
              {Q(digest), Q(playerId), static_cast<qlonglong>(nowMs)});
    return Write(query);
}

bool Store::DropSession(const std::string& digest) {
    QSqlQuery query = Bound(db, "DELETE FROM sessions WHERE token_digest = ?", {Q(digest)});
    return Write(query);
}

// Stores the game, its seats and its invitations together or not at all. The ratings_applied
// column is left to its default of 0, whatever `c` says.
bool Store::InsertChallenge(const ChallengeRow& c) {
    Transaction transaction(*this);
    QSqlQuery query(db);
    query.prepare(
        "INSERT INTO challenges (id, owner, state, access, player_count, bot_count, starting_seat, seed, "
        "player_time, "
        "ranked, linear_order, version, custom_meta, snapshot, cause_count, current_seat, turn_started, "
        "created, "
        "expires, scores, winners) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Bound by position: the list must keep the order of the columns named above, since SQLite
    // would accept most swapped values without complaint.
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
    bool ok = Write(query) && WriteSeats(c);
    // An invitee listed twice gives one row: the primary key rejects the second and OR IGNORE
    // turns that into a success, which would otherwise spoil the transaction.
    for (const auto& invitee : c.invited) {
        QSqlQuery invite = Bound(db, "INSERT OR IGNORE INTO invites (challenge_id, player_id) VALUES (?, ?)",
                                 {Q(c.id), Q(invitee)});
        ok = ok && Write(invite);
    }
    // When `ok` is false, Commit is never called and the destructor rolls everything back.
    return ok && transaction.Commit();
}

// Replaces both lists with what the tables hold, seats in seat order. It costs two queries per
// game, which the list methods pay for each row they return.
void Store::LoadSeats(ChallengeRow& challenge) {
    QSqlQuery seats = Bound(db,
                            "SELECT player_id, seat, remaining_ms, expired, withdrawn, acked FROM seats "
                            "WHERE challenge_id = ? ORDER BY seat",
                            {Q(challenge.id)});
    challenge.seats = AllRows(seats, ReadSeat);
    QSqlQuery invites = Bound(db, "SELECT player_id FROM invites WHERE challenge_id = ?", {Q(challenge.id)});
    challenge.invited = AllRows(invites, FirstText);
}

// The key is game and player, so a known player's row is overwritten and a new one added. Seats
// absent from the list are not deleted: taking one out of the vector does not remove it from the
// table.
bool Store::WriteSeats(const ChallengeRow& challenge) {
    for (const auto& seat : challenge.seats) {
        QSqlQuery query = Bound(
            db,
            "INSERT OR REPLACE INTO seats (challenge_id, player_id, seat, remaining_ms, expired, withdrawn, "
            "acked) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {Q(challenge.id), Q(seat.playerId), seat.seat, static_cast<qlonglong>(seat.remainingMs),
             seat.expired, seat.withdrawn, seat.acked});
        if (!Write(query)) {
            return false;
        }
    }
    return true;
}

std::optional<ChallengeRow> Store::Challenge(const std::string& id) {
    QSqlQuery query = Bound(db, QString(kChallengeColumns) + "WHERE c.id = ?", {Q(id)});
    auto row = FirstRow(query, ReadChallenge);
    if (row) {
        LoadSeats(*row);
    }
    return row;
}

// `after` is filled for Joined and AlreadyIn and left alone otherwise. Missing covers an unknown
// game as well as a save or commit that failed.
Store::JoinResult Store::Join(const std::string& id, const std::string& playerId, std::int64_t nowMs,
                              ChallengeRow& after) {
    // One transaction: two players racing for the last seat cannot both get it.
    Transaction transaction(*this);
    auto row = Challenge(id);
    if (!row) {
        return JoinResult::Missing;
    }
    // Asked before the test for room, so that a player who repeats a join to a full or running
    // game hears AlreadyIn and not Full.
    if (row->SeatOf(playerId) != nullptr) {
        after = *row;
        // Nothing was written, but leaving without a commit would count as a failure and spoil an
        // enclosing transaction.
        return transaction.Commit() ? JoinResult::AlreadyIn : JoinResult::Missing;
    }
    if (row->state != "ISSUED" || static_cast<int>(row->seats.size()) >= row->HumanCount()) {
        return JoinResult::Full;
    }
    SeatRow seat;
    seat.playerId = playerId;
    // Seats are numbered from 0 in order of joining: with two taken, the newcomer gets seat 2.
    seat.seat = static_cast<int>(row->seats.size());
    // Seconds become milliseconds, so 300 gives 300000. The cast comes before the product, which
    // in a 32-bit int would overflow above 2147483 seconds.
    seat.remainingMs = static_cast<std::int64_t>(row->playerTimeSec) * 1000;
    row->seats.push_back(seat);
    // The player who fills the last human seat starts the game, and the first turn's clock runs
    // from this moment.
    if (static_cast<int>(row->seats.size()) == row->HumanCount()) {
        row->state = "RUNNING";
        row->turnStartedMs = nowMs;
    }
    if (!SaveGame(*row) || !transaction.Commit()) {
        return JoinResult::Missing;
    }
    after = *row;
    return JoinResult::Joined;
}

// Writes the columns that change during play, and the seats. Owner, access, seed, time limit and
// the other settings stay as InsertChallenge stored them, so changing them in `c` has no effect
// here; nor are invitations written.
bool Store::SaveGame(const ChallengeRow& c) {
    Transaction transaction(*this);
    QSqlQuery query = Bound(
        db,
        "UPDATE challenges SET state = ?, snapshot = ?, cause_count = ?, current_seat = ?, turn_started = ?, "
        "scores = ?, winners = ?, ratings_applied = ? WHERE id = ?",
        {Q(c.state), Q(c.snapshot), c.causeCount, c.currentSeat, static_cast<qlonglong>(c.turnStartedMs),
         Q(c.scores), Q(c.winners), c.ratingsApplied, Q(c.id)});
    return Write(query) && WriteSeats(c) && transaction.Commit();
}

// Groups the games by state in the order asked for, each group oldest first, and caps each group
// separately.
std::vector<ChallengeRow> Store::ChallengesOf(const std::string& playerId,
                                              const std::vector<std::string>& states, int perState) {
    std::vector<ChallengeRow> rows;
    std::set<std::string> asked;
    for (const auto& state : states) {
        // A state named twice is listed once: the work follows what is asked, not how often.
        if (!asked.insert(state).second) {
            continue;
        }
        // RECEIVED is not looked up in the state column. It stands for an ISSUED game to which the
        // player is invited but in which he has no seat yet, so a game leaves this list once he
        // joins.
        QSqlQuery query =
            state == "RECEIVED"
                ? Bound(db,
                        QString(kChallengeColumns) +
                            "JOIN invites i ON i.challenge_id = c.id WHERE i.player_id = ? AND c.state = "
                            "'ISSUED' AND NOT EXISTS (SELECT 1 FROM seats s WHERE s.challenge_id = c.id AND "
                            "s.player_id = ?) ORDER BY c.created DESC LIMIT ?",
                        {Q(playerId), Q(playerId), perState})
                : Bound(db,
                        QString(kChallengeColumns) +
                            "JOIN seats s ON s.challenge_id = c.id WHERE s.player_id = ? AND c.state = ? "
                            "ORDER BY c.created DESC LIMIT ?",
                        {Q(playerId), Q(state), perState});
        auto found = AllRows(query, ReadChallenge);
        // The query sorts newest first so that LIMIT keeps the newest games, and the reverse walk
        // restores the order of time. With a cap of 2 and games created at 10, 20 and 30, it finds
        // 30 and 20 and appends 20, then 30.
        std::move(found.rbegin(), found.rend(), std::back_inserter(rows));
    }
    for (auto& row : rows) {
        LoadSeats(row);
    }
    return rows;
}

// Lists public waiting games, oldest first. With `perOwner` 3, an owner of five such games shows
// his three oldest. The numbering comes before the player's own games are left out, so a game he
// already sits in still uses up one of its owner's places.
std::vector<ChallengeRow> Store::OpenChallenges(const std::string& exceptPlayer, int limit, int perOwner) {
    // Numbered within each owner's games, so that the list takes only the first few of each.
    QSqlQuery query =
        Bound(db,
              QString(kChallengeColumns) +
                  "JOIN (SELECT id, ROW_NUMBER() OVER (PARTITION BY owner ORDER BY created) AS n "
                  "FROM challenges WHERE state = 'ISSUED' AND access = 'PUBLIC') o ON o.id = c.id "
                  "WHERE o.n <= ? AND NOT EXISTS (SELECT 1 "
                  "FROM seats s WHERE s.challenge_id = c.id AND s.player_id = ?) ORDER BY "
                  "c.created LIMIT ?",
              {perOwner, Q(exceptPlayer), limit});
    auto rows = AllRows(query, ReadChallenge);
    for (auto& row : rows) {
        LoadSeats(row);
    }
    return rows;
}

// Zero means no waiting games or a count that could not be read; the two are not told apart.
int Store::WaitingGamesOf(const std::string& owner) {
    QSqlQuery query =
        Bound(db, "SELECT COUNT(*) FROM challenges WHERE owner = ? AND state = 'ISSUED'", {Q(owner)});
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Counts rows of whatever status and whoever their owner is. A pair has a single row, so no friend
// counts twice.
int Store::FriendshipCount(const std::string& playerId) {
    QSqlQuery query =
        Bound(db, "SELECT COUNT(*) FROM friendships WHERE low = ? OR high = ?", {Q(playerId), Q(playerId)});
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Finds running games whose current seat has used up its time. A turn started at 1000000 with
// 60000 left is reported from 1060000 on. Seats already expired or withdrawn are passed over, and
// a current seat without a row in seats is never reported.
std::vector<std::string> Store::OutOfTime(std::int64_t nowMs) {
    QSqlQuery query = Bound(
        db,
        "SELECT c.id FROM challenges c JOIN seats s ON s.challenge_id = c.id AND s.seat = c.current_seat "
        "WHERE c.state = 'RUNNING' AND s.expired = 0 AND s.withdrawn = 0 AND c.turn_started + s.remaining_ms "
        "<= ?",
        {static_cast<qlonglong>(nowMs)});
    return AllRows(query, FirstText);
}

// The moment of expiry itself counts as lapsed. A game is returned on every call until its state
// is no longer ISSUED.
std::vector<std::string> Store::Lapsed(std::int64_t nowMs) {
    QSqlQuery query = Bound(db, "SELECT id FROM challenges WHERE state = 'ISSUED' AND expires <= ?",
                            {static_cast<qlonglong>(nowMs)});
    return AllRows(query, FirstText);
}

// Equal ratings are ordered by user name, which is unique, so the order is total and neighbouring
// pages neither repeat nor skip a player while the table stands still.
std::vector<Store::RankedEntry> Store::LeaderboardPage(int offset, int count, int minGames) {
    QSqlQuery query =
        Bound(db,
              "SELECT id, user_name, elo FROM players WHERE ranked_games >= ? ORDER BY elo DESC, "
              "user_name LIMIT ? OFFSET ?",
              {minGames, count, offset});
    // Ranks follow from the position: an offset of 20 makes the first row rank 21. Players with
    // equal ratings therefore still get different ranks.
    int rank = offset;
    return AllRows(query, [&rank](const QSqlQuery& row) {
        Columns column(row);
        RankedEntry entry;
        entry.id = column.Text();
        entry.userName = column.Text();
        entry.rank = ++rank;
        entry.elo = column.Int();
        return entry;
    });
}

// Uses the same filter as LeaderboardPage, so the total fits the pages when both get the same
// `minGames`.
int Store::LeaderboardSize(int minGames) {
    QSqlQuery query = Bound(db, "SELECT COUNT(*) FROM players WHERE ranked_games >= ?", {minGames});
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Ranks start at 1; 0 stands for an unknown player, one with too few ranked games, or a failed
// read. With three players rated higher and one equal whose name sorts earlier, the count is 4 and
// the rank 5.
int Store::RankOf(const std::string& playerId, int minGames) {
    const auto player = PlayerById(playerId);
    if (!player || player->rankedGames < minGames) {
        return 0;
    }
    // The same order as the pages: better Elo first, then the name.
    QSqlQuery query = Bound(
        db,
        "SELECT COUNT(*) FROM players WHERE ranked_games >= ? AND (elo > ? OR (elo = ? AND user_name < ?))",
        {minGames, player->elo, player->elo, Q(player->userName)});
    return query.exec() && query.next() ? query.value(0).toInt() + 1 : 0;
}

// Ignores ASCII case. The test for an empty address keeps a blank request from finding an erased
// account, whose address is blank as well.
std::optional<PlayerRow> Store::PlayerByEmail(const std::string& email) {
    QSqlQuery query =
        Bound(db, QString(kPlayerColumns) + "WHERE email = ? COLLATE NOCASE AND email <> ''", {Q(email)});
    return FirstRow(query, ReadPlayer);
}

// Salt, hash and iteration count change in one statement, because a hash can be checked only with
// the salt and count it was made with. Sessions go on; ending them takes DropSessionsOf or
// DropOtherSessions.
bool Store::SetPassword(const std::string& id, const Secrets::PasswordHash& hash) {
    playerCache.erase(id);
    QSqlQuery query = Bound(db, "UPDATE players SET pw_salt = ?, pw_hash = ?, pw_iterations = ? WHERE id = ?",
                            {Q(hash.salt), Q(hash.hash), hash.iterations, Q(id)});
    return Write(query);
}

// The name key must change together with the name, since NameTaken searches by key and would
// otherwise go on guarding the old name.
bool Store::SetDetails(const std::string& id, const std::string& userName, const std::string& displayName) {
    playerCache.erase(id);
    QSqlQuery query =
        Bound(db, "UPDATE players SET user_name = ?, display_name = ?, name_key = ? WHERE id = ?",
              {Q(userName), Q(displayName), Names::Key(Q(userName)), Q(id)});
    // An unknown id gives false here, because no row was changed. That alone does not spoil an
    // enclosing transaction, so the caller has to act on the result.
    return Write(query) && query.numRowsAffected() == 1;
}

bool Store::SetAvatar(const std::string& id, const std::string& avatarCode) {
    playerCache.erase(id);
    QSqlQuery query = Bound(db, "UPDATE players SET avatar = ? WHERE id = ?", {Q(avatarCode), Q(id)});
    return Write(query);
}

// Blanks the account but keeps its row and rating, so seats that name this id still lead
// somewhere. The empty display name marks it as erased, and NameTaken, FindPlayers and
// PlayerByIdentity skip such rows. The new user name contains the id, which keeps it unique and
// frees the old one. Friendships and identities are not touched; DropIdentitiesOf removes the
// latter.
bool Store::ErasePlayer(const std::string& id) {
    playerCache.erase(id);
    Transaction transaction(*this);
    QSqlQuery query =
        Bound(db,
              "UPDATE players SET user_name = ?, display_name = '', email = '', pw_salt = '', pw_hash = '', "
              "pw_iterations = 0, avatar = '' WHERE id = ?",
              {Q("deleted-" + id), Q(id)});
    bool ok = Write(query);
    // Seats are marked and not deleted, so the other players' games keep their seating, and
    // OutOfTime passes over a withdrawn seat.
    for (const char* statement :
         {"DELETE FROM sessions WHERE player_id = ?", "DELETE FROM recoveries WHERE player_id = ?",
          "DELETE FROM invites WHERE player_id = ?", "UPDATE seats SET withdrawn = 1 WHERE player_id = ?"}) {
        QSqlQuery erase = Bound(db, statement, {Q(id)});
        ok = ok && Write(erase);
    }
    return ok && transaction.Commit();
}

bool Store::AddRecovery(const std::string& digest, const std::string& playerId, std::int64_t expiresMs) {
    QSqlQuery query =
        Bound(db, "INSERT OR REPLACE INTO recoveries (token_digest, player_id, expires) VALUES (?, ?, ?)",
              {Q(digest), Q(playerId), static_cast<qlonglong>(expiresMs)});
    return Write(query);
}

// Gives the player a code belongs to and strikes the code out, whether it is still valid or not. A
// code is expired from its `expires` time on: one set to 5000 works at 4999 and not at 5000.
std::optional<std::string> Store::TakeRecovery(const std::string& digest, std::int64_t nowMs) {
    QSqlQuery query =
        Bound(db, "SELECT player_id, expires FROM recoveries WHERE token_digest = ?", {Q(digest)});
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    const std::string player = S(query.value(0));
    const bool valid = query.value(1).toLongLong() > nowMs;
    QSqlQuery erase = Bound(db, "DELETE FROM recoveries WHERE token_digest = ?", {Q(digest)});
    // A code that could not be struck out is not taken: it must not work twice.
    if (!Write(erase)) {
        return std::nullopt;
    }
    return valid ? std::optional<std::string>(player) : std::nullopt;
}

bool Store::DropSessionsOf(const std::string& playerId) {
    QSqlQuery query = Bound(db, "DELETE FROM sessions WHERE player_id = ?", {Q(playerId)});
    return Write(query);
}

// A pair is stored once, with the smaller id as `low`, so asking for (a, b) or (b, a) finds the
// same row. The order is that of strings: "p12" comes before "p7". `other` is always the second
// argument.
std::optional<Store::Friendship> Store::FriendshipOf(const std::string& a, const std::string& b) {
    QSqlQuery query = Bound(db, "SELECT owner, status FROM friendships WHERE low = ? AND high = ?",
                            {Q(std::min(a, b)), Q(std::max(a, b))});
    return FirstRow(query, [&b](const QSqlQuery& row) {
        Columns column(row);
        Friendship friendship;
        friendship.other = b;
        friendship.owner = column.Text();
        friendship.status = column.Text();
        return friendship;
    });
}

// The player may stand on either side of the pair, so both columns are searched.
std::vector<Store::Friendship> Store::FriendshipsOf(const std::string& playerId) {
    QSqlQuery query = Bound(db, "SELECT low, high, owner, status FROM friendships WHERE low = ? OR high = ?",
                            {Q(playerId), Q(playerId)});
    return AllRows(query, [&playerId](const QSqlQuery& row) {
        Columns column(row);
        const std::string low = column.Text();
        const std::string high = column.Text();
        Friendship friendship;
        // Whichever side is not the player is the friend.
        friendship.other = low == playerId ? high : low;
        friendship.owner = column.Text();
        friendship.status = column.Text();
        return friendship;
    });
}

// Overwrites the pair's row if there is one, owner and status included. The owner has a column of
// its own because the sorted pair does not tell which of the two it is.
bool Store::SetFriendship(const std::string& a, const std::string& b, const std::string& owner,
                          const std::string& status) {
    QSqlQuery query =
        Bound(db, "INSERT OR REPLACE INTO friendships (low, high, owner, status) VALUES (?, ?, ?, ?)",
              {Q(std::min(a, b)), Q(std::max(a, b)), Q(owner), Q(status)});
    return Write(query);
}

// Takes the ids in either order. Dropping a friendship that does not exist also returns true.
bool Store::DropFriendship(const std::string& a, const std::string& b) {
    QSqlQuery query = Bound(db, "DELETE FROM friendships WHERE low = ? AND high = ?",
                            {Q(std::min(a, b)), Q(std::max(a, b))});
    return Write(query);
}

std::vector<PlayerRow> Store::FindPlayers(const std::string& prefix, const std::string& exceptId, int limit) {
    // Backslashes are doubled first; done last, that would double the ones just added before % and
    // _. So "a_b" becomes "a\_b", and the added % then matches whatever follows. An empty prefix
    // matches all names, up to the limit. LIKE ignores ASCII case.
    QString pattern = Q(prefix);
    // The name is matched literally: the wildcards of LIKE are escaped.
    pattern.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
    QSqlQuery query =
        Bound(db,
              QString(kPlayerColumns) +
                  "WHERE user_name LIKE ? ESCAPE '\\' AND id <> ? AND display_name <> '' ORDER BY "
                  "user_name LIMIT ?",
              {pattern + "%", Q(exceptId), limit});
    return AllRows(query, ReadPlayer);
}

// Brings a database of an earlier shape up to date. It runs at every opening, so each step must be
// harmless when repeated: the column is added only when absent, and the rest skips what is already
// there.
bool Store::Upgrade() {
    QSqlQuery columns(db);
    if (!columns.exec("PRAGMA table_info(players)")) {
        return false;
    }
    bool keyed = false;
    while (columns.next()) {
        // In the rows of table_info, column 1 holds the column's name.
        keyed = keyed || columns.value(1).toString() == "name_key";
    }
    // The empty default marks the rows that still need a key, which the next query looks for.
    // SQLite also demands a default other than NULL when it adds a NOT NULL column.
    if (!keyed && !Exec("ALTER TABLE players ADD COLUMN name_key TEXT NOT NULL DEFAULT ''")) {
        return false;
    }
    // Keys need Unicode tables that SQLite lacks, so they are made here, once per old row.
    QSqlQuery unkeyed(db);
    if (!unkeyed.exec("SELECT id, user_name FROM players WHERE name_key = ''")) {
        return false;
    }
    // Rows are gathered before the first update, so that the table does not change under a SELECT
    // still walking it.
    std::vector<std::pair<QString, QString>> rows;
    while (unkeyed.next()) {
        rows.emplace_back(unkeyed.value(0).toString(), Names::Key(unkeyed.value(1).toString()));
    }
    // Either all keys are stored or none, and many rows cost one commit instead of one each.
    Transaction transaction(*this);
    bool ok = true;
    for (const auto& [id, key] : rows) {
        QSqlQuery update = Bound(db, "UPDATE players SET name_key = ? WHERE id = ?", {key, id});
        ok = ok && Write(update);
    }
    // Accounts that the test provider made before identities had a table: named for the
    // identity, without a password. A password account of such a name is nobody's identity.
    ok = ok && Exec(
                   "INSERT OR IGNORE INTO identities (provider, external_id, player_id) SELECT 'local-test', "
                   "user_name, id FROM players WHERE user_name LIKE 'test:%' AND pw_hash = '' AND "
                   "display_name <> ''");
    // Cannot stand in kSchema, which runs before name_key has been added to the table.
    ok = ok && Exec("CREATE INDEX IF NOT EXISTS players_by_name_key ON players (name_key)");
    return ok && transaction.Commit();
}

// Expects a key made by Names::Key, as the column holds those. The index on it is not unique, so
// this question has to be asked before a name is written. `exceptId` lets a player change his
// details without running into his own name, and erased accounts hold no name back.
bool Store::NameTaken(const QString& key, const std::string& exceptId) {
    QSqlQuery query =
        Bound(db, "SELECT 1 FROM players WHERE name_key = ? AND id <> ? AND display_name <> '' LIMIT 1",
              {key, Q(exceptId)});
    // A failed read counts as taken: better a refused name than two accounts that look alike.
    return !query.exec() || query.next();
}

// An identity whose account was erased finds nobody, so its holder can get a new account through
// CreateProviderPlayer.
std::optional<PlayerRow> Store::PlayerByIdentity(const std::string& provider, const std::string& externalId) {
    QSqlQuery query = Bound(db,
                            QString(kPlayerColumns) +
                                "WHERE id = (SELECT player_id FROM identities WHERE provider = ? AND "
                                "external_id = ?) AND display_name <> ''",
                            {Q(provider), Q(externalId)});
    return FirstRow(query, ReadPlayer);
}

// Creates the account and its link together. If the user name is taken, CreatePlayer fails and the
// rollback leaves an earlier link as it was.
bool Store::CreateProviderPlayer(const PlayerRow& player, const std::string& provider,
                                 const std::string& externalId) {
    Transaction transaction(*this);
    // An identity left by an erased account is replaced.
    QSqlQuery link = Bound(db,
                           "INSERT OR REPLACE INTO identities (provider, external_id, player_id) VALUES "
                           "(?, ?, ?)",
                           {Q(provider), Q(externalId), Q(player.id)});
    // `link` was merely bound above and runs here, after the player's row exists.
    return CreatePlayer(player) && Write(link) && transaction.Commit();
}

// Removes the links to all providers at once, after which PlayerByIdentity no longer leads to this
// player.
bool Store::DropIdentitiesOf(const std::string& playerId) {
    QSqlQuery query = Bound(db, "DELETE FROM identities WHERE player_id = ?", {Q(playerId)});
    return Write(query);
}

// A session's age counts from its creation, and using it does not prolong it. With a lifetime of
// 1000, one created at 5000 is live at 5999 and gone at 6000.
std::optional<Store::Session> Store::LiveSession(const std::string& digest, std::int64_t nowMs,
                                                 std::int64_t lifetimeMs) {
    QSqlQuery query =
        Bound(db, "SELECT player_id, created FROM sessions WHERE token_digest = ? AND created > ?",
              {Q(digest), static_cast<qlonglong>(nowMs - lifetimeMs)});
    return FirstRow(query, [](const QSqlQuery& row) {
        Columns column(row);
        Session session;
        session.playerId = column.Text();
        session.createdMs = column.Long();
        return session;
    });
}

// `keep` is the digest of the one session to spare. If it matches none of the player's sessions,
// all of them end.
bool Store::DropOtherSessions(const std::string& playerId, const std::string& keep) {
    QSqlQuery query =
        Bound(db, "DELETE FROM sessions WHERE player_id = ? AND token_digest <> ?", {Q(playerId), Q(keep)});
    return Write(query);
}

// The bound is inclusive, the exact counterpart of the test in LiveSession: given the present time
// minus the lifetime, it deletes just the sessions that LiveSession would no longer return.
bool Store::DropSessionsBefore(std::int64_t createdMs) {
    QSqlQuery query =
        Bound(db, "DELETE FROM sessions WHERE created <= ?", {static_cast<qlonglong>(createdMs)});
    return Write(query);
}

}  // namespace Tav::Server
