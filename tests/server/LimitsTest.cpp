// Attacks on the server's limits, as a stranger with a client of his own would make them: each
// test names the figure that holds however the request is written.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class LimitsTest : public ServerFixture {
  protected:
    static QJsonObject WithMeta(QJsonObject request, const QString& filler) {
        request.insert(Wire::CustomMeta, QJsonObject{{"StringProperties", QJsonArray{filler}}});
        return request;
    }

    static QJsonArray Listed(const QJsonObject& answer) {
        return answer.value(Wire::Data).toObject().value(Wire::Challenges).toArray();
    }

    static QString ErrorCode(const QJsonObject& answer) {
        return answer.value(Wire::Error).toObject().value(Wire::ErrorCode).toString();
    }

    static QJsonObject FindOpen(WireClient& client) {
        return client.Request({{Wire::Operation, Wire::OpFindChallenges}});
    }
};

// A client that stops reading: a plain socket with the WebSocket handshake written by hand,
// which the test reads only when it wants to.
class SilentReader {
  public:
    explicit SilentReader(quint16 port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        Write(QString("GET / HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
                  .arg(port)
                  .toUtf8());
        ReadUntil([this] { return received.contains("\r\n\r\n"); });
        received.clear();
    }
    ~SilentReader() { ::close(fd); }
    SilentReader(const SilentReader&) = delete;
    SilentReader& operator=(const SilentReader&) = delete;

    // One masked text frame; the zero mask leaves the payload as it is.
    void SendText(const QByteArray& payload) {
        QByteArray frame;
        frame.append(static_cast<char>(0x81));
        if (payload.size() < 126) {
            frame.append(static_cast<char>(0x80 | payload.size()));
        } else {
            frame.append(static_cast<char>(0x80 | 126));
            frame.append(static_cast<char>((payload.size() >> 8) & 0xff));
            frame.append(static_cast<char>(payload.size() & 0xff));
        }
        frame.append(4, '\0');
        Write(frame + payload);
    }

    // Reads, letting the server run between reads, until `done` or the server ends the
    // connection; false when the wait ran out first.
    bool ReadUntil(const std::function<bool()>& done, int waitMs = WireClient::kWaitMs) {
        QElapsedTimer timer;
        timer.start();
        char buffer[65536];
        while (!done() && !closed) {
            if (timer.elapsed() > waitMs) {
                return false;
            }
            const auto count = ::recv(fd, buffer, sizeof buffer, 0);
            if (count > 0) {
                received.append(buffer, static_cast<int>(count));
                total += count;
            } else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                closed = true;
            } else {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
        return true;
    }

    bool connected = false;
    bool closed = false;
    QByteArray received;
    qint64 total = 0;

  private:
    void Write(const QByteArray& bytes) {
        qint64 sent = 0;
        while (sent < bytes.size()) {
            const auto count =
                ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), 0);
            if (count > 0) {
                sent += count;
            } else {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
    }

    int fd = -1;
};

QByteArray Compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace

// One request naming a state 20,000 times used to run 20,000 queries and answer each game
// 20,000 times. Each game is listed once, however often its state is named, while eight
// connections send that request at once.
TEST_F(LimitsTest, AListNamesEachGameOnceHoweverOftenItsStateIsAsked) {
    auto alice = Player("alice");
    const std::string first = Create(*alice, 2, 0, false, 11);
    const std::string second = Create(*alice, 3, 1, false, 12);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    constexpr int kRepeats = 20000;
    QJsonArray states;
    for (int i = 0; i < kRepeats; ++i) {
        states.append(i % 2 == 0 ? Wire::StateIssued : Wire::StateRunning);
    }
    const QJsonObject repeated{{Wire::Operation, Wire::OpListChallenges}, {Wire::States, states}};
    ASSERT_LT(Compact(repeated).size(), options.maxRequestBytes);

    constexpr int kAttackers = 8;
    std::vector<std::unique_ptr<WireClient>> attackers;
    std::vector<int> ids;
    for (int i = 0; i < kAttackers; ++i) {
        attackers.push_back(std::make_unique<WireClient>(server->Port()));
        attackers.back()->token = alice->token;
        ASSERT_TRUE(attackers.back()
                        ->Request({{Wire::Operation, Wire::OpResume},
                                   {Wire::AuthToken, QString::fromStdString(alice->token)}})
                        .contains(Wire::Data));
    }
    for (auto& attacker : attackers) {
        ids.push_back(attacker->Post(repeated));
    }
    const qint64 once = Compact(alice->Request({{Wire::Operation, Wire::OpListChallenges},
                                                {Wire::States, QJsonArray{Wire::StateIssued}}}))
                            .size();
    for (int i = 0; i < kAttackers; ++i) {
        const auto answer = attackers[static_cast<std::size_t>(i)]->Await(ids[static_cast<std::size_t>(i)]);
        ASSERT_EQ(Listed(answer).size(), 2) << "attacker " << i;
        // Both games once: about two records, not 20,000.
        EXPECT_LT(Compact(answer).size(), 3 * once);
    }
    // A state the server does not know is refused, not looked for.
    EXPECT_EQ(ErrorCode(alice->Request({{Wire::Operation, Wire::OpListChallenges},
                                        {Wire::States, QJsonArray{Wire::StateIssued, "ISSUED "}}})),
              "INVALID_ENTRY");
}

// 50 challenges with 240 KB of custom_meta each made every Open list 11.8 MB. Every stored text
// has a limit: custom_meta 4096 bytes, version 32 characters, invitations only to players who
// exist, a cause list 64 KiB, a friend list 200 friends and requests.
TEST_F(LimitsTest, StoredTextsHaveLimitsAndLongerOnesAreRefusedWithAReason) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    const QJsonObject plain = CreateRequest(2, 0, false, 21);
    // {"StringProperties":["..."]} is 25 bytes around its filler.
    constexpr int kAround = 25;
    QJsonObject longVersion = plain;
    longVersion.insert(Wire::Version, QString(33, 'v'));
    QJsonObject strangers = plain;
    strangers.insert(Wire::UsersToChallenge, QJsonArray{QString(10000, 'x')});
    QJsonObject self = plain;
    self.insert(Wire::UsersToChallenge, QJsonArray{QString::fromStdString(bruno->playerId)});
    const struct {
        const char* name;
        QJsonObject request;
        const char* error;
    } refused[] = {
        {"240 KB of custom_meta", WithMeta(plain, QString(240 * 1024, 'm')), "INVALID_ENTRY"},
        {"one byte over the limit", WithMeta(plain, QString(4096 - kAround + 1, 'm')), "INVALID_ENTRY"},
        {"a 33-character version", longVersion, "INVALID_ENTRY"},
        {"an invitation to nobody", strangers, "PLAYER_NOT_FOUND"},
        {"an invitation to oneself", self, "PLAYER_NOT_FOUND"},
    };
    for (const auto& c : refused) {
        const auto answer = bruno->Request(c.request);
        EXPECT_EQ(ErrorCode(answer), c.error) << c.name;
        EXPECT_FALSE(answer.value(Wire::Error).toObject().value(Wire::ErrorReason).toString().isEmpty())
            << c.name;
    }
    EXPECT_TRUE(Listed(FindOpen(*alice)).isEmpty()) << "nothing refused was stored";

    const auto atLimit = bruno->Request(WithMeta(plain, QString(4096 - kAround, 'm')));
    ASSERT_TRUE(atLimit.contains(Wire::Data));
    const auto found = Listed(FindOpen(*alice));
    ASSERT_EQ(found.size(), 1);
    const QJsonObject meta = GameDataOf(found[0].toObject()).value(Wire::CustomMeta).toObject();
    EXPECT_EQ(Compact(meta).size(), 4096);

    // A cause list is at most 64 KiB; a whole match with a spirit is about 9 KB.
    const std::string running = Create(*bruno, 2, 1, false, 22);
    ASSERT_FALSE(running.empty());
    const auto tooLong = Send(*bruno, running, std::string(64 * 1024 + 1, '1'), 1, false);
    EXPECT_TRUE(
        tooLong.value(Wire::Error).toObject().value(Wire::ErrorReason).toString().contains("game_state"));

    // 200 players ask one player at once; the 201st finds the list full, and so does she.
    constexpr int kFriendships = 200;
    std::vector<std::unique_ptr<WireClient>> askers;
    for (int i = 0; i < kFriendships; ++i) {
        askers.push_back(Player(QString("asker%1").arg(i)));
    }
    std::vector<int> ids;
    const QJsonObject ask{{Wire::Operation, Wire::OpFriendRequest},
                          {Wire::FriendPlayerId, QString::fromStdString(alice->playerId)}};
    for (auto& asker : askers) {
        ids.push_back(asker->Post(ask));
    }
    for (std::size_t i = 0; i < askers.size(); ++i) {
        ASSERT_TRUE(askers[i]->Await(ids[i]).contains(Wire::Data)) << "asker " << i;
    }
    auto late = Player("lateasker");
    EXPECT_EQ(ErrorCode(late->Request(ask)), "INVALID_ENTRY");
    EXPECT_EQ(ErrorCode(alice->Request({{Wire::Operation, Wire::OpFriendRequest},
                                        {Wire::FriendPlayerId, QString::fromStdString(late->playerId)}})),
              "INVALID_ENTRY");
    const auto friends = alice->Request({{Wire::Operation, Wire::OpGetFriends}});
    EXPECT_EQ(friends.value(Wire::Data).toObject().value(Wire::FriendsList).toObject().size(), kFriendships);
}

// A client that sent 30 large requests and never read grew the server by 300 MiB. A connection
// whose unsent answers pass 8 MiB is closed: three such readers at once each get far less than
// they asked for, then the end of the connection, while a reading player is served.
TEST_F(LimitsTest, AConnectionThatDoesNotReadItsAnswersIsClosed) {
    auto alice = Player("alice");
    // Games against the computer run at once and stay on the list: about 5 KB a record.
    constexpr int kGames = 100;
    for (int i = 0; i < kGames; ++i) {
        ASSERT_TRUE(alice->Request(WithMeta(CreateRequest(2, 1, false, 100 + i), QString(4000, 'm')))
                        .contains(Wire::Data));
    }
    const QJsonObject list{{Wire::Operation, Wire::OpListChallenges},
                           {Wire::States, QJsonArray{Wire::StateRunning}}};
    const qint64 answerBytes = Compact(alice->Request(list)).size();
    ASSERT_GT(answerBytes, 400 * 1024);

    constexpr int kReaders = 3;
    constexpr int kRequests = 120;
    std::vector<std::unique_ptr<SilentReader>> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.push_back(std::make_unique<SilentReader>(server->Port()));
        auto& reader = *readers.back();
        ASSERT_TRUE(reader.connected);
        reader.SendText(Compact({{Wire::RequestId, 1},
                                 {Wire::Operation, Wire::OpResume},
                                 {Wire::AuthToken, QString::fromStdString(alice->token)}}));
        ASSERT_TRUE(reader.ReadUntil([&reader] { return reader.received.contains(Wire::UserId); }));
    }
    // A reading player, connected before the flood (a sanitizer build may take longer to work
    // through the readers' requests than a connection may take to open).
    WireClient player(server->Port());
    ASSERT_TRUE(player.IsConnected());
    player.token = alice->token;
    for (int i = 0; i < kRequests; ++i) {
        for (auto& reader : readers) {
            QJsonObject request = list;
            request.insert(Wire::RequestId, 2 + i);
            reader->SendText(Compact(request));
        }
    }
    // The readers read nothing while the server works through what they sent.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Served, however slowly a sanitizer build works through the readers' lists meanwhile.
    constexpr int kServedWaitMs = 90000;
    EXPECT_TRUE(player
                    .Await(player.Post({{Wire::Operation, Wire::OpResume},
                                        {Wire::AuthToken, QString::fromStdString(alice->token)}}),
                           kServedWaitMs)
                    .contains(Wire::Data));
    const qint64 asked = answerBytes * kRequests;
    for (auto& reader : readers) {
        reader->ReadUntil([] { return false; });
        EXPECT_TRUE(reader->closed) << "the connection is ended";
        // What the server held (at most 8 MiB and one answer) and what the system's buffers took.
        EXPECT_LT(reader->total, asked / 2) << reader->total << " of " << asked << " bytes";
    }
}

// One account's 50 open games used to fill the whole Open list. An account has at most 10
// waiting games, and an Open list shows at most 3 of any one account, so another player's game
// is found.
TEST_F(LimitsTest, OneAccountCannotCrowdTheOpenListOut) {
    auto hog = Player("hogger");
    auto kim = Player("kimmy");
    auto seeker = Player("seeker");
    constexpr int kTries = 50;
    constexpr int kWaitingPerAccount = 10;
    constexpr int kListedPerAccount = 3;
    std::vector<int> ids;
    for (int i = 0; i < kTries; ++i) {
        ids.push_back(hog->Post(CreateRequest(2, 0, false, 300 + i)));
    }
    int accepted = 0;
    std::string hogs1st;
    for (int id : ids) {
        const auto answer = hog->Await(id);
        accepted += answer.contains(Wire::Data) ? 1 : 0;
        if (hogs1st.empty()) {
            hogs1st = answer.value(Wire::Data).toObject().value(Wire::ChallengeId).toString().toStdString();
        }
        if (!answer.contains(Wire::Data)) {
            EXPECT_EQ(ErrorCode(answer), "INVALID_ENTRY");
        }
    }
    EXPECT_EQ(accepted, kWaitingPerAccount);
    // Games against computers alone start at once and wait for nobody: they do not count.
    EXPECT_TRUE(hog->Request(CreateRequest(2, 1, false, 399)).contains(Wire::Data));
    const std::string kims = Create(*kim, 2, 0, false, 400);
    ASSERT_FALSE(kims.empty());

    const auto found = Listed(FindOpen(*seeker));
    int hogs = 0;
    bool kimFound = false;
    for (const auto& entry : found) {
        const QString owner =
            entry.toObject().value(Wire::Challenger).toObject().value(Wire::PlayerIdField).toString();
        hogs += owner.toStdString() == hog->playerId ? 1 : 0;
        kimFound = kimFound || entry.toObject().value(Wire::ChallengeId).toString().toStdString() == kims;
    }
    EXPECT_EQ(hogs, kListedPerAccount);
    EXPECT_TRUE(kimFound);
    // A game that fills leaves room for a new one.
    EXPECT_FALSE(hog->Request(CreateRequest(2, 0, false, 401)).contains(Wire::Data));
    auto guest = Player("guest");
    ASSERT_TRUE(Join(*guest, hogs1st));
    EXPECT_TRUE(hog->Request(CreateRequest(2, 0, false, 402)).contains(Wire::Data));
}
