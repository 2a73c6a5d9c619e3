#pragma once

namespace Tav::Platform {

// The app's scenes by the numbers that the scene list and `--scene N` use. One home for them, so
// that every folder loading a scene by number agrees on it.
enum SceneId : int {
    kInitScene = 0,
    kMenuScene = 1,
    kGameplayScene = 2,
    kDeveloperScene = 3,
};

}  // namespace Tav::Platform
