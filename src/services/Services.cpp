#include "services/Services.h"

#include "platform/Runtime.h"
#include "services/audio/AudioManager.h"
#include "services/layout/ScreenFacts.h"
#include "services/localization/LocalizationManager.h"

// Generated from the QML_ELEMENT marks. Called by hand: in a static library nothing else would keep
// the generated registration from being dropped by the linker.
void qml_register_types_Tav_Services();

namespace Tav::Services {

void Install(Platform::Runtime& runtime) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        qml_register_types_Tav_Services();
    }
    LocalizationManager::Instance();
    AudioManager::Instance();
    // The design the canvas scales follows the same category as the screens' layouts.
    runtime.GetCanvas().SetLandscapeTest([](QSize window) {
        return ScreenFacts{window, {}, 0}.IsLandscape();
    });
}

}  // namespace Tav::Services
