// Two devices play a whole ranked match through the full client stack, each on its own copy
// of the rules, against a server that throttles them and restarts half-way.
#include "ClientFixture.h"
#include "match/online/OnlineTurnExchange.h"
#include "rules/TavRules.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Stops devices from making further causes if a match does not come to an end. The loop then runs
// into its time limit and the check that both rules are over fails.
constexpr std::size_t kMaxCauses = 4000;
constexpr int kWholeMatchWaitMs = 120000;

// One device: its client, its own rules, and its exchange.
struct Device {
    // The test fills this struct by position, so the order of the members matters. It also makes
    // the exchange go before the client it is built on.
    int seat = 0;
    std::unique_ptr<Online::OnlineClient> client;
    std::unique_ptr<MatchDriver> rules;
    std::unique_ptr<Match::OnlineTurnExchange> exchange;
    std::vector<Online::ErrorCode> reports;
    int reloads = 0;
};

class WholeMatchTest : public ClientFixture {
  protected:
    // Counts the back-off waits of both devices together. The test uses it to prove that
    // throttling really took place.
    int backoffWaits = 0;

    // The hooks keep a reference to device, so it must outlive its client and exchange. Client and
    // rules have to be set before a cause arrives.
    void Bind(Device& device, const std::string& id) {
        Match::OnlineTurnExchange::Hooks hooks;
        // Received causes go straight into this device's own rules, so the two copies can only
        // stay alike if each cause arrives once and in order.
        hooks.enqueue = [&device](const auto& causes) {
            for (const auto& cause : causes) {
                device.rules->Apply(cause);
            }
        };
        hooks.reload = [&device] { ++device.reloads; };
        hooks.report = [&device](Online::ErrorCode code) { device.reports.push_back(code); };
        hooks.schedule = [](auto, std::function<void()> action) {
            QTimer::singleShot(std::chrono::milliseconds(10), std::move(action));
        };
        device.exchange = std::make_unique<Match::OnlineTurnExchange>(*device.client, id, device.seat, hooks);
        QObject::connect(device.client.get(), &Online::OnlineClient::GameEventOccurred,
                         [&device](const Online::AsynchGame& game) { device.exchange->OnChallenge(game); });
        QObject::connect(device.client.get(), &Online::OnlineClient::Reconnected,
                         [&device] { device.exchange->CatchUp(); });
        // The back-off waits step the server's clock instead of passing real time.
        device.client->Connection().SetScheduler(
            [this](auto wait, QObject* context, std::function<void()> action) {
                // A back-off of 800 ms moves the server's clock on by 800 at once, while the
                // action runs after 5 real ms. Passing context to the timer drops the action if
                // that object is destroyed first.
                clock.Advance(wait.count());
                ++backoffWaits;
                QTimer::singleShot(std::chrono::milliseconds(5), context, std::move(action));
            });
    }
};

}  // namespace

TEST_F(WholeMatchTest, ARankedMatchEndsAlikeOnBothDevicesThroughThrottlingAndARestart) {
    // Starts the server anew with tight limits, a burst of 4 requests and then 2 a second, before
    // either device signs in.
    server.reset();
    options.requestsPerSecond = 2.0;
    options.requestBurst = 4.0;
    StartServer();
    Device ann{0, SignedIn("annie"), nullptr, nullptr, {}, 0};
    Device ben{1, SignedIn("benny"), nullptr, nullptr, {}, 0};
    Online::NewGameConfig config;
    config.randomSeed = 83;
    config.isRanked = true;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        ann.client->CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben.client->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    for (auto* device : {&ann, &ben}) {
        // Both copies use the seed given to the game, 83, and so begin alike. Only the last
        // argument differs, 30 for ann and 31 for ben.
        device->rules = std::make_unique<MatchDriver>(ConfigFor(2, 83), 30 + device->seat);
        Bind(*device, id);
    }

    bool restarted = false;
    QElapsedTimer timer;
    timer.start();
    // In each round a device makes at most one cause, then events are processed. The time limit
    // ends the loop if the two copies never both finish.
    while (!(ann.rules->Over() && ben.rules->Over()) && timer.elapsed() < kWholeMatchWaitMs) {
        for (auto* device : {&ann, &ben}) {
            // A device moves only when its own rules say the seat is its, and the server has
            // everything it sent: its turn builds on what the other saw.
            auto& rules = *device->rules;
            if (!rules.Over() && rules.Active() == device->seat && rules.Count() < kMaxCauses &&
                !device->exchange->SendInFlight()) {
                rules.Next();
                device->exchange->LocalCausesAdded(rules.causes, {});
            }
        }
        // Happens once, after more than 60 causes in ann's copy, so the restart falls in the
        // middle of play. The port is read before the server goes, as the clients come back to the
        // same address.
        if (!restarted && ann.rules->Count() > 60) {
            const quint16 port = server->Port();
            server.reset();  // every connection drops; the database stays
            options.port = port;
            StartServer();
            restarted = true;
        }
        // Replies and timers are delivered only while events run, so without this call no device
        // would ever see the other's causes. The 5 ms limit brings control back to the loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_TRUE(ann.rules->Over() && ben.rules->Over());
    EXPECT_TRUE(restarted);
    EXPECT_GT(backoffWaits, 0) << "the server never throttled";
    EXPECT_EQ(ann.rules->Text(), ben.rules->Text());
    EXPECT_TRUE(ann.reports.empty() && ben.reports.empty());
    // A reload would mean that a device found its list at odds with the server's. Throttling and
    // the restart may delay causes but must not bring that about.
    EXPECT_EQ(ann.reloads + ben.reloads, 0);
    // The rules can be over while the last reply is still on its way, so the ratings are asked for
    // only once the server is known to have the full list.
    ASSERT_TRUE(WaitUntil([&] { return ann.exchange->ServerCount() == ann.rules->Count(); }));
    Online::EloInfo annElo;
    Online::EloInfo benElo;
    Await([&](auto done) {
        ann.client->GetPlayerEloInfo([&, done](Online::EloInfo info, auto e) {
            annElo = info;
            done(e);
        });
    });
    Await([&](auto done) {
        ben.client->GetPlayerEloInfo([&, done](Online::EloInfo info, auto e) {
            benElo = info;
            done(e);
        });
    });
    // What one player gains the other loses, so 1516 and 1484 would pass. Two untouched ratings of
    // 1500 would pass as well, which the next check rules out.
    EXPECT_EQ(annElo.elo + benElo.elo, 3000);
    EXPECT_NE(annElo.elo, 1500);
}
