// Password recovery and account deletion.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class RecoveryTest : public ServerFixture {
  protected:
    void SetUp() override {
        // Set before the base set-up; MailedToken later reads the mails as files from this same
        // path.
        options.outboxPath = folder.filePath("outbox");
        ServerFixture::SetUp();
    }

    // The code of the newest mail in the outbox.
    QString MailedToken() {
        QDir outbox(options.outboxPath);
        // Sorted by name, so the last entry counts as the newest. This holds as long as the names
        // of the mail files grow from one mail to the next.
        const auto mails = outbox.entryList(QDir::Files, QDir::Name);
        if (mails.isEmpty()) {
            return {};
        }
        QFile mail(outbox.filePath(mails.back()));
        mail.open(QIODevice::ReadOnly);
        // Takes the first run of 64 lowercase hex digits. A mail without one gives an empty
        // string, as an empty outbox does, so a single isEmpty check covers both.
        const auto match = QRegularExpression("([0-9a-f]{64})").match(QString::fromUtf8(mail.readAll()));
        return match.captured(1);
    }

    static QJsonObject Reset(WireClient& client, const QString& token, const QString& password) {
        return client.Request({{Wire::Operation, Wire::OpResetPassword},
                               {Wire::RecoveryToken, token},
                               {Wire::Password, password}});
    }
};

}  // namespace

TEST_F(RecoveryTest, ACodeByMailSetsANewPasswordOnceAndExpires) {
    auto alice = Player("alice");
    // The stranger is not signed in, like anyone who has forgotten a password. Alice's own
    // connection stays out of it, and her session token is tried further down.
    WireClient stranger(server->Port());
    const auto answer =
        stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "alice@example.org"}});
    ASSERT_TRUE(answer.contains(Wire::Data));
    // Read straight after the answer, with no waiting, so a mail to the outbox must be on disk by
    // the time the request is answered.
    const QString token = MailedToken();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_FALSE(QJsonDocument(answer).toJson().contains(token.toUtf8())) << "the code is only in the mail";
    // An unknown address gets the same answer and no mail.
    EXPECT_TRUE(
        stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "who@example.org"}})
            .contains(Wire::Data));

    EXPECT_TRUE(Reset(stranger, token, "brand-new").contains(Wire::Data));
    // The clock has not moved since the first reset, so it is the use of the code and not its age
    // that ends it.
    EXPECT_EQ(Reset(stranger, token, "again-new").value(Wire::Error).toObject().value(Wire::ActionResult),
              "TOKEN_NOT_FOUND");
    EXPECT_TRUE(
        stranger
            .Request(
                {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, "alice"}, {Wire::Password, "brand-new"}})
            .contains(Wire::Data));
    // The old session ended with the old password.
    WireClient again(server->Port());
    EXPECT_TRUE(again
                    .Request({{Wire::Operation, Wire::OpResume},
                              {Wire::AuthToken, QString::fromStdString(alice->token)}})
                    .contains(Wire::Error));

    // This is the stranger's third request and the second mail to Alice, within the five requests
    // and three mails allowed. Another request added above would eat into those limits.
    stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "alice@example.org"}});
    const QString late = MailedToken();
    // One millisecond past the lifetime. The manual clock moves at once, so nothing has to be
    // waited for.
    clock.Advance(options.recoveryMs + 1);
    EXPECT_TRUE(Reset(stranger, late, "too-late").contains(Wire::Error));
}

TEST_F(RecoveryTest, ADeletedAccountLeavesNoPersonalDataAndItsOpponentPlaysOn) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    const auto id = Create(*alice, 2, 0, false, 61);
    ASSERT_TRUE(Join(*bruno, id));
    MatchDriver match(ConfigFor(2, 61), 4);
    // Plays on until the turn passes to Bruno, so the account is deleted in the middle of a
    // running match while its seat is not the one to move.
    while (match.Active() == 0) {
        ASSERT_TRUE(PlayOne(*alice, id, match).contains(Wire::Data));
    }
    ASSERT_TRUE(alice->Request({{Wire::Operation, Wire::OpDeleteAccount}}).contains(Wire::Data));
    // Sent on the connection that was signed in a moment ago: deletion must end open sessions as
    // well as stored ones.
    EXPECT_TRUE(alice->Request({{Wire::Operation, Wire::OpGetPlayerElo}}).contains(Wire::Error));
    EXPECT_FALSE(server->Database().PlayerByName("alice"));
    // The row itself stays and can be found by id, but no longer by name, and its mail address and
    // password hash are emptied.
    const auto row = server->Database().PlayerById(alice->playerId);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->email.empty());
    EXPECT_TRUE(row->password.hash.empty());
    // Bruno plays his own seat and then the deleted one's, to the end.
    while (!match.Over()) {
        ASSERT_TRUE(PlayOne(*bruno, id, match).contains(Wire::Data));
    }
}

namespace {

// The expected limits are written out here instead of being read from the options, so a change to
// the server's limits needs the same change here.
constexpr int kMailsPerAddress = 3;  // in any hour
constexpr int kRequestsPerConnection = 5;
constexpr int kSlowMailMs = 2000;

// A mail program that takes its time, as one that waits on a distant mail server does; it
// files each mail it is given, so that a test can count them.
class SlowMailTest : public RecoveryTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        sent = folder.filePath("sent");
        QDir().mkpath(sent);
        QFile script(folder.filePath("slow-mail"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // 2000 / 1000.0 prints as 2, so the script sleeps two seconds and then files its standard
        // input under a name taken from the clock in nanoseconds. As the sleep comes first, a file
        // in the folder means the delay is over.
        script.write(QString("#!/bin/sh\nsleep %1\ncat > \"%2/$(date +%s%N).eml\"\n")
                         .arg(kSlowMailMs / 1000.0)
                         .arg(sent)
                         .toUtf8());
        // Closed before use, because text may still be buffered and Linux refuses to run a file
        // that is open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // RecoveryTest::SetUp sets the outbox path too, so both are configured. SentMails counts
        // only what the command has filed.
        options.mailCommand = script.fileName();
        RecoveryTest::SetUp();
    }

    int SentMails() const { return static_cast<int>(QDir(sent).entryList(QDir::Files).size()); }

    QString sent;
};

qint64 MsToAnswer(WireClient& client, const QJsonObject& request, QJsonObject* answer = nullptr) {
    QElapsedTimer timer;
    timer.start();
    const auto got = client.Request(request);
    if (answer != nullptr) {
        *answer = got;
    }
    return timer.elapsed();
}

QJsonObject RecoveryFor(const QString& email) {
    return {{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, email}};
}

}  // namespace

TEST_F(SlowMailTest, ASlowMailProgramStallsNobodyAndKnownAddressesAnswerAsUnknownOnes) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    WireClient stranger(server->Port());
    QJsonObject known;
    QJsonObject unknown;
    const qint64 knownMs = MsToAnswer(stranger, RecoveryFor("alice@example.org"), &known);
    // While the mail program runs, everyone else is answered as ever.
    const qint64 otherMs = MsToAnswer(*bruno, {{Wire::Operation, Wire::OpGetPlayerElo}});
    const qint64 unknownMs = MsToAnswer(stranger, RecoveryFor("who@example.org"), &unknown);
    // A quarter of the program's two seconds is 500 ms: roomy for a slow machine, but out of reach
    // for an answer that waits for the program.
    EXPECT_LT(knownMs, kSlowMailMs / 4);
    EXPECT_LT(otherMs, kSlowMailMs / 4);
    EXPECT_LT(unknownMs, kSlowMailMs / 4);
    // With equal data and equally quick answers, a caller cannot tell which address has an
    // account.
    EXPECT_EQ(known.value(Wire::Data), unknown.value(Wire::Data));
    EXPECT_TRUE(known.contains(Wire::Data));
    // Polls for up to eight seconds, since the file appears only about two seconds after the
    // request.
    EXPECT_TRUE(WireClient::WaitFor([&] { return SentMails() == 1; }, 4 * kSlowMailMs))
        << "the mail still goes";
}

TEST_F(RecoveryTest, MailsAreLimitedPerAddressAndRequestsPerConnection) {
    auto alice = Player("alice");
    const auto mails = [&] {
        return static_cast<int>(QDir(options.outboxPath).entryList(QDir::Files).size());
    };
    WireClient first(server->Port());
    int answered = 0;
    // Of the 20 requests the first five are answered and 15 get errors. Of those five, three send
    // a mail; the other two are over the address's limit yet are answered as if they had, so the
    // limit does not show.
    for (int i = 0; i < 20; ++i) {
        answered += first.Request(RecoveryFor("alice@example.org")).contains(Wire::Data) ? 1 : 0;
    }
    EXPECT_EQ(answered, kRequestsPerConnection);
    EXPECT_EQ(mails(), kMailsPerAddress);
    // Fresh connections get their own requests, but the address no more mails this hour.
    for (int c = 0; c < 3; ++c) {
        WireClient another(server->Port());
        for (int i = 0; i < kRequestsPerConnection; ++i) {
            // The capitals matter: the address must be counted without regard to case, or these 15
            // requests would bring three more mails.
            EXPECT_TRUE(another.Request(RecoveryFor("ALICE@example.org")).contains(Wire::Data));
        }
    }
    EXPECT_EQ(mails(), kMailsPerAddress);
    // Moves by exactly the window's length, so a mail sent that long ago must no longer count.
    clock.Advance(options.mailWindowMs);
    // A new connection is needed, as the first has used up its five requests.
    WireClient nextHour(server->Port());
    nextHour.Request(RecoveryFor("alice@example.org"));
    EXPECT_EQ(mails(), kMailsPerAddress + 1);
    EXPECT_EQ(options.mailWindowMs, 60 * 60 * 1000);
}
