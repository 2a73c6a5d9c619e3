#include "devtools/QmlTypes.h"

// Generated from the QML_ELEMENT marks. Called by hand: in a static library nothing else would
// keep the generated registration from being dropped by the linker.
void qml_register_types_Tav_DevTools();

namespace Tav::DevTools {

void RegisterQmlTypes() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        qml_register_types_Tav_DevTools();
    }
}

}  // namespace Tav::DevTools
