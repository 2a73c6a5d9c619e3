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
    static constexpr double kSkipBonus = 10;  // a tap pushes the count past the end at once

    SplashLoader(QQuickItem& sceneRoot, Platform::Runtime& runtime);

    void SkipSplashScreen();
    double Elapsed() const { return startTime; }
    bool IsLoading() const { return loading; }

  private:
    Platform::Routine LoadMainMenu();

    Platform::Runtime& runtime;
    QPointer<QQuickItem> root;
    double startTime = 0;
    bool skip = false;
    bool loading = false;
};

}  // namespace Tav::Menus
