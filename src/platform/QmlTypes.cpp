#include "platform/QmlTypes.h"

// Generated from the QML_ELEMENT marks. Called by hand: in a static library nothing else would
// keep the generated registration from being dropped by the linker.
void qml_register_types_Tav_Platform();

namespace Tav::Platform {

void RegisterQmlTypes() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        qml_register_types_Tav_Platform();
    }
}

}  // namespace Tav::Platform
