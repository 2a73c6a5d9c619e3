// Accounts: hashed passwords, hashed tokens, lock-out after failures, resumed sessions.
#include <QDir>
#include <QFile>

#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Registers accounts over client connections and checks both what the server answers and what it
// leaves on disk. The tests work on the fixture's server, clock, options and data folder. Each one
// signs alice up first, and most then act from a second connection, so what they check is state
// the server holds and not state of one connection.
class AccountTest : public ServerFixture {};

// Returns the whole answer, so a caller can look for data on success or for the error details on
// refusal.
QJsonObject LoginWith(WireClient& client, const QString& name, const QString& password) {
    return client.Request(
        {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, name}, {Wire::Password, password}});
}

}  // namespace

TEST_F(AccountTest, NoPasswordOrUsableTokenIsStored) {
    auto alice = Player("alice");
    server.reset();  // flush and close the database
    QByteArray everything;
    for (const auto& name : QDir(folder.path()).entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        everything += file.readAll();
    }
    // Without this check the two searches below would pass on an empty folder.
    EXPECT_FALSE(everything.isEmpty());
    EXPECT_FALSE(everything.contains("secret-alice"));
    EXPECT_FALSE(everything.contains(QByteArray::fromStdString(alice->token)));
}

TEST_F(AccountTest, RepeatedFailuresLockTheAccountForAWhile) {
    auto alice = Player("alice");
    WireClient other(server->Port());
    // Exactly as many wrong passwords as the options allow, and each still gets the ordinary
    // refusal; the lock shows only on the next attempt.
    for (int i = 0; i < options.lockFailures; ++i) {
        EXPECT_EQ(LoginWith(other, "alice", "wrong").value(Wire::Error).toObject().value(Wire::ErrorDetails),
                  "UNRECOGNISED");
    }
    // Locked: even the right password is refused until the lock ends.
    EXPECT_EQ(
        LoginWith(other, "alice", "secret-alice").value(Wire::Error).toObject().value(Wire::ErrorDetails),
        "LOCKED");
    // One millisecond past the lock, moved on the fixture's clock so the test does not wait.
    clock.Advance(options.lockMs + 1);
    EXPECT_TRUE(LoginWith(other, "alice", "secret-alice").contains(Wire::Data));
}

TEST_F(AccountTest, ATokenResumesTheSessionOnANewConnectionUntilSignOut) {
    auto alice = Player("alice");
    WireClient again(server->Port());
    const QJsonObject resume{{Wire::Operation, Wire::OpResume},
                             {Wire::AuthToken, QString::fromStdString(alice->token)}};
    EXPECT_EQ(again.Request(resume).value(Wire::Data).toObject().value(Wire::UserId).toString().toStdString(),
              alice->playerId);
    // Signing out on alice's own connection ends the token itself, so the request that worked
    // before is refused on a third connection.
    EXPECT_TRUE(alice->Request({{Wire::Operation, Wire::OpLogout}}).contains(Wire::Data));
    WireClient third(server->Port());
    EXPECT_TRUE(third.Request(resume).contains(Wire::Error));
}

TEST_F(AccountTest, SignUpRefusesTakenNamesAndBadFields) {
    auto alice = Player("alice");
    WireClient other(server->Port());
    const auto signUp = [&](const QString& name, const QString& password, const QString& email) {
        return other
            .Request({{Wire::Operation, Wire::OpRegister},
                      {Wire::UserName, name},
                      {Wire::Password, password},
                      {Wire::Email, email}})
            .value(Wire::Error)
            .toObject();
    };
    // Names are compared without regard to case: "ALICE" collides with alice.
    EXPECT_EQ(signUp("ALICE", "password", "a@b.org").value(Wire::ErrorUserName), "TAKEN");
    EXPECT_EQ(signUp("bob", "password", "a@b.org").value(Wire::ErrorCode), "MISSING_INFO");
    EXPECT_EQ(signUp("bobby", "password", "nodomain").value(Wire::ErrorCode), "MALFORMED_EMAIL");
    // An empty error object means success. The refused attempt just above did not reserve the name
    // "bobby".
    EXPECT_TRUE(signUp("bobby", "password", "bob@b.org").isEmpty());
}
