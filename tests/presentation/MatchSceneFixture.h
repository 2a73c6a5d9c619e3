#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "harness/AppHarness.h"
#include "presentation/director/MatchPreview.h"
#include "services/Services.h"

namespace Tav::Testing {

// The scene index of the match screen, as the app registers it.
inline constexpr int kMatchScene = 2;

// The match scene over a dealt match of a chosen layout and seat count, off screen; `adjust` may
// change the rest of the match's configuration.
inline std::unique_ptr<AppHarness> OpenMatchScene(int layoutId, int seats, QSize window = {1080, 1920},
                                                  std::function<void(Rules::TavRulesConfig&)> adjust = {}) {
    AppHarness::Options options;
    options.window = window;
    options.wire = [layoutId, seats, adjust](Platform::Runtime& runtime) {
        Services::Install(runtime);
        runtime.GetScenes().Register(kMatchScene, "Scenes/Match",
                                     [layoutId, seats, adjust](QQuickItem& root) {
                                         auto config = Presentation::MatchPreview::DefaultConfig();
                                         config.boardLayoutId = layoutId;
                                         config.playerCount = seats;
                                         if (adjust) {
                                             adjust(config);
                                         }
                                         new Presentation::MatchPreview(root, config);
                                     });
    };
    options.scene = kMatchScene;
    return std::make_unique<AppHarness>(options);
}

inline Presentation::MatchPreview& PreviewOf(AppHarness& app) {
    auto* preview = app.Find("matchScene")->findChild<Presentation::MatchPreview*>();
    EXPECT_NE(preview, nullptr);
    return *preview;
}

}  // namespace Tav::Testing
