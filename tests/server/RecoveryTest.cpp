// Password recovery and account deletion.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class RecoveryTest : public ServerFixture {
  protected:
    void SetUp() override {
        options.outboxPath = folder.filePath("outbox");
        ServerFixture::SetUp();
    }

    // The code of the newest mail in the outbox.
    QString MailedToken() {
        QDir outbox(options.outboxPath);
        const auto mails = outbox.entryList(QDir::Files, QDir::Name);
        if (mails.isEmpty()) {
            return {};
        }
        QFile mail(outbox.filePath(mails.back()));
        mail.open(QIODevice::ReadOnly);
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
    WireClient stranger(server->Port());
    const auto answer =
        stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "alice@example.org"}});
    ASSERT_TRUE(answer.contains(Wire::Data));
    const QString token = MailedToken();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_FALSE(QJsonDocument(answer).toJson().contains(token.toUtf8())) << "the code is only in the mail";
    // An unknown address gets the same answer and no mail.
    EXPECT_TRUE(
        stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "who@example.org"}})
            .contains(Wire::Data));

    EXPECT_TRUE(Reset(stranger, token, "brand-new").contains(Wire::Data));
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

    stranger.Request({{Wire::Operation, Wire::OpRecoverPassword}, {Wire::Email, "alice@example.org"}});
    const QString late = MailedToken();
    clock.Advance(options.recoveryMs + 1);
    EXPECT_TRUE(Reset(stranger, late, "too-late").contains(Wire::Error));
}

TEST_F(RecoveryTest, ADeletedAccountLeavesNoPersonalDataAndItsOpponentPlaysOn) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    const auto id = Create(*alice, 2, 0, false, 61);
    ASSERT_TRUE(Join(*bruno, id));
    MatchDriver match(ConfigFor(2, 61), 4);
    while (match.Active() == 0) {
        ASSERT_TRUE(PlayOne(*alice, id, match).contains(Wire::Data));
    }
    ASSERT_TRUE(alice->Request({{Wire::Operation, Wire::OpDeleteAccount}}).contains(Wire::Data));
    EXPECT_TRUE(alice->Request({{Wire::Operation, Wire::OpGetPlayerElo}}).contains(Wire::Error));
    EXPECT_FALSE(server->Database().PlayerByName("alice"));
    const auto row = server->Database().PlayerById(alice->playerId);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->email.empty());
    EXPECT_TRUE(row->password.hash.empty());
    // Bruno plays his own seat and then the deleted one's, to the end.
    while (!match.Over()) {
        ASSERT_TRUE(PlayOne(*bruno, id, match).contains(Wire::Data));
    }
}
