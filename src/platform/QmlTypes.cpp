#include "platform/QmlTypes.h"

#include <QQmlEngine>

#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/InputBlocker.h"
#include "platform/SplineMover.h"
#include "platform/SplinePath.h"
#include "platform/TapArea.h"

namespace Tav::Platform {

void RegisterQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    constexpr char kModule[] = "Tav.Platform";
    qmlRegisterType<Animator>(kModule, 1, 0, "Animator");
    qmlRegisterType<AnimatorController>(kModule, 1, 0, "AnimatorController");
    qmlRegisterType<AnimatorState>(kModule, 1, 0, "AnimatorState");
    qmlRegisterType<AnimatorTransition>(kModule, 1, 0, "AnimatorTransition");
    qmlRegisterType<SplinePath>(kModule, 1, 0, "SplinePath");
    qmlRegisterType<SplineMover>(kModule, 1, 0, "SplineMover");
    qmlRegisterType<TapArea>(kModule, 1, 0, "TapArea");
    qmlRegisterType<InputBlocker>(kModule, 1, 0, "InputBlocker");
}

}  // namespace Tav::Platform
