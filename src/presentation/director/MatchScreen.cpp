#include "presentation/director/MatchScreen.h"

#include <array>

#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Presentation {
namespace {

Rules::GameInstance WatchedGame() {
    static const std::array<const char*, 2> kNames = {"Ayla", "Bruno"};
    Rules::GameInstance game;
    game.config = MatchPreview::DefaultConfig();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        game.playerInstanceList.push_back(
            {kNames[i], Rules::PlayerType::AI_MEDIUM, -static_cast<int>(i) - 1, 0});
    }
    return game;
}

}  // namespace

void SetUpMatchScene(QQuickItem& root, Match::DataManager& data, std::function<void()> loadMenu,
                     MatchFlow::Hooks flowHooks) {
    if (!data.HasCurrentGame()) {
        data.SetCurrentGame(WatchedGame());
    }
    auto* director = new TavGraphicManager(root);
    director->SetFlowHooks(std::move(flowHooks));
    Match::MatchScene scene(*director);
    scene.input = &director->Input();
    scene.makePlanner = [] { return std::make_unique<Match::AIPlanner>(); };
    scene.loadMenu = std::move(loadMenu);
    auto* controller = new Match::MatchController(data, std::move(scene), {}, &root);
    director->Attach(controller, data.CurrentGame().playerInstanceList);
    // The match begins on the turn-order intro's start button.
    controller->SceneStart();
}

}  // namespace Tav::Presentation
