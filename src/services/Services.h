#pragma once

namespace Tav::Platform {
class Runtime;
}

// The app services: texts in five languages, sound, and layouts for the screen's shape.
namespace Tav::Services {

// Makes "import Tav.Services" available to QML (the singletons Localization and Sound, the attached
// LocalizedLabel, SceneLayout) and builds the text and sound services on the running platform, which
// owns them from then on. Call once per runtime, before the first scene loads.
void Install(Platform::Runtime& runtime);

}  // namespace Tav::Services
