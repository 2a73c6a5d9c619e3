#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <vector>

#include "MatchSceneFixture.h"
#include "ScreenTiles.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Preferences.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Testing {

// The match scene on the current game of `data` through the real director and controller, as
// the app wires it but started at once, without the turn-order intro. `director` and
// `controller` are set when the scene loads; they and `data` must outlive the harness.
inline std::unique_ptr<AppHarness> OpenControlledMatch(Match::DataManager& data, QSize window,
                                                       Presentation::TavGraphicManager*& director,
                                                       Match::MatchController*& controller) {
    AppHarness::Options options;
    options.window = window;
    options.wire = [&data, &director, &controller](Platform::Runtime& runtime) {
        Services::Install(runtime);
        runtime.GetScenes().Register(
            kMatchScene, "Scenes/Match", [&data, &director, &controller](QQuickItem& root) {
                director = new Presentation::TavGraphicManager(root);
                Match::MatchScene scene(*director);
                scene.makePlanner = [] { return std::make_unique<Match::AIPlanner>(); };
                controller = new Match::MatchController(data, std::move(scene), {}, &root);
                director->Attach(controller, data.CurrentGame().playerInstanceList);
                controller->SceneStart();
                controller->TriggerGameStart();
            });
    };
    options.scene = kMatchScene;
    return std::make_unique<AppHarness>(options);
}

// While a computer seat thinks on its worker, each stepped frame waits this long in real time, so
// a slow machine (or a sanitizer build) costs stepped time only in proportion to its slowness.
inline constexpr auto kThinkingPause = std::chrono::milliseconds(10);

// A game of the default settings with `seats` seats named Ayla, Bruno, Chen and Dana: seat 0 is
// `first`, the others easy computers.
inline Rules::GameInstance SeatedGame(int seats, Rules::PlayerType first) {
    Rules::GameInstance game;
    game.config = Presentation::MatchPreview::DefaultConfig();
    game.config.playerCount = seats;
    const char* names[] = {"Ayla", "Bruno", "Chen", "Dana"};
    for (int i = 0; i < seats; ++i) {
        const bool isFirst = i == 0;
        game.playerInstanceList.push_back(
            {names[i], isFirst ? first : Rules::PlayerType::AI_EASY, isFirst ? 0 : -1, 0});
    }
    return game;
}

// A match on the match screen through the real controller, with a data folder and preferences of
// its own: set the current game of `data` (and save what it needs), then `Open` it.
struct ScreenMatch {
    QTemporaryDir dir;
    std::unique_ptr<Platform::Preferences> preferences =
        std::make_unique<Platform::Preferences>(dir.filePath("preferences.ini"));
    std::unique_ptr<Match::DataManager> data = std::make_unique<Match::DataManager>(dir.path(), *preferences);
    std::unique_ptr<AppHarness> app;
    Presentation::TavGraphicManager* director = nullptr;
    Match::MatchController* controller = nullptr;

    void Open(QSize window) { app = OpenControlledMatch(*data, window, director, controller); }
    void Open(const Rules::GameInstance& game, QSize window) {
        data->SetCurrentGame(game);
        Open(window);
    }
    // Opens `game` saved with `causes` played, as a resumed match: the causes are replayed
    // through the rules and the match opens at the position they lead to.
    void OpenAt(const Rules::GameInstance& game, const std::vector<Rules::GeneralCause>& causes,
                QSize window) {
        data->SetCurrentGame(game);
        if (!causes.empty()) {
            data->saveList = causes;
            Rules::TavRules replay(game.config);
            (void)replay.Prepare();
            for (auto cause : causes) {
                (void)replay.CauseManager().CauseValidator(cause);
            }
            EXPECT_TRUE(data->Save(replay.GetReadonlySnapshot().ActivePlayer()));
        }
        Open(window);
    }

    [[nodiscard]] const Rules::TavMatchState& Live() const {
        return controller->Rulebook()->GetReadonlySnapshot();
    }

    // Tiles the screen shows unlike the rules, on the castle and on the board of `seat`.
    [[nodiscard]] int CastleMismatches() const {
        return Testing::CastleMismatches(*director->Views(), Live());
    }
    [[nodiscard]] int BoardMismatches(int seat) const {
        return Testing::BoardMismatches(*director->Views(), Live(), seat);
    }
};

}  // namespace Tav::Testing
