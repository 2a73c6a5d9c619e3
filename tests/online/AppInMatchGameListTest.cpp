// The list of the player's other games over a match, in the game itself against the real server:
// it lists the other online match and the save but never the match on screen, a turn taken in the
// other match shows on its button, a tap on a row opens that game (once the last move made here
// has reached the server), and the back key closes it.
#include <QSettings>

#include "ClientFixture.h"
#include "MatchDriver.h"
#include "OnlineAppSteps.h"
#include "RulesFixture.h"
#include "app/App.h"
#include "app/OnlinePlay.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "menus/MatchOptions.h"
#include "online/WireNames.h"
#include "platform/ItemTools.h"
#include "platform/SceneIds.h"
#include "presentation/replay/GameListPanel.h"
#include "rules/MatchText.h"
#include "rules/Powers.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kSeed = 63;
constexpr double kFetchWait = 20;
// The powers of the other online match and of the save, which their rows show.
constexpr int kDragon = static_cast<int>(Rules::DragonType::Righteousness);
constexpr int kSpirit = static_cast<int>(Rules::SpiritType::Elegance);

class AppInMatchGameListTest : public ClientFixture, public ::testing::WithParamInterface<QSize> {
  protected:
    std::unique_ptr<AppHarness> StartApp() { return StartOnlineApp(folder, Url(), "annie", GetParam()); }

    // A match of two; with powers when they are given.
    std::string NewGame(Online::OnlineClient& owner, Online::OnlineClient& joiner, int startingPlayer,
                        int dragon = 0, int spirit = 0) {
        Online::NewGameConfig config;
        config.randomSeed = kSeed;
        config.startingPlayer = startingPlayer;
        Online::DedicatedMetadata meta;
        if (dragon != 0 || spirit != 0) {
            Rules::GameInstance header;
            header.config = Rules::TavRulesConfig::Make(kSeed, 2, startingPlayer, 0, 0, dragon, spirit);
            header.playerInstanceList = {{"", Rules::PlayerType::Human, 0, 0},
                                         {"", Rules::PlayerType::Online, 0, 0}};
            meta.namedStringProperties[Wire::ConfigEntry] = Rules::MatchText::ConfigAsString(header);
        }
        std::string id;
        EXPECT_FALSE(Await([&](auto done) {
            owner.CreateGame(config, {}, &meta, [&, done](auto game, Online::MaybeError error) {
                id = game ? game->id : std::string();
                done(error);
            });
        }));
        EXPECT_FALSE(Await([&](auto done) { joiner.JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
        return id;
    }

    // A controller of the match scene, or none while no match is on screen.
    template <typename Controller>
    static Controller* InMatch(AppHarness& app) {
        auto* root = app.Runtime().GetScenes().Root(Platform::kGameplayScene);
        return root != nullptr ? root->findChild<Controller*>() : nullptr;
    }
    static Presentation::GameListPanel* Panel(AppHarness& app) {
        return InMatch<Presentation::GameListPanel>(app);
    }

    // What a row of the list draws, as the menus' rows draw it.
    struct RowLook {
        bool castle = false;
        bool dragon = false;
        bool spirit = false;
        int seats = 0;
        int turnMarkers = 0;
    };
    static RowLook LookOf(AppHarness& app, const char* rowName) {
        RowLook look;
        QQuickItem* row = app.Find(rowName);
        if (row == nullptr) {
            ADD_FAILURE() << rowName << " is not drawn";
            return look;
        }
        const auto shows = [row](const char* name) {
            auto* picture = Platform::FindItem(row, name);
            return picture != nullptr && picture->isVisible() &&
                   !picture->property("source").toString().isEmpty();
        };
        look.castle = shows("rowCastle");
        look.dragon = shows("rowDragon");
        look.spirit = shows("rowSpirit");
        // A repeater's seats are the row's items but not its objects' children.
        std::vector<QQuickItem*> items = {row};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            look.seats += item->objectName() == "rowSeat" ? 1 : 0;
            look.turnMarkers += item->objectName() == "rowTurn" && item->isVisible() ? 1 : 0;
            const auto children = item->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return look;
    }

    // Opens the list by its button and waits for the online section.
    Presentation::GameListPanel* OpenList(AppHarness& app, std::size_t onlineRows) {
        app.Tap("gameListButton");
        app.StepFrames(2);
        auto* panel = Panel(app);
        EXPECT_TRUE(panel != nullptr && panel->IsOpen());
        EXPECT_TRUE(
            app.StepUntil([&] { return panel && !panel->Loading(); }, kFetchWait, "the online games"));
        EXPECT_EQ(panel ? panel->OnlineGames().size() : 0, onlineRows);
        return panel;
    }

    // A local match against the computer, saved before its first move; its save's path.
    static QString SaveALocalGame() {
        auto& data = *Match::DataManager::Instance();
        Rules::GameInstance local;
        local.config = Rules::TavRulesConfig::Make(5, 2, 0, 0, 0, kDragon, kSpirit);
        local.playerInstanceList = {{"Annie", Rules::PlayerType::Human, 1, 0},
                                    {"AI_NAME_MEDIUM", Rules::PlayerType::AI_MEDIUM, -2, 0}};
        local.activePlayer = 0;
        const QString path = data.Saves().NewSavePath(QDateTime::currentDateTime());
        EXPECT_FALSE(data.Saves().Write(path, Rules::MatchText::SaveString(local, {})).has_value());
        return path;
    }

    // The app signed in as Annie on the online match `id`, begun by the order of play's button.
    std::unique_ptr<AppHarness> StartInMatch(const std::string& id) {
        auto app = StartApp();
        SignInAndOpenGame(*app, id);
        BeginOnlineMatch(*app);
        app->Step(2);
        return app;
    }

    // Two saves of a local match between two people; the app opens the first.
    static void OpenASavedMatch(AppHarness& app) {
        auto& data = *Match::DataManager::Instance();
        Rules::GameInstance local;
        local.config = Rules::TavRulesConfig::Make(5, 2, 0, 0, 0, 0, 0);
        local.playerInstanceList = {{"Annie", Rules::PlayerType::Human, 1, 0},
                                    {"Bruno", Rules::PlayerType::Human, 2, 0}};
        for (int i = 0; i < 2; ++i) {
            ASSERT_FALSE(data.Saves()
                             .Write(data.Saves().NewSavePath(QDateTime::currentDateTime()),
                                    Rules::MatchText::SaveString(local, {}))
                             .has_value());
        }
        data.SetCurrentGame(data.GetGameList().front());
        app.Runtime().GetScenes().Load(Platform::kGameplayScene);
        app.Step(1);
    }

    // Annie's move goes on the wire and every connection drops before the server has read it.
    void MoveThenDrop(AppHarness& app) {
        auto* controller = OnlineController(app);
        ASSERT_NE(controller, nullptr);
        controller->EnqueueCause(Rules::Testing::LegalCauses(*controller->Rulebook()).front());
        ASSERT_TRUE(App::OnlinePlay::Instance()->CurrentMatch()->Exchange().SendInFlight());
        droppedPort = server->Port();
        server.reset();
    }

    // The server comes back on the same port and database.
    void BringServerBack() {
        options.port = droppedPort;
        StartServer();
    }

    // The number of causes the server holds for `id`, as `reader` fetches them.
    static std::size_t StoredCauses(Online::OnlineClient& reader, const std::string& id) {
        std::size_t count = 0;
        EXPECT_FALSE(Await([&](auto done) {
            reader.GetChallenge(id, [&, done](auto game, Online::MaybeError error) {
                count = game ? Rules::MatchText::StringToCauses(game->data.snapshot).size() : 0;
                done(error);
            });
        }));
        return count;
    }

    QTemporaryDir folder;
    quint16 droppedPort = 0;
};

TEST_P(AppInMatchGameListTest, ListsTheOtherGamesTellsOfNewsAndSwitchesByATap) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    const std::string onScreen = NewGame(*ann, *ben, 0);
    const std::string other = NewGame(*ann, *ben, 1, kDragon, kSpirit);
    ann.reset();

    auto app = StartInMatch(onScreen);
    auto& data = *Match::DataManager::Instance();
    const QString localPath = SaveALocalGame();
    auto& online = *App::OnlinePlay::Instance();

    // Benny plays his turn in the other match: its news shows on the button, not on this match.
    MatchDriver driver(Rules::TavRulesConfig::Make(kSeed, 2, 1, 0, 0, kDragon, kSpirit), 11);
    do {
        driver.Next();
    } while (driver.causes.back().causeId != Rules::CauseId::TurnPassed);
    ASSERT_FALSE(Await([&](auto done) {
        ben->SendGameTurnEnd(other, driver.Count(), driver.Text(), {0, 0}, false, done);
    }));
    ASSERT_TRUE(app->StepUntil([&] { return Panel(*app)->News(); }, 10, "the other match's news"));
    EXPECT_TRUE(app->Find("gameListNews")->isVisible());
    app->Screenshot("news-badge");

    auto* panel = OpenList(*app, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->News()) << "opening the list reads the news";
    EXPECT_EQ(panel->OnlineGames().front().game.id, other);
    EXPECT_TRUE(panel->OnlineGames().front().MyTurn());
    ASSERT_EQ(panel->LocalRows().size(), 1);
    EXPECT_TRUE(app->Find("gameListOnlineRow0")->isVisible());
    // Both rows as the menus draw them: the castle, the powers, every seat, the one to move marked.
    for (const char* row : {"gameListOnlineRow0", "gameListLocalRow0"}) {
        const RowLook look = LookOf(*app, row);
        EXPECT_TRUE(look.castle && look.dragon && look.spirit) << row << " lacks a picture";
        EXPECT_EQ(look.seats, 2) << row;
        EXPECT_EQ(look.turnMarkers, 1) << row;
    }
    app->Screenshot("game-list");

    // While it stays open the list is fetched again: a match that starts meanwhile shows up.
    const std::string started = NewGame(*ben, online.Client(), 0);
    ASSERT_TRUE(app->StepUntil([&] { return panel->OnlineGames().size() == 2; }, 2 * kFetchWait,
                               "the new match in the open list"));
    EXPECT_EQ(panel->OnlineGames().back().game.id, started) << "benny's move, after the player's";

    // A tap on the other match opens it in a fresh match scene.
    app->Tap("gameListOnlineRow0");
    ASSERT_TRUE(app->StepUntil(
        [&] { return online.CurrentMatch() != nullptr && online.CurrentMatch()->ChallengeId() == other; }, 10,
        "the other match on screen"));
    EXPECT_EQ(data.CurrentGame().savePath, other);
    EXPECT_EQ(data.saveList.size(), driver.Count()) << "benny's turn is in the opened match";

    // From there, the list offers the first match and the save; the save opens as a local game.
    app->Step(1);
    if (auto* start = app->Window().contentItem()->findChild<QQuickItem*>("introStartButton")) {
        app->Tap(start);
    }
    app->Step(1);
    panel = OpenList(*app, 2);
    ASSERT_NE(panel, nullptr);
    for (const auto& entry : panel->OnlineGames()) {
        EXPECT_NE(entry.game.id, other) << "the match on screen is listed";
    }
    app->Tap("gameListLocalRow0");
    ASSERT_TRUE(app->StepUntil([&] { return online.CurrentMatch() == nullptr && Panel(*app) != nullptr; }, 10,
                               "the saved game on screen"));
    EXPECT_FALSE(data.CurrentGame().isOnline);
    EXPECT_EQ(data.CurrentGame().savePath, localPath.toStdString());
    EXPECT_TRUE(app->Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
}

// Signed out, the list still offers the saves and says how to see the online games.
TEST_P(AppInMatchGameListTest, SignedOutTheOnlineSectionSaysHowToSeeIt) {
    auto app = StartApp();
    ASSERT_NO_FATAL_FAILURE(OpenASavedMatch(*app));
    auto* panel = OpenList(*app, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->OnlineNotice(), "GAMELIST_SIGN_IN");
    EXPECT_EQ(panel->LocalRows().size(), 1) << "the game on screen is listed";
    app->Screenshot("signed-out");
    // The longest of the languages, for the look.
    Services::LocalizationManager::Instance()->SetCurrentLanguage(Services::Language::German);
    app->StepFrames(2);
    app->Screenshot("signed-out-german");
    app->Tap("gameListClose");
    app->StepFrames(2);
    EXPECT_FALSE(panel->IsOpen());
}

// With the server gone the list says so in words; the save stays offered and the match goes on.
TEST_P(AppInMatchGameListTest, WithTheServerDownTheListTellsWhyAndTheMatchGoesOn) {
    auto app = StartApp();
    {
        Online::OnlineClient signUp(Url());
        ASSERT_FALSE(
            Await([&](auto done) { signUp.RegisterPlayer("annie", "secret-annie", "a@example.org", done); }));
    }
    ASSERT_FALSE(Await([&](auto done) { App::OnlinePlay::Instance()->SignInTestPlayer(0, done); }));
    ASSERT_NO_FATAL_FAILURE(OpenASavedMatch(*app));
    server.reset();
    app->Tap("gameListButton");
    app->StepFrames(2);
    auto* panel = Panel(*app);
    ASSERT_TRUE(panel != nullptr && panel->IsOpen());
    ASSERT_TRUE(app->StepUntil([&] { return !panel->Loading(); }, 90, "the fetch to give up"));
    EXPECT_TRUE(panel->OnlineGames().empty());
    EXPECT_TRUE(panel->OnlineNotice().startsWith("ONLINE_ERROR_")) << panel->OnlineNotice().toStdString();
    EXPECT_EQ(panel->LocalRows().size(), 1);
    app->Screenshot("server-down");
    EXPECT_TRUE(app->Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    EXPECT_TRUE(panel->IsOpen());
}

// The back key closes the open list before it reaches the options; a switch asked for while a
// move is lost on a dropped connection waits, saying so, until the server has it.
TEST_P(AppInMatchGameListTest, TheBackKeyClosesTheListAndASwitchWaitsForTheLastMove) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    const std::string onScreen = NewGame(*ann, *ben, 0);
    ann.reset();
    auto app = StartInMatch(onScreen);
    auto& data = *Match::DataManager::Instance();
    const QString localPath = SaveALocalGame();
    auto& online = *App::OnlinePlay::Instance();
    auto* matchOptions = InMatch<Menus::MatchOptions>(*app);
    ASSERT_NE(matchOptions, nullptr);

    auto* panel = OpenList(*app, 0);
    ASSERT_NE(panel, nullptr);
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    EXPECT_FALSE(panel->IsOpen()) << "the back key left the list open";
    EXPECT_FALSE(matchOptions->IsOpen()) << "the back key went past the open list";
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    EXPECT_TRUE(matchOptions->IsOpen()) << "with the list closed the key is the options' again";
    app->PressKey(Qt::Key_Escape);
    app->StepFrames(2);
    ASSERT_FALSE(matchOptions->IsOpen());

    MoveThenDrop(*app);
    app->Tap("gameListButton");
    app->StepFrames(2);
    ASSERT_TRUE(panel->IsOpen());
    app->Tap("gameListLocalRow0");
    app->Step(1);
    ASSERT_TRUE(online.CurrentMatch() != nullptr && online.CurrentMatch()->Leaving());
    EXPECT_EQ(data.CurrentGame().savePath, onScreen) << "switched while the move was lost on the way";
    EXPECT_TRUE(app->Find("sendingNotice")->isVisible());
    app->Screenshot("still-sending");
    Services::LocalizationManager::Instance()->SetCurrentLanguage(Services::Language::German);
    app->StepFrames(2);
    app->Screenshot("still-sending-german");
    Services::LocalizationManager::Instance()->SetCurrentLanguage(Services::Language::English);

    BringServerBack();
    ASSERT_TRUE(app->StepUntil([&] { return online.CurrentMatch() == nullptr && Panel(*app) != nullptr; }, 30,
                               "the switch once the move has arrived"));
    EXPECT_EQ(data.CurrentGame().savePath, localPath.toStdString());
    EXPECT_EQ(StoredCauses(*ben, onScreen), 1u) << "the server lacks the move";
}

// The options' way back to the menus waits for the last move as the list's rows do.
TEST_P(AppInMatchGameListTest, LeavingByTheOptionsWaitsForTheLastMoveToo) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    const std::string onScreen = NewGame(*ann, *ben, 0);
    ann.reset();
    auto app = StartInMatch(onScreen);
    auto* matchOptions = InMatch<Menus::MatchOptions>(*app);
    ASSERT_NE(matchOptions, nullptr);

    MoveThenDrop(*app);
    app->Tap("matchOptionsButton");
    app->StepFrames(2);
    app->Tap("leaveMatchButton");
    app->StepFrames(2);
    ASSERT_NE(matchOptions->Question(), nullptr);
    // The question says what leaving an online match does: it waits on the server, not here.
    auto* words = matchOptions->Question()->findChild<QQuickItem*>("description");
    ASSERT_NE(words, nullptr);
    const QString said = words->property("text").toString();
    EXPECT_TRUE(said.contains(QStringLiteral("on the server"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("this device"))) << said.toStdString();
    app->Screenshot("leave-question-online");
    app->Tap(matchOptions->Question()->findChild<QQuickItem*>("confirmButton"));
    app->Step(1);
    EXPECT_TRUE(app->Runtime().GetScenes().IsLoaded(Platform::kGameplayScene))
        << "left while the move was lost";
    EXPECT_TRUE(app->Find("sendingNotice")->isVisible());
    EXPECT_FALSE(matchOptions->IsOpen()) << "the options stay open over the wait";

    BringServerBack();
    ASSERT_TRUE(app->StepUntil([&] { return app->Runtime().GetScenes().IsLoaded(Platform::kMenuScene); }, 30,
                               "the menus once the move has arrived"));
    EXPECT_FALSE(Match::DataManager::Instance()->HasCurrentGame());
    EXPECT_EQ(StoredCauses(*ben, onScreen), 1u) << "the server lacks the move";
}

INSTANTIATE_TEST_SUITE_P(
    BothOrientations, AppInMatchGameListTest,
    ::testing::Values(QSize(720, 1280), QSize(1024, 768), QSize(390, 844), QSize(1920, 1080)),
    [](const ::testing::TestParamInfo<QSize>& size) {
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

}  // namespace
