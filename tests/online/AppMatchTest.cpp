// The game itself, off screen, plays a ranked online match against a second device over real
// sockets: its player's causes and its computer seat's go out through the wired exchange, the
// other device's come in, and the server restarts half-way.
#include <QSettings>

#include "ClientFixture.h"
#include "ai/SimpleEngines.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "match/online/OnlineTurnExchange.h"
#include "rules/TavRules.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kSeats = 3;
constexpr int kBotSeat = 2;
constexpr int kSeed = 41;
constexpr std::size_t kMaxCauses = 4000;
constexpr int kWholeMatchWaitMs = 240000;
constexpr double kFrame = 0.05;

class AppMatchTest : public ClientFixture {
  protected:
    // The app signs in as the developer account of its settings file.
    std::unique_ptr<AppHarness> StartApp(const QString& userName) {
        EXPECT_TRUE(appFolder.isValid());
        QSettings file(appFolder.filePath(App::OnlinePlay::kSettingsFile), QSettings::IniFormat);
        file.beginGroup("online");
        file.setValue("backend", Url().toString());
        file.beginWriteArray("testPlayers");
        file.setArrayIndex(0);
        file.setValue("userName", userName);
        file.setValue("password", "secret-" + userName);
        file.endArray();
        file.endGroup();
        file.sync();
        AppHarness::Options launch;
        launch.dataDir = appFolder.path();
        launch.wire = [](Platform::Runtime& runtime) { App::Wire(runtime); };
        return std::make_unique<AppHarness>(launch);
    }

    static Match::MatchController* Controller(AppHarness& app) {
        auto* root = app.Runtime().GetScenes().Root(App::kGameplayScene);
        return root != nullptr ? root->findChild<Match::MatchController*>() : nullptr;
    }

    QTemporaryDir appFolder;
};

}  // namespace

TEST_F(AppMatchTest, TheGamePlaysARankedMatchWithAComputerSeatToTheEndThroughARestart) {
    // The other device registers and plays through the bare client.
    auto ben = SignedIn("benny");
    {
        auto signUp = std::make_unique<Online::OnlineClient>(Url());
        ASSERT_FALSE(Await(
            [&](auto done) { signUp->RegisterPlayer("annie", "secret-annie", "annie@example.org", done); }));
    }
    auto app = StartApp("annie");
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));

    Online::NewGameConfig config;
    config.randomSeed = kSeed;
    config.playerCount = kSeats;
    config.botCount = 1;
    config.isRanked = true;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));

    // Ben's device: its own rules, fed by the server's news through its own exchange.
    MatchDriver benRules(ConfigFor(kSeats, kSeed), 7);
    Match::OnlineTurnExchange::Hooks hooks;
    hooks.enqueue = [&](const auto& causes) {
        for (const auto& cause : causes) {
            benRules.Apply(cause);
        }
    };
    std::vector<Online::ErrorCode> benReports;
    hooks.reload = [] { ADD_FAILURE() << "the other device had to reload"; };
    hooks.report = [&](Online::ErrorCode code) { benReports.push_back(code); };
    hooks.schedule = [](auto, std::function<void()> action) {
        QTimer::singleShot(std::chrono::milliseconds(10), std::move(action));
    };
    Match::OnlineTurnExchange benExchange(*ben, id, 1, hooks);
    QObject::connect(ben.get(), &Online::OnlineClient::GameEventOccurred,
                     [&](const Online::AsynchGame& game) { benExchange.OnChallenge(game); });
    QObject::connect(ben.get(), &Online::OnlineClient::Reconnected, [&] { benExchange.CatchUp(); });

    bool opened = false;
    online.OpenGame(id, [&](Online::MaybeError error) { opened = !error; });
    ASSERT_TRUE(WaitUntil([&] { return opened; }));
    ASSERT_TRUE(app->StepUntil([&] { return online.CurrentMatch() != nullptr; }, 10, "the match is bound"));
    auto& data = *Match::DataManager::Instance();
    ASSERT_TRUE(data.CurrentGame().isOnline);
    ASSERT_EQ(online.CurrentMatch()->MySeat(), 0);
    app->Step(1);
    app->Screenshot("online-match-opened");
    // The turn-order intro, where the scene has one, waits for its start button.
    if (auto* start = app->Window().contentItem()->findChild<QQuickItem*>("introStartButton")) {
        app->Tap(start);
    }
    app->Step(3);
    app->Screenshot("online-match-started");

    bool restarted = false;
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    const auto over = [&] {
        auto* controller = Controller(*app);
        return controller != nullptr && controller->Rulebook()->GetReadonlySnapshot().IsOver() &&
               benRules.Over();
    };
    while (!over() && timer.elapsed() < kWholeMatchWaitMs) {
        auto* controller = Controller(*app);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(online.CurrentMatch(), nullptr) << "the match scene lost its binding";
        // The app's player: a random legal cause when its own rules hand it the turn and
        // what it sent so far has been answered.
        const auto& live = controller->Rulebook()->GetReadonlySnapshot();
        if (!live.IsOver() && controller->IsLocalPlayerActive() &&
            !online.CurrentMatch()->Exchange().SendInFlight() && data.saveList.size() < kMaxCauses) {
            auto copy = controller->Rulebook()->CopyRulebook();
            AI::RandomAIEngine engine(0, *copy, kSeed + draws++);
            engine.Prepare(*copy);
            const auto chosen = engine.ChooseCauses();
            ASSERT_FALSE(chosen.empty());
            controller->EnqueueCause(chosen.front());
        }
        if (!benRules.Over() && benRules.Active() == 1 && !benExchange.SendInFlight()) {
            benRules.Next();
            benExchange.LocalCausesAdded(benRules.causes, {});
        }
        if (!restarted && data.saveList.size() > 40) {
            const quint16 port = server->Port();
            server.reset();  // every connection drops; the database stays
            options.port = port;
            StartServer();
            restarted = true;
        }
        app->Step(kFrame);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    ASSERT_TRUE(over()) << "causes here " << data.saveList.size() << ", there " << benRules.Count();
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(benReports.empty());

    // Everything made here reached the server, the computer seat's last turn included.
    const auto& exchange = online.CurrentMatch()->Exchange();
    ASSERT_TRUE(
        app->StepUntil([&] { return exchange.ServerCount() == data.saveList.size(); }, 30, "all sent"));
    EXPECT_EQ(Rules::MatchText::CausesToString(data.saveList), benRules.Text());
    EXPECT_EQ(data.CurrentGame().playerInstanceList[kBotSeat].playerType, Rules::PlayerType::AI_MEDIUM);
    const auto botCauses = std::count_if(data.saveList.begin(), data.saveList.end(),
                                         [](const auto& cause) { return cause.playerId == kBotSeat; });
    EXPECT_GT(botCauses, 0);
    EXPECT_EQ(data.saveList.back().playerId, kBotSeat) << "the computer seat did not move last";

    Online::EloInfo annElo;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().GetPlayerEloInfo([&, done](Online::EloInfo info, auto e) {
            annElo = info;
            done(e);
        });
    }));
    EXPECT_NE(annElo.elo, Online::Session::kDefaultElo) << "the ranked result was not applied";
    app->Screenshot("online-match-over");

    // Once the scene has gone, the server's news reaches no match.
    app->Runtime().GetScenes().Load(App::kMenuScene);
    ASSERT_TRUE(app->StepUntil([&] { return online.CurrentMatch() == nullptr; }, 10, "the match unbound"));
    const auto count = data.saveList.size();
    benExchange.CatchUp();
    app->Step(1);
    EXPECT_EQ(data.saveList.size(), count);
}

TEST_F(AppMatchTest, AGameThatCannotBeFetchedIsNotOpenedAndSaysWhy) {
    auto app = StartApp("annie");
    auto& online = *App::OnlinePlay::Instance();
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    app->Log().Expect("error answer.*no such challenge");
    const auto missing = Await([&](auto done) { online.OpenGame("no-such-game", done); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->type, Online::ErrorCode::INVALID);
    const auto noAccount = Await([&](auto done) { online.SignInTestPlayer(1, done); });
    ASSERT_TRUE(noAccount) << "the settings name one developer account only";
    app->Step(1);
    EXPECT_FALSE(app->Runtime().GetScenes().IsLoaded(App::kGameplayScene));
    EXPECT_EQ(online.CurrentMatch(), nullptr);
}

TEST_F(AppMatchTest, AWithdrawnSeatIsPlayedHereToTheEndAndRanksLast) {
    auto ben = SignedIn("benny");
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    auto app = StartApp("annie");
    auto& online = *App::OnlinePlay::Instance();
    ASSERT_FALSE(Await([&](auto done) { online.SignInTestPlayer(0, done); }));
    Online::NewGameConfig config;
    config.randomSeed = kSeed;
    config.isRanked = true;
    std::string id;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().CreateGame(config, {}, nullptr, [&, done](auto game, Online::MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    bool opened = false;
    online.OpenGame(id, [&](Online::MaybeError error) { opened = !error; });
    ASSERT_TRUE(WaitUntil([&] { return opened; }));
    ASSERT_TRUE(app->StepUntil([&] { return online.CurrentMatch() != nullptr; }, 10, "the match is bound"));
    auto& data = *Match::DataManager::Instance();

    // Ben leaves before his first turn; from the server's news on, this device plays his seat.
    ASSERT_FALSE(Await([&](auto done) { ben->WithdrawChallenge(id, done); }));
    std::int32_t draws = 0;
    QElapsedTimer timer;
    timer.start();
    auto* controller = Controller(*app);
    ASSERT_NE(controller, nullptr);
    while (!controller->Rulebook()->GetReadonlySnapshot().IsOver() && timer.elapsed() < kWholeMatchWaitMs) {
        ASSERT_NE(online.CurrentMatch(), nullptr);
        if (controller->IsLocalPlayerActive() && !online.CurrentMatch()->Exchange().SendInFlight()) {
            auto copy = controller->Rulebook()->CopyRulebook();
            AI::RandomAIEngine engine(0, *copy, kSeed + draws++);
            engine.Prepare(*copy);
            controller->EnqueueCause(engine.ChooseCauses().front());
        }
        app->Step(kFrame);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    ASSERT_TRUE(controller->Rulebook()->GetReadonlySnapshot().IsOver());
    EXPECT_EQ(data.CurrentGame().playerInstanceList[1].playerType, Rules::PlayerType::AI_MEDIUM);
    const auto& exchange = online.CurrentMatch()->Exchange();
    ASSERT_TRUE(
        app->StepUntil([&] { return exchange.ServerCount() == data.saveList.size(); }, 30, "all sent"));
    EXPECT_GT(std::count_if(data.saveList.begin(), data.saveList.end(),
                            [](const auto& cause) { return cause.playerId == 1; }),
              0);
    Online::EloInfo annElo;
    ASSERT_FALSE(Await([&](auto done) {
        online.Client().GetPlayerEloInfo([&, done](Online::EloInfo info, auto e) {
            annElo = info;
            done(e);
        });
    }));
    EXPECT_GT(annElo.elo, Online::Session::kDefaultElo) << "the player who left did not rank last";
}
