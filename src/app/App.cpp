#include "app/App.h"

#include "match/DataManager.h"
#include "presentation/director/MatchPreview.h"
#include "services/Services.h"

namespace Tav::App {

void Wire(Platform::Runtime& runtime) {
    // Texts, sound and layouts come first: every scene's QML imports them.
    Services::Install(runtime);
    // The game records, saves and preferences live as long as the app: scenes hand games on through it.
    new Match::DataManager(runtime.GetDataFolder().Path(), runtime.GetPreferences(), &runtime);
    // Scenes register here as they are built; until then the canvas shows the bare ground.
    // The match scene shows a dealt match until the match controller drives it.
    runtime.GetScenes().Register(kGameplayScene, "Scenes/Match", [](QQuickItem& root) {
        new Presentation::MatchPreview(root, Presentation::MatchPreview::DefaultConfig());
    });
}

void Open(Platform::Runtime& runtime) {
    Platform::Scenes& scenes = runtime.GetScenes();
    const int first = runtime.Launch().scene;
    if (scenes.IsRegistered(first)) {
        scenes.Load(first);
    }
}

}  // namespace Tav::App
