// A database that refuses a write, under the real server: the answer is an error, never a
// success, and a change made of several writes is kept whole or not at all.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Makes one kind of write to one table fail, as a full or failing disk would, until it goes.
class BrokenWrites {
  public:
    BrokenWrites(const QString& path, const QString& table, const QString& write)
        : name("broken_" + table + "_" + write) {
        auto db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QString("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'disk "
                                       "failed'); END")
                                   .arg(name, write, table)))
            << query.lastError().text().toStdString();
    }
    ~BrokenWrites() {
        {
            auto db = QSqlDatabase::database(name);
            QSqlQuery query(db);
            query.exec("DROP TRIGGER " + name);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    BrokenWrites(const BrokenWrites&) = delete;
    BrokenWrites& operator=(const BrokenWrites&) = delete;

  private:
    QString name;
};

class StoreFailureTest : public ServerFixture {
  protected:
    void SetUp() override {
        options.outboxPath = folder.filePath("outbox");
        ServerFixture::SetUp();
    }

    [[nodiscard]] std::unique_ptr<BrokenWrites> Break(const QString& table, const QString& write) const {
        return std::make_unique<BrokenWrites>(options.databasePath, table, write);
    }

    static QString ErrorCode(const QJsonObject& answer) {
        return answer.value(Wire::Error).toObject().value(Wire::ErrorCode).toString();
    }

    QJsonObject Login(const QString& name, const QString& password) {
        WireClient client(server->Port());
        return client.Request(
            {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, name}, {Wire::Password, password}});
    }

    bool Resumes(const std::string& token) {
        WireClient client(server->Port());
        return client
            .Request({{Wire::Operation, Wire::OpResume}, {Wire::AuthToken, QString::fromStdString(token)}})
            .contains(Wire::Data);
    }

    [[nodiscard]] int Mails() const {
        return static_cast<int>(QDir(options.outboxPath).entryList(QDir::Files).size());
    }

    QString MailedToken() {
        QDir outbox(options.outboxPath);
        const auto mails = outbox.entryList(QDir::Files, QDir::Name);
        QFile mail(outbox.filePath(mails.back()));
        EXPECT_TRUE(mail.open(QIODevice::ReadOnly));
        return QRegularExpression("([0-9a-f]{64})").match(QString::fromUtf8(mail.readAll())).captured(1);
    }
};

}  // namespace

// Each of these used to answer success whatever the database did.
TEST_F(StoreFailureTest, AWriteTheDatabaseRefusesIsAnsweredAsAnErrorAndChangesNothing) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    ASSERT_TRUE(bruno
                    ->Request({{Wire::Operation, Wire::OpFriendRequest},
                               {Wire::FriendPlayerId, QString::fromStdString(alice->playerId)}})
                    .contains(Wire::Data));
    ASSERT_TRUE(alice
                    ->Request({{Wire::Operation, Wire::OpAcceptFriend},
                               {Wire::UserId, QString::fromStdString(bruno->playerId)}})
                    .contains(Wire::Data));
    auto carla = Player("carla");
    const struct {
        const char* name;
        QString table;
        QString write;
        WireClient* client;
        QJsonObject request;
    } cases[] = {
        {"change_password",
         "players",
         "UPDATE",
         alice.get(),
         {{Wire::Operation, Wire::OpChangePassword},
          {Wire::OldPassword, "secret-alice"},
          {Wire::NewPassword, "never-set"}}},
        {"update_player_info",
         "players",
         "UPDATE",
         alice.get(),
         {{Wire::Operation, Wire::OpUpdatePlayerInfo}, {Wire::AvatarCode, "7"}}},
        {"login",
         "sessions",
         "INSERT",
         carla.get(),
         {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, "carla"}, {Wire::Password, "secret-carla"}}},
        {"logout", "sessions", "DELETE", alice.get(), {{Wire::Operation, Wire::OpLogout}}},
        // A failed write is not a taken name.
        {"register",
         "players",
         "INSERT",
         carla.get(),
         {{Wire::Operation, Wire::OpRegister},
          {Wire::UserName, "dora"},
          {Wire::Password, "secret-dora"},
          {Wire::Email, "dora@example.org"}}},
        {"change_details",
         "players",
         "UPDATE",
         alice.get(),
         {{Wire::Operation, Wire::OpChangeDetails}, {Wire::UserName, "alicia"}}},
        {"friendRequest",
         "friendships",
         "INSERT",
         carla.get(),
         {{Wire::Operation, Wire::OpFriendRequest},
          {Wire::FriendPlayerId, QString::fromStdString(alice->playerId)}}},
        {"removeFriend",
         "friendships",
         "DELETE",
         alice.get(),
         {{Wire::Operation, Wire::OpRemoveFriend}, {Wire::UserId, QString::fromStdString(bruno->playerId)}}},
        {"deleteAccount", "seats", "UPDATE", alice.get(), {{Wire::Operation, Wire::OpDeleteAccount}}},
    };
    // A running game, so that deleting the account has a seat to withdraw as its last write.
    const std::string game = Create(*alice, 2, 0, false, 71);
    ASSERT_TRUE(Join(*bruno, game));
    for (const auto& c : cases) {
        const auto broken = Break(c.table, c.write);
        EXPECT_EQ(ErrorCode(c.client->Request(c.request)), "SAVE_ERROR") << c.name;
    }
    // Nothing of it was kept: the old password, name and avatar, the session, the friendship,
    // the account and its seat are as they were, and the refused sign-up left its name free.
    const auto signedIn = Login("alice", "secret-alice").value(Wire::Data).toObject();
    EXPECT_FALSE(signedIn.isEmpty());
    EXPECT_EQ(signedIn.value(Wire::UserName).toString(), "alice");
    EXPECT_EQ(signedIn.value(Wire::AvatarCode).toString(), "");
    EXPECT_TRUE(Resumes(alice->token));
    EXPECT_TRUE(WireClient(server->Port()).RegisterAndLogin("dora", "secret-dora"));
    const auto friends = bruno->Request({{Wire::Operation, Wire::OpGetFriends}});
    EXPECT_TRUE(friends.value(Wire::Data)
                    .toObject()
                    .value(Wire::FriendsList)
                    .toObject()
                    .contains(QString::fromStdString(alice->playerId)));
    EXPECT_EQ(friends.value(Wire::Data).toObject().value(Wire::FriendsList).toObject().size(), 1);
    const auto record = Fetch(*bruno, game).value(Wire::Data).toObject().value(Wire::Challenge).toObject();
    EXPECT_TRUE(GameDataOf(record).value(Wire::WithdrawnPlayers).toArray().isEmpty());
}

// Recovery answers before it looks the address up; a code the database refuses must not make
// a known address answer otherwise than an unknown one. It is not mailed, since it could not work.
TEST_F(StoreFailureTest, ARecoveryCodeTheDatabaseRefusesLeavesTheAnswerAsForAnyAddress) {
    auto alice = Player("alice");
    const auto broken = Break("recoveries", "INSERT");
    WireClient asker(server->Port());
    const auto known =
        asker.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "alice@example.org"}});
    const auto unknown =
        asker.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "nobody@example.org"}});
    ASSERT_TRUE(known.contains(Wire::Data));
    EXPECT_EQ(known.value(Wire::Data), unknown.value(Wire::Data));
    EXPECT_EQ(known.contains(Wire::Error), unknown.contains(Wire::Error));
    // A round trip after both, so that any late frame of theirs would have come first.
    EXPECT_FALSE(asker.Request({{Wire::Operation, Wire::OpLeaderboardSize}}).isEmpty());
    EXPECT_EQ(Mails(), 0);
}

// A new password and the end of the old sessions are one change: when the second fails the
// first is undone, and the player hears of the failure.
TEST_F(StoreFailureTest, APasswordResetIsKeptWholeOrNotAtAll) {
    auto alice = Player("alice");
    WireClient stranger(server->Port());
    ASSERT_TRUE(
        stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "alice@example.org"}})
            .contains(Wire::Data));
    const QString token = MailedToken();
    {
        const auto broken = Break("sessions", "DELETE");
        const auto answer = stranger.Request({{Wire::Operation, Wire::OpResetPassword},
                                              {Wire::RecoveryToken, token},
                                              {Wire::Password, "never-set"}});
        EXPECT_EQ(ErrorCode(answer), "SAVE_ERROR");
    }
    EXPECT_TRUE(Login("alice", "secret-alice").contains(Wire::Data));
    EXPECT_TRUE(Login("alice", "never-set").contains(Wire::Error));
}

// The last move of a ranked game and its ratings are one change: when the ratings cannot be
// written the move is refused and the game runs on; sent again, it ends the game and rates once.
TEST_F(StoreFailureTest, ARankedEndWhoseRatingsCannotBeKeptIsRefusedWhole) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    const auto id = Create(*alice, 2, 0, true, 81);
    ASSERT_TRUE(Join(*bruno, id));
    MatchDriver match(ConfigFor(2, 81), 5);
    while (true) {
        MatchDriver probe(ConfigFor(2, 81), 5);
        for (const auto& cause : match.causes) {
            probe.Apply(cause);
        }
        probe.Next();
        if (probe.Over()) {
            break;
        }
        auto& device = match.Active() == 0 ? *alice : *bruno;
        ASSERT_TRUE(PlayOne(device, id, match).contains(Wire::Data));
    }
    auto& last = match.Active() == 0 ? *alice : *bruno;
    const QString before = StoredSnapshot(*alice, id);
    {
        const auto broken = Break("players", "UPDATE");
        EXPECT_EQ(ErrorCode(PlayOne(last, id, match)), "SAVE_ERROR");
    }
    EXPECT_EQ(StoredSnapshot(*alice, id), before);
    // Ranked games still needed for a rank: ten before the game, nine after it.
    const auto toRank = [](WireClient& client) {
        return EloInfo(client).value(Wire::RemainingGames).toInt();
    };
    EXPECT_EQ(toRank(*alice), 10);
    EXPECT_EQ(toRank(*bruno), 10);
    const bool endTurn = match.causes.back().causeId == Rules::CauseId::TurnPassed;
    ASSERT_TRUE(Send(last, id, match.Text(), match.Count(), endTurn).contains(Wire::Data));
    EXPECT_EQ(toRank(*alice), 9);
    EXPECT_EQ(toRank(*bruno), 9);
}
