#pragma once

namespace Tav::Platform {
class Runtime;
}

// The app services: texts in five languages, sound, layouts for the screen's shape, and the screens'
// colours and type.
namespace Tav::Services {

// Makes "import Tav.Services" available to QML (the singletons Localization, Sound, ScreenShape,
// Theme and the ThemePalette it reads, the attached LocalizedLabel), builds the text and sound
// services on the running platform, which owns them from then on, and gives the canvas the screens'
// landscape test. Call once per runtime, before the first scene loads.
void Install(Platform::Runtime& runtime);

}  // namespace Tav::Services
