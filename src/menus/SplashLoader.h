#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/Routine.h"

namespace Tav::Platform {
class Runtime;
}

namespace Tav::Menus {

// The splash of the init scene: shown for a few seconds or until a tap, then the menus come in
// on top and the splash goes.
class SplashLoader : public QObject {
    Q_OBJECT
  public:
    static constexpr double kSplashSeconds = 6.5;

    SplashLoader(QQuickItem& sceneRoot, Platform::Runtime& runtime);

    void SkipSplashScreen();

  private:
    Platform::Routine LoadMainMenu();

    Platform::Runtime& runtime;
    QPointer<QQuickItem> root;
    double shownSeconds = 0;
    bool skip = false;
    bool loading = false;
};

}  // namespace Tav::Menus
