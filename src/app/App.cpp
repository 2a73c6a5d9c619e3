#include "app/App.h"

namespace Tav::App {

void Wire(Platform::Runtime& runtime) {
    // Scenes register here as they are built; until then the canvas shows the bare ground.
    (void)runtime;
}

void Open(Platform::Runtime& runtime) {
    Platform::Scenes& scenes = runtime.GetScenes();
    const int first = runtime.Launch().scene;
    if (scenes.IsRegistered(first)) {
        scenes.Load(first);
    }
}

}  // namespace Tav::App
