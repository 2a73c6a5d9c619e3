// Password guessing as a stranger tries it: many connections at once, against real and made-up
// names, to shut the owner out, and by the time each answer takes.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>

#include <algorithm>
#include <vector>

#include "ServerFixture.h"
#include "TestCertificate.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kChecksPerWindow = 5;  // per account from one address, in any five minutes
constexpr std::int64_t kWindowMs = 5 * 60 * 1000;
constexpr int kConnections = 10;

QJsonObject LoginRequest(const QString& name, const QString& password) {
    return {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, name}, {Wire::Password, password}};
}

QString DetailsOf(const QJsonObject& answer) {
    return answer.value(Wire::Error).toObject().value(Wire::ErrorDetails).toString();
}

class SignInGuardTest : public ServerFixture {
  protected:
    void SetUp() override {
        // Hashes slow enough that guesses sent at once are all in before the first is checked.
        options.hashIterations = 20000;
        ServerFixture::SetUp();
    }

    // Sends every request of `requests` at once, spread over `kConnections` connections, and
    // gives the answers in sending order.
    std::vector<QJsonObject> AllAtOnce(const std::vector<QJsonObject>& requests) {
        std::vector<std::unique_ptr<WireClient>> clients;
        for (int i = 0; i < kConnections; ++i) {
            clients.push_back(std::make_unique<WireClient>(server->Port()));
        }
        std::vector<std::pair<WireClient*, int>> sent;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            WireClient* client = clients[i % clients.size()].get();
            sent.emplace_back(client, client->Post(requests[i]));
        }
        std::vector<QJsonObject> answers;
        for (auto [client, id] : sent) {
            answers.push_back(client->Await(id));
        }
        return answers;
    }

    static int Counted(const std::vector<QJsonObject>& answers, const QString& details) {
        return static_cast<int>(std::count_if(answers.begin(), answers.end(), [&](const QJsonObject& answer) {
            return DetailsOf(answer) == details;
        }));
    }
};

}  // namespace

TEST_F(SignInGuardTest, FiveHundredGuessesOverTenConnectionsAtOnceGetFiveChecks) {
    auto alice = Player("alice");
    for (const QString name : {"alice", "nobody-here"}) {
        SCOPED_TRACE(name.toStdString());
        const auto answers = AllAtOnce(std::vector<QJsonObject>(500, LoginRequest(name, "wrong")));
        // Unknown names are held to the same figure, so the lock tells no name from another.
        EXPECT_EQ(Counted(answers, "UNRECOGNISED"), kChecksPerWindow);
        EXPECT_EQ(Counted(answers, "LOCKED"), 500 - kChecksPerWindow);
    }
    EXPECT_EQ(options.lockFailures, kChecksPerWindow);
}

TEST_F(SignInGuardTest, TheRightPasswordSentJustAfterFortyWrongOnesDoesNotSignIn) {
    options.hashIterations = 200000;  // checks that outlast the whole volley
    StartServer();
    auto alice = Player("alice");
    std::vector<std::unique_ptr<WireClient>> clients;
    std::vector<std::pair<WireClient*, int>> wrong;
    for (int i = 0; i < kConnections; ++i) {
        clients.push_back(std::make_unique<WireClient>(server->Port()));
    }
    for (int i = 0; i < 40; ++i) {
        WireClient* client = clients[static_cast<std::size_t>(i % kConnections)].get();
        wrong.emplace_back(client, client->Post(LoginRequest("alice", "wrong")));
    }
    // Long enough for the volley to arrive, far too short for its checks to end.
    WireClient::WaitFor([] { return false; }, 20);
    WireClient owner(server->Port());
    const auto right = owner.Request(LoginRequest("alice", "secret-alice"));
    EXPECT_EQ(DetailsOf(right), "LOCKED");
    std::vector<QJsonObject> answers;
    for (auto [client, id] : wrong) {
        answers.push_back(client->Await(id));
    }
    EXPECT_EQ(Counted(answers, "UNRECOGNISED"), kChecksPerWindow);
    // The window slides: five minutes after the last wrong guess the owner's password works.
    clock.Advance(kWindowMs);
    EXPECT_TRUE(owner.Request(LoginRequest("alice", "secret-alice")).contains(Wire::Data));
}

TEST_F(SignInGuardTest, SixtyPlayersBehindOneAddressSigningInAtOnceAllGetIn) {
    // More than the address's thirty wrong guesses a window: right passwords are not held to it.
    std::vector<QJsonObject> logins;
    WireClient signUp(server->Port());
    for (int i = 0; i < 60; ++i) {
        const QString name = QString("player%1").arg(i);
        ASSERT_TRUE(signUp
                        .Request({{Wire::Operation, Wire::OpRegister},
                                  {Wire::UserName, name},
                                  {Wire::Password, "pw-" + name},
                                  {Wire::Email, name + "@example.org"}})
                        .contains(Wire::Data));
        logins.push_back(LoginRequest(name, "pw-" + name));
    }
    const auto answers = AllAtOnce(logins);
    EXPECT_EQ(std::count_if(answers.begin(), answers.end(),
                            [](const QJsonObject& answer) { return answer.contains(Wire::Data); }),
              60);
}

TEST_F(SignInGuardTest, OldPasswordGuessesInChangePasswordCountAgainstTheSameFive) {
    auto alice = Player("alice");
    std::vector<int> ids;
    for (int i = 0; i < 50; ++i) {
        ids.push_back(alice->Post({{Wire::Operation, Wire::OpChangePassword},
                                   {Wire::OldPassword, QString("guess-%1").arg(i)},
                                   {Wire::NewPassword, "taken-over"}}));
    }
    std::vector<QJsonObject> answers;
    for (const int id : ids) {
        answers.push_back(alice->Await(id));
    }
    EXPECT_EQ(Counted(answers, "UNRECOGNISED"), kChecksPerWindow);
    EXPECT_EQ(Counted(answers, "LOCKED"), 50 - kChecksPerWindow);
    // Sign-in from the same address is in the same budget.
    WireClient other(server->Port());
    EXPECT_EQ(DetailsOf(other.Request(LoginRequest("alice", "secret-alice"))), "LOCKED");
}

TEST_F(SignInGuardTest, AnUnknownNameTakesAsLongAsAKnownOne) {
    options.hashIterations = 200000;  // about a tenth of a second a check on this machine
    StartServer();
    auto alice = Player("alice");
    WireClient stranger(server->Port());
    // Known and unknown turn about, so that a busy spell of the machine slows both alike.
    std::vector<qint64> known;
    std::vector<qint64> unknown;
    const auto time = [&](const QString& name, std::vector<qint64>& into) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(DetailsOf(stranger.Request(LoginRequest(name, "wrong"))), "UNRECOGNISED");
        into.push_back(timer.nsecsElapsed());
    };
    for (int i = 0; i < kChecksPerWindow - 1; ++i) {
        time("alice", known);
        time(QString("nobody-%1").arg(i), unknown);
    }
    const auto median = [](std::vector<qint64> times) {
        std::sort(times.begin(), times.end());
        return static_cast<double>(times[times.size() / 2]);
    };
    const double knownMs = median(known) / 1e6;
    const double unknownMs = median(unknown) / 1e6;
    // Equal work. A name that skipped the hash would answer hundreds of times sooner; a loaded
    // machine's noise stays well inside a factor of five.
    EXPECT_GT(unknownMs, knownMs / 5) << "known " << knownMs << " ms, unknown " << unknownMs << " ms";
    EXPECT_LT(unknownMs, knownMs * 5) << "known " << knownMs << " ms, unknown " << unknownMs << " ms";
}

namespace {

// Two addresses on one machine: the server listens on every address, with TLS as it must
// there, and is reached as 127.0.0.1 and as ::1.
class TwoAddressTest : public SignInGuardTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHostIPv6, 0)) {
            GTEST_SKIP() << "no IPv6 loopback here";
        }
        certificate = TestCertificate::Make(TestCertificate::Kind::Rsa, folder.path(), "server");
        options.address = QHostAddress::Any;
        options.certificatePath = certificate.certificatePath;
        options.keyPath = certificate.keyPath;
        SignInGuardTest::SetUp();
    }

    std::unique_ptr<WireClient> From(const QString& host) {
        return std::make_unique<WireClient>(QUrl(QString("wss://%1:%2").arg(host).arg(server->Port())),
                                            QList<QSslCertificate>{certificate.certificate});
    }

    TestCertificate certificate;
};

}  // namespace

TEST_F(TwoAddressTest, AStrangerWhoLocksAnAccountLocksOnlyHimselfOut) {
    auto owner = From("[::1]");
    ASSERT_TRUE(owner->RegisterAndLogin("alice", "secret-alice"));
    auto stranger = From("127.0.0.1");
    for (int i = 0; i < 20; ++i) {
        stranger->Request(LoginRequest("alice", "wrong"));
    }
    EXPECT_EQ(DetailsOf(stranger->Request(LoginRequest("alice", "secret-alice"))), "LOCKED");
    auto ownerAgain = From("[::1]");
    EXPECT_TRUE(ownerAgain->Request(LoginRequest("alice", "secret-alice")).contains(Wire::Data));
}
