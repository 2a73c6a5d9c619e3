#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/Secrets.h"

namespace Tav::Server {

struct PlayerRow {
    std::string id;
    std::string userName;
    std::string displayName;
    std::string email;
    Secrets::PasswordHash password;
    int elo = 0;
    int rankedGames = 0;
    std::string avatarCode;
};

struct SeatRow {
    std::string playerId;
    int seat = 0;
    std::int64_t remainingMs = 0;
    bool expired = false;
    bool withdrawn = false;
    bool acked = false;
};

struct ChallengeRow {
    std::string id;
    std::string owner;
    std::string state;
    std::string access;
    int playerCount = 2;
    int botCount = 0;
    int startingSeat = 0;
    int seed = 0;
    int playerTimeSec = 0;
    bool ranked = false;
    bool linear = true;
    std::string version;
    std::string customMeta;  // JSON text
    std::string snapshot;
    int causeCount = 0;
    int currentSeat = 0;
    std::int64_t turnStartedMs = 0;
    std::int64_t createdMs = 0;
    std::int64_t expiresMs = 0;
    std::string scores;   // JSON list
    std::string winners;  // JSON list
    bool ratingsApplied = false;
    std::vector<SeatRow> seats;  // humans, by seat
    std::vector<std::string> invited;

    [[nodiscard]] int HumanCount() const { return playerCount - botCount; }
    [[nodiscard]] const SeatRow* SeatOf(const std::string& playerId) const;
};

// The server's one SQLite database. Every statement binds its values; every change that
// an answer reports is committed before the answer leaves: each writer says whether its change
// was kept, and changes that belong together run under one `Transaction`.
class Store {
  public:
    // A transaction for the guard's lifetime: rolled back unless `Commit` succeeds. Guards nest;
    // an inner one joins the outer transaction, and any failed write inside, or an inner guard
    // that ends without committing, makes the outermost one roll back.
    class Transaction {
      public:
        explicit Transaction(Store& owner);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // True when every write inside was kept; for the outermost guard, also committed.
        [[nodiscard]] bool Commit();

      private:
        Store& store;
        bool ended = false;
    };

    explicit Store(const QString& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    [[nodiscard]] bool IsOpen() const { return open; }

    // Accounts.
    bool CreatePlayer(const PlayerRow& player);
    std::optional<PlayerRow> PlayerByName(const std::string& userName);
    std::optional<PlayerRow> PlayerById(const std::string& id);
    bool SetRating(const std::string& id, int elo, int rankedGames);

    std::optional<PlayerRow> PlayerByEmail(const std::string& email);
    bool SetPassword(const std::string& id, const Secrets::PasswordHash& hash);
    // False when the change was not kept; callers check the name rule and `NameTaken` first.
    bool SetDetails(const std::string& id, const std::string& userName, const std::string& displayName);
    bool SetAvatar(const std::string& id, const std::string& avatarCode);
    // Keeps the row for the games it played in, with nothing personal left in it.
    bool ErasePlayer(const std::string& id);

    // Recovery tokens, by digest only; each is taken once.
    bool AddRecovery(const std::string& digest, const std::string& playerId, std::int64_t expiresMs);
    std::optional<std::string> TakeRecovery(const std::string& digest, std::int64_t nowMs);

    // Sessions, by token digest only.
    bool AddSession(const std::string& digest, const std::string& playerId, std::int64_t nowMs);
    bool DropSession(const std::string& digest);
    bool DropSessionsOf(const std::string& playerId);

    // The Elo leaderboard: players with enough ranked games, best first, 1-based ranks.
    struct RankedEntry {
        std::string id;
        std::string userName;
        int rank = 0;
        int elo = 0;
    };
    std::vector<RankedEntry> LeaderboardPage(int offset, int count, int minGames);
    int LeaderboardSize(int minGames);
    // The player's rank, or 0 when unranked.
    int RankOf(const std::string& playerId, int minGames);

    // Friendships, one row per pair: who asked, and whether the other said yes.
    struct Friendship {
        std::string other;
        std::string owner;
        std::string status;
    };
    std::optional<Friendship> FriendshipOf(const std::string& a, const std::string& b);
    std::vector<Friendship> FriendshipsOf(const std::string& playerId);
    bool SetFriendship(const std::string& a, const std::string& b, const std::string& owner,
                       const std::string& status);
    bool DropFriendship(const std::string& a, const std::string& b);
    // Players whose user name starts with `prefix`, any case.
    std::vector<PlayerRow> FindPlayers(const std::string& prefix, const std::string& exceptId, int limit);

    // Challenges.
    bool InsertChallenge(const ChallengeRow& challenge);
    std::optional<ChallengeRow> Challenge(const std::string& id);
    // Adds the player to a challenge that still has a free seat, atomically; fills `after`.
    enum class JoinResult { Joined, AlreadyIn, Full, Missing };
    JoinResult Join(const std::string& id, const std::string& playerId, std::int64_t nowMs,
                    ChallengeRow& after);
    // Writes the challenge's game columns and its seats in one transaction.
    bool SaveGame(const ChallengeRow& challenge);
    // The player's games of each state, each state once, at most `perState` of the newest of
    // each (all when negative), oldest first within a state.
    std::vector<ChallengeRow> ChallengesOf(const std::string& playerId,
                                           const std::vector<std::string>& states, int perState = -1);
    // Open public games, oldest first, at most `perOwner` of any one owner.
    std::vector<ChallengeRow> OpenChallenges(const std::string& exceptPlayer, int limit, int perOwner);
    // Waiting games that the player created.
    int WaitingGamesOf(const std::string& owner);
    int FriendshipCount(const std::string& playerId);
    // Running games whose seat to move has used up its time, and waiting games past their date.
    std::vector<std::string> OutOfTime(std::int64_t nowMs);
    std::vector<std::string> Lapsed(std::int64_t nowMs);

    // Whether a live account other than `exceptId` has a name that looks like one with this
    // key (Names::Key); erased accounts hold no name.
    bool NameTaken(const QString& key, const std::string& exceptId);
    // Accounts that a sign-in provider vouches for, by the provider's own id for the person,
    // kept apart from user names so that no name can stand for a provider's identity.
    std::optional<PlayerRow> PlayerByIdentity(const std::string& provider, const std::string& externalId);
    bool CreateProviderPlayer(const PlayerRow& player, const std::string& provider,
                              const std::string& externalId);
    bool DropIdentitiesOf(const std::string& playerId);
    // The session's player while it is younger than `lifetimeMs`; older ones are gone.
    struct Session {
        std::string playerId;
        std::int64_t createdMs = 0;
    };
    std::optional<Session> LiveSession(const std::string& digest, std::int64_t nowMs,
                                       std::int64_t lifetimeMs);
    // Ends every session of the player but the one with digest `keep`.
    bool DropOtherSessions(const std::string& playerId, const std::string& keep);
    bool DropSessionsBefore(std::int64_t createdMs);

  private:
    // Fills in what databases written before names had keys and providers had a table lack.
    bool Upgrade();
    bool Exec(const QString& sql);
    // Runs a change; false, and the open transaction spoilt, when it fails.
    bool Write(QSqlQuery& query);
    void EnterTransaction();
    bool LeaveTransaction(bool keep);
    void LoadSeats(ChallengeRow& challenge);
    bool WriteSeats(const ChallengeRow& challenge);

    // Player rows read on every turn's news; a change drops the row from here.
    std::map<std::string, PlayerRow> playerCache;
    QString connectionName;
    QSqlDatabase db;
    bool open = false;
    int transactionDepth = 0;
    bool transactionSpoilt = false;
};

}  // namespace Tav::Server
