#pragma once

#include <memory>

#include "MatchSceneFixture.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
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

}  // namespace Tav::Testing
