// The match's turn exchange against the real server: nothing unsent, nothing sent back, the
// server's list as the record, and a catch-up after a drop.
#include "ClientFixture.h"
#include "match/online/OnlineTurnExchange.h"

#include <QWebSocketServer>

using namespace Tav;
using namespace Tav::Testing;

namespace {

using Causes = Match::OnlineTurnExchange::Causes;

// One device in a match: its client, its exchange and what the exchange asked of the match.
struct Device {
    // The exchange is built on *client. Members are destroyed in reverse order, so declaring the
    // client first keeps it alive until the exchange is gone.
    std::unique_ptr<Online::OnlineClient> client;
    std::unique_ptr<Match::OnlineTurnExchange> exchange;
    // Grows across calls and is never cleared, so a cause handed on twice shows up as a size that
    // is too large.
    Causes enqueued;
    int reloads = 0;
    std::vector<Online::ErrorCode> reports;
    std::vector<int> seats;

    // Needs client to be set already, because it is dereferenced here. The hooks and connections
    // capture this, so the Device must stay at its address from now on.
    void Bind(const std::string& id, int seat) {
        Match::OnlineTurnExchange::Hooks hooks;
        hooks.enqueue = [this](const Causes& causes) {
            enqueued.insert(enqueued.end(), causes.begin(), causes.end());
        };
        hooks.reload = [this] { ++reloads; };
        hooks.report = [this](Online::ErrorCode code) { reports.push_back(code); };
        hooks.takeOver = [this](const std::vector<int>& played) { seats = played; };
        // Ignores the wait the exchange asks for and runs every action after 50 ms, so that
        // retries do not slow the tests down.
        hooks.schedule = [](std::chrono::milliseconds, std::function<void()> action) {
            QTimer::singleShot(std::chrono::milliseconds(50), std::move(action));
        };
        exchange = std::make_unique<Match::OnlineTurnExchange>(*client, id, seat, hooks);
        // The exchange does not listen to the client by itself in these tests. Game events are
        // passed to OnChallenge and reconnects to CatchUp, and both lambdas look up exchange when
        // they run, so it has to exist before a signal arrives.
        QObject::connect(client.get(), &Online::OnlineClient::GameEventOccurred,
                         [this](const Online::AsynchGame& game) { exchange->OnChallenge(game); });
        QObject::connect(client.get(), &Online::OnlineClient::Reconnected, [this] { exchange->CatchUp(); });
    }
};

class TurnExchangeTest : public ClientFixture {
  protected:
    // Bind comes last because it needs the id that CreateGame yields. Ann, who creates the game,
    // takes seat 0 and ben, who joins it, seat 1.
    void SetUp() override {
        ClientFixture::SetUp();
        ann.client = SignedIn("annie");
        ben.client = SignedIn("benny");
        Online::NewGameConfig config;
        config.randomSeed = kSeed;
        ASSERT_FALSE(Await([&](auto done) {
            ann.client->CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
                id = game ? game->id : std::string();
                done(error);
            });
        }));
        ASSERT_FALSE(
            Await([&](auto done) { ben.client->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
        ann.Bind(id, 0);
        ben.Bind(id, 1);
    }

    // Plays the seat to move's causes up to and including its pass, as that device's match would.
    void PlayTurn(Device& device) {
        // Hands over the whole list each time, not just the new cause, and does not wait for a
        // send to finish. The exchange has to work out what the server still lacks.
        do {
            match.Next();
            device.exchange->LocalCausesAdded(match.causes, {});
        } while (match.causes.back().causeId != Rules::CauseId::TurnPassed);
    }

    // Returns the snapshot as the server holds it, fetched through ann's client. A failed fetch
    // gives an empty string, which then shows as a mismatch with the match's text.
    std::string Stored() {
        WireClient reader(server->Port());
        EXPECT_TRUE(reader.RegisterAndLogin("reader", "secret-reader"));
        std::optional<Online::AsynchGame> game;
        Await([&](auto done) {
            ann.client->GetChallenge(id, [&, done](auto fetched, auto error) {
                game = fetched;
                done(error);
            });
        });
        return game ? game->data.snapshot : std::string();
    }

    // Used for both the game's config and the local driver, so that the causes made here fit the
    // game on the server.
    static constexpr int kSeed = 57;
    Device ann;
    Device ben;
    std::string id;
    // One driver makes the causes for both seats, so match.Count() is the length that both
    // exchanges and the server have to reach.
    MatchDriver match{ConfigFor(2, kSeed), 21};
};

}  // namespace

TEST_F(TurnExchangeTest, CausesMadeWhileASendIsOutGoWithTheNextPassIncluded) {
    PlayTurn(ann);  // several causes in a row: most are made while the first send is out
    // Both conditions are needed: the count shows that the pass has arrived, and the idle exchange
    // shows that no further send is under way.
    ASSERT_TRUE(WaitUntil(
        [&] { return !ann.exchange->SendInFlight() && ann.exchange->ServerCount() == match.Count(); }));
    // Compares the text as well, since a count alone would not reveal causes that were changed or
    // swapped on the way.
    EXPECT_EQ(Stored(), match.Text());
    EXPECT_TRUE(ann.reports.empty());
}

TEST_F(TurnExchangeTest, ReceivedListsHandOnOnlyWhatIsNewAndAreNeverSentBack) {
    PlayTurn(ann);
    // Asks for equality, not for at least that many, so causes handed on twice would overshoot and
    // fail the wait.
    ASSERT_TRUE(WaitUntil([&] { return ben.enqueued.size() == match.Count(); }));
    // Ben's match applies them; his list is now the server's, and he sends nothing.
    EXPECT_EQ(Rules::MatchText::CausesToString(ben.enqueued), match.Text());
    EXPECT_FALSE(ben.exchange->SendInFlight());
    EXPECT_EQ(ben.exchange->ServerCount(), match.Count());
    // Both seats are live, so seat 1 plays for itself only.
    EXPECT_EQ(ben.seats, (std::vector<int>{1}));
    // Ben's own turn extends the list the server has; Ann gets just those.
    const std::size_t before = match.Count();
    PlayTurn(ben);
    // If ann's turn made 5 causes and ben's brings the total to 9, ann must be handed exactly 4.
    // Her own 5 come back in the server's list but must not be enqueued.
    ASSERT_TRUE(WaitUntil([&] { return ann.enqueued.size() == match.Count() - before; }));
    EXPECT_EQ(Stored(), match.Text());
}

TEST_F(TurnExchangeTest, AListThatDisagreesWithOursReloadsTheMatch) {
    PlayTurn(ann);
    ASSERT_TRUE(WaitUntil([&] { return ann.exchange->ServerCount() == match.Count(); }));
    Online::AsynchGame other;
    other.id = id;
    // The copy keeps the number of causes and alters only the first one's parameters: an empty
    // list becomes 1, and a list starting with 3 becomes the single value 4. The lengths agree, so
    // only a comparison of the contents can find the difference.
    auto rewritten = match.causes;
    rewritten.front().parameters = {
        rewritten.front().parameters.empty() ? 1 : rewritten.front().parameters[0] + 1};
    other.data.snapshot = Rules::MatchText::CausesToString(rewritten);
    ann.exchange->OnChallenge(other);
    EXPECT_EQ(ann.reloads, 1);
    // Once the scene is gone, nothing reaches it.
    ann.exchange->Unbind();
    ann.exchange->OnChallenge(other);
    // The same list that caused the first reload is given again, so a count still at 1 shows that
    // Unbind cut the hook off.
    EXPECT_EQ(ann.reloads, 1);
}

TEST_F(TurnExchangeTest, AfterADroppedConnectionTheServerGetsWhatItLacks) {
    // Read while the server still exists. The clients reconnect to the address they already know,
    // so the new server has to listen on the same port.
    const quint16 port = server->Port();
    server.reset();  // causes made while the server is away
    PlayTurn(ann);
    options.port = port;
    StartServer();
    // No further cause is made after the restart, so the count can only be reached by the exchange
    // sending what piled up, through a retry or through CatchUp on Reconnected.
    ASSERT_TRUE(WaitUntil(
        [&] { return ann.exchange->ServerCount() == match.Count() && !ann.exchange->SendInFlight(); }));
    EXPECT_EQ(Stored(), match.Text());
}

TEST(TurnExchangeSeats, EachComputerPlayedSeatBelongsToTheNextLiveSeat) {
    // Builds a game from two parallel lists, which must be equally long. The id BOT makes a
    // computer player for that seat; other ids make a person, who may have expired.
    const auto game = [](std::vector<std::string> ids, std::vector<bool> expired) {
        Online::AsynchGame g;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Online::AsyncGamePlayer p = ids[i] == "BOT"
                                            ? Online::AsyncGamePlayer::CreateBot(static_cast<int>(i))
                                            : Online::AsyncGamePlayer{};
            p.id = ids[i];
            p.isExpired = expired[i];
            g.data.orderedPlayers.push_back(p);
        }
        return g;
    };
    using Match::OnlineTurnExchange;
    // Two dropped seats side by side both belong to the next live seat.
    const auto fourSeats = game({"a", "b", "c", "d"}, {false, true, true, false});
    // The seat's own number comes first, then the seats it plays for. Going on from seat 1 or seat
    // 2, the first live seat is 3.
    EXPECT_EQ(OnlineTurnExchange::SeatsToPlay(fourSeats, 3), (std::vector<int>{3, 1, 2}));
    // Seat 0 is live too, but the dropped seats reach seat 3 first, so nothing is added to it.
    EXPECT_EQ(OnlineTurnExchange::SeatsToPlay(fourSeats, 0), (std::vector<int>{0}));
    const auto wrapped = game({"a", "b", "c", "BOT"}, {true, false, false, false});
    // The search wraps round the table: after the bot in seat 3 comes seat 0, which has expired,
    // and then seat 1, which is live. Seat 1 therefore plays 0 and 3 besides itself.
    EXPECT_EQ(OnlineTurnExchange::SeatsToPlay(wrapped, 1), (std::vector<int>{1, 0, 3}));
    // An expired seat plays nothing, not even its own turns.
    EXPECT_TRUE(OnlineTurnExchange::SeatsToPlay(wrapped, 0).empty());
}

TEST(TurnExchangeRetries, ASilentServerIsRetriedABoundedNumberOfTimesThenReported) {
    // Accepts connections but never answers a message. Port 0 lets the system choose a free one,
    // which the client's URL then takes from serverPort().
    QWebSocketServer silent("silent", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    // Owns the accepted sockets, which Qt also makes children of the server. Being declared after
    // silent, the list is destroyed first, so each socket is deleted once and leaves its parent
    // before the server goes.
    std::vector<std::unique_ptr<QWebSocket>> held;
    int events = 0;
    QObject::connect(&silent, &QWebSocketServer::newConnection, [&] {
        held.emplace_back(silent.nextPendingConnection());
        QObject::connect(held.back().get(), &QWebSocket::textMessageReceived,
                         [&](const QString&) { ++events; });
    });
    Online::OnlineClient client(QUrl(QString("ws://127.0.0.1:%1").arg(silent.serverPort())));
    // Turns silence into a timeout after 30 ms, so that all the retries fit into one short wait.
    client.SetTurnDeadline(std::chrono::milliseconds(30));
    std::vector<Online::ErrorCode> reports;
    Match::OnlineTurnExchange::Hooks hooks;
    hooks.enqueue = [](const Causes&) {};
    hooks.reload = [] {};
    hooks.report = [&](Online::ErrorCode code) { reports.push_back(code); };
    hooks.schedule = [](std::chrono::milliseconds, std::function<void()> action) {
        QTimer::singleShot(std::chrono::milliseconds(5), std::move(action));
    };
    Match::OnlineTurnExchange exchange(client, "c1", 0, hooks);
    MatchDriver match(ServerFixture::ConfigFor(2, 5), 1);
    match.Next();
    exchange.LocalCausesAdded(match.causes, {});
    ASSERT_TRUE(ClientFixture::WaitUntil([&] { return !reports.empty(); }));
    // One entry only: the timeouts of the earlier tries are not reported, just the final giving
    // up.
    EXPECT_EQ(reports, (std::vector<Online::ErrorCode>{Online::ErrorCode::TIMEOUT}));
    // The first send plus the retries. With a limit of 3 the server would see 4 messages.
    EXPECT_EQ(events, Match::OnlineTurnExchange::kMaxRetries + 1);
}
