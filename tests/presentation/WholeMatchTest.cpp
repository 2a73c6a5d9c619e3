#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <thread>

#include "MatchSceneFixture.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Preferences.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Testing {
namespace {

// Tiles on screen that the rules do not have, or tiles the rules have that the screen lacks.
int Mismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state) {
    int mismatches = 0;
    auto& castle = views.Castle();
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                const bool holds = !state.CentralBoard().IsCellNull({x, y, z});
                mismatches += (castle.TileAt({x, y, z}) != nullptr) != holds ? 1 : 0;
            }
        }
    }
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 6; ++z) {
                    const bool holds = Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) &&
                                       !state.Player(seat).IsCellNull({x, y, z});
                    mismatches += (views.Boards().TileAt(seat, {x, y, z}) != nullptr) != holds ? 1 : 0;
                }
            }
        }
    }
    return mismatches;
}

struct MatchOnScreen {
    QTemporaryDir dir;
    std::unique_ptr<Platform::Preferences> preferences;
    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<AppHarness> app;
    Presentation::TavGraphicManager* director = nullptr;
    Match::MatchController* controller = nullptr;

    MatchOnScreen(int layoutId, int seats, QSize window) {
        preferences = std::make_unique<Platform::Preferences>(dir.filePath("preferences.ini"));
        data = std::make_unique<Match::DataManager>(dir.path(), *preferences);
        Rules::GameInstance game;
        game.config = Presentation::MatchPreview::DefaultConfig();
        game.config.boardLayoutId = layoutId;
        game.config.playerCount = seats;
        const char* names[] = {"Ayla", "Bruno", "Chen", "Dana"};
        for (int i = 0; i < seats; ++i) {
            game.playerInstanceList.push_back({names[i], Rules::PlayerType::AI_EASY, -1, 0});
        }
        data->SetCurrentGame(game);
        AppHarness::Options options;
        options.window = window;
        options.wire = [this](Platform::Runtime& runtime) {
            runtime.GetScenes().Register(kMatchScene, "Scenes/Match", [this](QQuickItem& root) {
                director = new Presentation::TavGraphicManager(root);
                Match::MatchScene scene(*director);
                scene.makePlanner = [] { return std::make_unique<Match::AIPlanner>(); };
                controller = new Match::MatchController(*data, std::move(scene), {}, &root);
                director->Attach(controller, data->CurrentGame().playerInstanceList);
                controller->SceneStart();
                controller->TriggerGameStart();
            });
        };
        options.scene = kMatchScene;
        app = std::make_unique<AppHarness>(options);
    }

    // Steps until the match is over and every consequence has been played.
    bool PlayToEnd(double deadline) {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return controller->Rulebook()->GetReadonlySnapshot().IsOver() &&
                       controller->PendingConsequences() == 0 && !controller->IsThinking();
            },
            deadline, "the match to end on screen");
    }
};

struct Table {
    int layoutId;
    int seats;
    QSize window;
};

class WholeMatchTest : public ::testing::TestWithParam<Table> {};

TEST_P(WholeMatchTest, AComputerMatchPlaysToItsEndOnScreenAndTheScreenMatchesTheRules) {
    const auto table = GetParam();
    MatchOnScreen match(table.layoutId, table.seats, table.window);
    match.app->Runtime().GetClock().SetTimeScale(4);
    ASSERT_TRUE(match.PlayToEnd(900));
    match.app->Step(2);
    const auto& state = match.controller->Rulebook()->GetReadonlySnapshot();
    EXPECT_EQ(Mismatches(*match.director->Views(), state), 0);
    EXPECT_GT(match.director->PlayedConsequences(), 20);
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        const auto& player = state.Player(seat);
        EXPECT_EQ(match.director->Views()->Boards().Panel(seat)->ShownScore(),
                  player.PlayerScore() - player.PlayerScoreRef().DragonScore());
    }
    match.app->Screenshot("end");
}

INSTANTIATE_TEST_SUITE_P(SeatsAndShapes, WholeMatchTest,
                         ::testing::Values(Table{12, 2, {1080, 1920}}, Table{13, 3, {1920, 1080}},
                                           Table{14, 4, {390, 844}}, Table{0, 4, {1024, 768}}));

}  // namespace
}  // namespace Tav::Testing
