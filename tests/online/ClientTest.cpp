// The online client over a real socket: sessions, a match, deadlines, throttling and drops.
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebSocketServer>

#include "ClientFixture.h"
#include "online/BackendConnection.h"
#include "online/WireNames.h"
#include "server/SignInProvider.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class ClientTest : public ClientFixture {};

using Online::ErrorCode;
using Online::MaybeError;

}  // namespace

TEST_F(ClientTest, AWrongPasswordLeavesNobodySignedIn) {
    auto ann = SignedIn("annie");
    // A second client on the same account: its failed sign-in must leave it without a session and
    // leave annie's first session as it was.
    Online::OnlineClient other(Url());
    const auto error = Await([&](auto done) { other.Login("annie", "not-hers", done); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->type, ErrorCode::UNRECOGNISED);
    EXPECT_FALSE(other.HasAuthenticatedPlayer());
    EXPECT_TRUE(ann->HasAuthenticatedPlayer());
    // A newly registered player starts with a rating of 1500.
    EXPECT_EQ(ann->CurrentSession()->elo, 1500);
}

TEST_F(ClientTest, TwoClientsPlayTurnsAndHearEachOther) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    std::optional<Online::AsynchGame> created;
    Online::NewGameConfig config;
    // Seed and player count must equal those given to ConfigFor below: the match is played locally
    // by the driver, and its snapshots have to fit the game the server holds.
    config.randomSeed = 41;
    config.playerCount = 2;
    ASSERT_FALSE(Await([&](auto done) {
        ann->CreateGame(config, {}, nullptr, [&, done](auto game, MaybeError error) {
            created = game;
            done(error);
        });
    }));
    ASSERT_TRUE(created);
    std::vector<Online::AsynchGame> open;
    ASSERT_FALSE(Await([&](auto done) {
        ben->GetOpenGamesList([&, done](auto games, MaybeError error) {
            open = games;
            done(error);
        });
    }));
    // Benny has not joined yet, so annie's game is still open and is the one entry he sees.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].id, created->id);

    // Both listeners are in place before the join, so a turn signal sent as soon as the game
    // starts is not missed. They share one list, since the test asks only that somebody heard a
    // turn.
    std::vector<Online::AsynchGame> heard;
    QObject::connect(ann.get(), &Online::OnlineClient::ItsYourTurn,
                     [&](const Online::AsynchGame& game) { heard.push_back(game); });
    QObject::connect(ben.get(), &Online::OnlineClient::ItsYourTurn,
                     [&](const Online::AsynchGame& game) { heard.push_back(game); });
    ASSERT_FALSE(
        Await([&](auto done) { ben->JoinChallenge(created->id, [done](auto, MaybeError e) { done(e); }); }));

    MatchDriver match(ConfigFor(2, 41), 7);
    while (match.Count() < 12) {
        // Annie created the game and holds seat 0, Benny joined as seat 1. The active seat is read
        // before Next(), because the move may hand the turn over and the request must come from
        // the device that made it.
        auto& device = match.Active() == 0 ? *ann : *ben;
        const auto cause = match.Next();
        // A passed turn has its own request; other causes go out as plain events. Both carry the
        // count and text as they stand after the move.
        const bool pass = cause.causeId == Rules::CauseId::TurnPassed;
        const auto error = Await([&](auto done) {
            if (pass) {
                device.SendGameTurnEnd(created->id, match.Count(), match.Text(), {}, false, done);
            } else {
                device.SendGameEvent(created->id, match.Count(), match.Text(), {}, done);
            }
        });
        ASSERT_FALSE(error) << Online::ErrorName(error->type);
    }
    // Turn signals arrive apart from the answers to the requests, so they may still be on their
    // way when the last request returns.
    EXPECT_TRUE(WaitUntil([&] { return !heard.empty(); }));
    std::vector<Online::AsynchGame> running;
    ASSERT_FALSE(Await([&](auto done) {
        ann->GetRunningGamesList([&, done](auto games, MaybeError error) {
            running = games;
            done(error);
        });
    }));
    ASSERT_EQ(running.size(), 1u);
    // The server holds exactly the text sent last, so nothing was lost or reordered over the
    // moves.
    EXPECT_EQ(running[0].data.snapshot, match.Text());
    EXPECT_EQ(running[0].me, 0);
}

// Both clocks run out: the seat that expired first is played by the other device until its own
// time is spent, and then the game is over without a result, which both devices hear.
TEST_F(ClientTest, AGameWhoseLastLiveSeatRunsOutOfTimeEndsAsExpired) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    Online::NewGameConfig config;
    // The player count keeps its default; the driver below is set up for two seats and the same
    // seed.
    config.randomSeed = 43;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        ann->CreateGame(config, {}, nullptr, [&, done](auto game, MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, MaybeError e) { done(e); }); }));
    std::vector<int> heard;
    for (auto* device : {ann.get(), ben.get()}) {
        // The id is captured by value and compared, so only the end of this game counts. Both
        // devices write to one list, which is why the final count is two.
        QObject::connect(device, &Online::OnlineClient::GameOver,
                         [&, id](int condition, const Online::AsynchGame& game) {
                             if (game.id == id) {
                                 heard.push_back(condition);
                             }
                         });
    }
    // Minutes to milliseconds: a budget of 60 minutes gives 3,600,000. The LL suffix makes the
    // product 64 bits wide, so a long budget does not overflow an int.
    const std::int64_t budgetMs = config.maxPlayerGameTimeInMinutes * 60'000LL;
    // One millisecond past the budget puts the clock beyond the limit, not on it. The test moves
    // the clock itself and then calls Sweep(), so it need not wait for real time.
    clock.Advance(budgetMs + 1);
    server->Sweep();
    // Annie's seat is Benny's to play now: he passes its turn, and then his own clock runs out.
    MatchDriver match(ConfigFor(2, 43), 5);
    // Plays annie's seat locally up to and including the pass. The moves are not sent one by one:
    // the snapshot sent with the turn end holds the whole turn.
    do {
        match.Next();
    } while (match.causes.back().causeId != Rules::CauseId::TurnPassed);
    ASSERT_FALSE(
        Await([&](auto done) { ben->SendGameTurnEnd(id, match.Count(), match.Text(), {}, false, done); }));
    const int expired = static_cast<int>(Online::GameOverCondition::EXPIRED);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), expired), 0) << "expired while a live seat is left";
    // A second full budget spends benny's own time, which leaves no live seat, so this sweep ends
    // the game.
    clock.Advance(budgetMs + 1);
    server->Sweep();
    // Exactly two, one from each device: a device that heard it twice before the other heard it
    // would also give two, but a third signal would not pass.
    ASSERT_TRUE(WaitUntil([&] { return std::count(heard.begin(), heard.end(), expired) == 2; }))
        << "both devices hear that the game expired";
}

TEST_F(ClientTest, ASilentServerEndsTheRequestWithATimeout) {
    // A server that accepts and never answers.
    QWebSocketServer silent("silent", QWebSocketServer::NonSecureMode);
    // Port 0 lets the system pick a free port, which is read back when the client's address is
    // built.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    // Keeps the accepted sockets open, so the client sees a silent server and not a closed
    // connection. Declared after the server, the list is destroyed first, while the server that is
    // the sockets' Qt parent still exists.
    std::vector<std::unique_ptr<QWebSocket>> held;
    QObject::connect(&silent, &QWebSocketServer::newConnection,
                     [&] { held.emplace_back(silent.nextPendingConnection()); });
    Online::OnlineClient client(QUrl(QString("ws://127.0.0.1:%1").arg(silent.serverPort())));
    // The client's own deadline has to come before the fixture's 15 seconds, or the wait fails
    // first.
    const auto error = Await([&](auto done) { client.SendGameEvent("c", 1, "0,0,0/", {}, done); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->type, ErrorCode::TIMEOUT);
}

TEST_F(ClientTest, ThrottledRequestsAreResentAndAnAnswerResetsTheBackoff) {
    // The running server was started with other limits, so it is replaced. With a burst of one and
    // one request per second, a single request empties the allowance until the clock moves.
    server.reset();
    options.requestsPerSecond = 1.0;
    options.requestBurst = 1.0;
    StartServer();
    auto client = std::make_unique<Online::OnlineClient>(Url());
    // Waits are shortened, and the server's clock moves only when the test says so.
    bool refill = false;
    std::vector<int> exponents;
    // Stands in for the real waiting: it notes the back-off exponent at each wait and resends
    // after 20 ms, whatever wait was asked for. The context object goes to the timer, so the
    // action is dropped if that object is destroyed first.
    client->Connection().SetScheduler([&](auto, QObject* context, std::function<void()> action) {
        exponents.push_back(client->Connection().SharedBackoff().Exponent());
        // Acts on the second wait of a run. At one request per second, 1000 ms on the server's
        // clock allows exactly one more request, the third try.
        if (refill && exponents.size() == 2) {
            clock.Advance(1000);
        }
        QTimer::singleShot(std::chrono::milliseconds(20), context, std::move(action));
    });
    // The first sign-in uses up the one allowed request, so the second is the one that gets
    // throttled; its error is returned.
    const auto twoLogins = [&] {
        int answered = 0;
        MaybeError last;
        // One after the other: a sign-in's answer comes after its password check, which must
        // not land between the second's throttled tries.
        for (int i = 0; i < 2; ++i) {
            client->Login("nobody", "nothing", [&](MaybeError error) {
                last = error;
                ++answered;
            });
            EXPECT_TRUE(WaitUntil([&] { return answered == i + 1; }));
        }
        return last;
    };
    // Never refilled: the second request is throttled five times and given up.
    const auto first = twoLogins();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, ErrorCode::TOO_MANY_TRIES);
    // Five tries have four waits between them, at exponents 0 to 3. The fifth refusal gives up
    // without a wait and sets the exponent back to 0.
    EXPECT_EQ(exponents, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(client->Connection().SharedBackoff().Exponent(), 0);

    // Refilled after the second wait: the third try is answered, and the count starts over.
    clock.Advance(1000);
    // Cleared because the scheduler counts its entries to find the second wait of this run.
    exponents.clear();
    refill = true;
    const auto second = twoLogins();
    ASSERT_TRUE(second);
    // The refusal is about the password, not the rate, so the resent request really reached the
    // sign-in.
    EXPECT_EQ(second->type, ErrorCode::UNRECOGNISED);
    // Tries one and two are throttled and each is followed by a wait; try three is answered.
    EXPECT_EQ(exponents.size(), 2u);
    EXPECT_EQ(client->Connection().SharedBackoff().Exponent(), 0);
}

TEST_F(ClientTest, ADroppedSocketReconnectsResumesAndSaysSoToCatchUp) {
    auto ann = SignedIn("annie");
    // Set up before the drop, so a quick reconnect is counted too.
    QSignalSpy reconnected(ann.get(), &Online::OnlineClient::Reconnected);
    // The server goes away and comes back on the same port and database.
    const quint16 port = server->Port();
    server.reset();
    options.port = port;
    StartServer();
    ASSERT_TRUE(WaitUntil([&] { return reconnected.count() > 0; }));
    EXPECT_TRUE(ann->HasAuthenticatedPlayer());
    // A request that needs a session shows that the new server took the resume, and not only that
    // the client still remembers its player.
    const auto error =
        Await([&](auto done) { ann->GetRunningGamesList([done](auto, MaybeError e) { done(e); }); });
    EXPECT_FALSE(error);
}

// A resume the server neither takes nor refuses (here an error of another kind) leaves the socket
// unsigned: the connection starts over and resumes before it sends what waits, and keeps the session.
TEST_F(ClientTest, AResumeThatFailsIsTriedAgainBeforeAnyRequestGoes) {
    QWebSocketServer scripted("scripted", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(scripted.listen(QHostAddress::LocalHost, 0));
    std::vector<std::unique_ptr<QWebSocket>> held;
    std::vector<std::pair<int, QString>> received;  // connection, operation
    QObject::connect(&scripted, &QWebSocketServer::newConnection, [&] {
        held.emplace_back(scripted.nextPendingConnection());
        QWebSocket* socket = held.back().get();
        // Numbers the connections from 1. It is captured by value below, so each socket keeps its
        // own number when later ones arrive.
        const int connection = static_cast<int>(held.size());
        QObject::connect(socket, &QWebSocket::textMessageReceived,
                         [&, socket, connection](const QString& text) {
                             const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
                             const QString op = frame.value(Wire::Operation).toString();
                             received.emplace_back(connection, op);
                             // The request id is sent back because the client needs it to match an
                             // answer to its request.
                             QJsonObject answer{{Wire::RequestId, frame.value(Wire::RequestId)}};
                             // Only the first connection's resume fails, with an error that does
                             // not say the session is refused. Everything else gets an empty
                             // success.
                             if (op == Wire::OpResume && connection == 1) {
                                 answer.insert(Wire::Error, QJsonObject{{Wire::ErrorCode, "INVALID_ENTRY"}});
                             } else {
                                 answer.insert(Wire::Data, QJsonObject{});
                             }
                             socket->sendTextMessage(
                                 QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
                         });
    });
    Online::BackendConnection connection(QUrl(QString("ws://127.0.0.1:%1").arg(scripted.serverPort())));
    // Set before the first request, so the connection has a session to resume when it opens.
    connection.SetResumeToken("token");
    connection.SetScheduler([](auto, QObject* context, std::function<void()> action) {
        QTimer::singleShot(std::chrono::milliseconds(20), context, std::move(action));
    });
    QSignalSpy rejected(&connection, &Online::BackendConnection::SessionRejected);
    // Two layers: the outer one tells whether an answer came at all, the inner one whether it was
    // an error.
    std::optional<MaybeError> answer;
    connection.Send(Wire::OpListChallenges, {},
                    [&](const QJsonObject&, MaybeError error) { answer = error; });
    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    // A rejection would end the session; this error must not count as one.
    EXPECT_EQ(rejected.count(), 0);
    // The list request is missing from connection 1: it waited through the failed resume and went
    // out once, after the second resume succeeded.
    const std::vector<std::pair<int, QString>> expected{
        {1, Wire::OpResume}, {2, Wire::OpResume}, {2, Wire::OpListChallenges}};
    EXPECT_EQ(received, expected);
}

TEST_F(ClientTest, AccountRequestsCheckTheirFieldsBeforeSendingAndDeletionEndsTheSession) {
    auto ann = SignedIn("annie");
    struct Case {
        const char* name;
        std::function<void(Online::OnlineClient::Done)> call;
        ErrorCode expected;
    };
    // The rows share one signed-in client and none may change the account, since the steps after
    // the loop still need the password "secret-annie". Seven characters are too few for a new
    // password; eight pass that check, so the rows with "12345678" fail for the old password or
    // the code instead.
    const std::vector<Case> cases = {
        {"short user name", [&](auto done) { ann->RegisterPlayer("abc", "password", "a@b.org", done); },
         ErrorCode::FIELDTOOSHORT},
        {"long user name",
         [&](auto done) { ann->RegisterPlayer("abcdefghijklmnop", "password", "a@b.org", done); },
         ErrorCode::FIELDTOOLONG},
        {"no e-mail", [&](auto done) { ann->RegisterPlayer("abcd", "password", "", done); },
         ErrorCode::LOGIN_MISSING_FIELD_EMAIL},
        {"e-mail without domain", [&](auto done) { ann->RegisterPlayer("abcd", "password", "abcd@", done); },
         ErrorCode::LOGIN_EMAIL_BAD_FORMAT},
        {"empty sign-in", [&](auto done) { ann->Login("", "", done); },
         ErrorCode::LOGIN_MISSING_FIELD_USERNAME},
        {"short new password", [&](auto done) { ann->ChangePassword("secret-annie", "1234567", done); },
         ErrorCode::FIELDTOOSHORT},
        {"wrong old password", [&](auto done) { ann->ChangePassword("not-hers", "12345678", done); },
         ErrorCode::UNRECOGNISED},
        {"recovery without address", [&](auto done) { ann->RecoverPassword("", done); },
         ErrorCode::LOGIN_EMAIL_BAD_FORMAT},
        {"reset without code", [&](auto done) { ann->ResetPassword("", "", done); },
         ErrorCode::LOGIN_MISSING_FIELD_TOKEN},
        {"reset with a made-up code", [&](auto done) { ann->ResetPassword("feed", "12345678", done); },
         ErrorCode::TOKEN_NOT_FOUND},
    };
    for (const auto& c : cases) {
        const auto error = Await(c.call);
        ASSERT_TRUE(error) << c.name;
        // Names are compared, not codes, so a failure prints a readable error.
        EXPECT_EQ(Online::ErrorName(error->type), Online::ErrorName(c.expected)) << c.name;
    }
    // With the right old password the same eight characters are accepted. Deletion comes last
    // because it ends the session the other calls use.
    EXPECT_FALSE(Await([&](auto done) { ann->ChangePassword("secret-annie", "12345678", done); }));
    EXPECT_FALSE(Await([&](auto done) { ann->DeleteAccount(done); }));
    EXPECT_FALSE(ann->HasAuthenticatedPlayer());
}

TEST_F(ClientTest, SignInProvidersAreOffUnlessConfiguredAndTheirTokensAreChecked) {
    // The server was started without a provider secret, so the provider is off and the token is
    // not what decides.
    Online::OnlineClient client(Url());
    const auto off = Await([&](auto done) { client.LoginWithProvider("local-test", "ann.00", done); });
    ASSERT_TRUE(off);
    EXPECT_EQ(off->type, ErrorCode::NOT_CONFIGURED);

    server.reset();
    options.testProviderSecret = "provider-secret";
    StartServer();
    // Made after the restart, because Url() reads the port of the server that is running now.
    Online::OnlineClient other(Url());
    const auto forged = Await([&](auto done) {
        // The token names the right person but is made with "guess", not with the server's secret,
        // so it is refused and no session begins.
        other.LoginWithProvider(
            "local-test", QString::fromStdString(Server::LocalTestProvider::MakeToken("guess", "ann")), done);
    });
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->type, ErrorCode::NOTAUTHENTICATED);
    EXPECT_FALSE(other.HasAuthenticatedPlayer());
    const QString token =
        QString::fromStdString(Server::LocalTestProvider::MakeToken("provider-secret", "ann"));
    EXPECT_FALSE(Await([&](auto done) { other.LoginWithProvider("local-test", token, done); }));
    const std::string first = other.PlayerId();
    // A separate client has no session to reuse, so an equal player id must come from the server's
    // own record.
    Online::OnlineClient again(Url());
    EXPECT_FALSE(Await([&](auto done) { again.LoginWithProvider("local-test", token, done); }));
    EXPECT_EQ(again.PlayerId(), first) << "the same person finds the same account";
    // An unknown provider gives the same error as one that is switched off, even with a valid
    // token.
    const auto unknown = Await([&](auto done) { again.LoginWithProvider("elsewhere", token, done); });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->type, ErrorCode::NOT_CONFIGURED);
}

namespace {
// Qt takes a plain function as its message handler, which cannot capture a local list, so the list
// is reached through this pointer. While it is null, messages are dropped.
QStringList* capturedLog = nullptr;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (capturedLog != nullptr) {
        capturedLog->append(text);
    }
}
}  // namespace

TEST_F(ClientTest, LogsHoldNoPasswordAndNoToken) {
    QStringList log;
    capturedLog = &log;
    // Turns on every tav category down to debug level, so the check also covers messages that are
    // off by default.
    QLoggingCategory::setFilterRules("tav.*=true");
    const auto previous = qInstallMessageHandler(Capture);
    {
        // The inner block destroys both clients while the handler is still in place, so what they
        // log on closing is checked as well.
        auto ann = SignedIn("annie");
        Online::OnlineClient other(Url());
        Await([&](auto done) { other.Login("annie", "a-wrong-secret", done); });
        Await([&](auto done) { ann->ResetPassword("feed", "another-secret", done); });
    }
    // The old handler returns before the pointer is cleared and before the list goes out of scope,
    // so no message is written to a list that is gone.
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QLoggingCategory::setFilterRules({});
    const QString all = log.join('\n');
    // An empty log would pass the checks below without proving anything.
    EXPECT_FALSE(log.isEmpty());
    for (const char* secret : {"secret-annie", "a-wrong-secret", "another-secret"}) {
        EXPECT_FALSE(all.contains(secret)) << secret;
    }
    EXPECT_FALSE(all.contains(QRegularExpression("[0-9a-f]{64}"))) << "a token-like value was logged";
}

TEST_F(ClientTest, UserDetailsAndTheAvatarChangeOnTheServerAndInTheSession) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    struct Case {
        QString userName;
        QString displayName;
        std::optional<ErrorCode> refusal;
    };
    // The rows run in order against one account. An empty user name is accepted when a shown name
    // comes with it, and is an error when both are empty. The last two rows leave "annabel" and
    // "Bel", which the checks after the loop expect.
    const Case cases[] = {
        {"BENNY", "", ErrorCode::TAKEN},        // names compare without case
        {"ann", "", ErrorCode::FIELDTOOSHORT},  // caught before sending
        {"", "", ErrorCode::LOGIN_MISSING_FIELD_USERNAME},
        {"", "Ann\nthe great", ErrorCode::INVALID_ENTRY},  // no control characters in a shown name
        {"annabel", "Annabel", std::nullopt},
        {"", "Bel", std::nullopt},  // the user name stays
    };
    for (const auto& c : cases) {
        const auto error = Await([&](auto done) { ann->ChangeDetails(c.userName, c.displayName, done); });
        // Success becomes an empty optional, so one comparison covers both refused and accepted
        // rows.
        EXPECT_EQ(error ? std::optional(error->type) : std::nullopt, c.refusal) << c.userName.toStdString();
    }
    EXPECT_EQ(ann->CurrentSession()->userName, "annabel");
    EXPECT_EQ(ann->CurrentSession()->displayName, "Bel");

    const auto badAvatar = Await([&](auto done) { ann->UpdateAvatarCode("7; DROP", done); });
    ASSERT_TRUE(badAvatar);
    EXPECT_EQ(badAvatar->type, ErrorCode::INVALID_ENTRY);
    ASSERT_FALSE(Await([&](auto done) { ann->UpdateAvatarCode("17", done); }));
    // The refused code left nothing behind, and the accepted one is in the session without a new
    // sign-in.
    EXPECT_EQ(ann->CurrentSession()->avatarCode, "17");

    // A new sign-in reads what the server kept: the old name is gone.
    Online::OnlineClient again(Url());
    // The password did not change, so the error comes from the user name alone.
    EXPECT_TRUE(Await([&](auto done) { again.Login("annie", "secret-annie", done); }));
    ASSERT_FALSE(Await([&](auto done) { again.Login("annabel", "secret-annie", done); }));
    EXPECT_EQ(again.CurrentSession()->displayName, "Bel");
    EXPECT_EQ(again.CurrentSession()->avatarCode, "17");
    EXPECT_EQ(ben->CurrentSession()->userName, "benny");
}
