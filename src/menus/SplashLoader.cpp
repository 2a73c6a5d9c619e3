#include "menus/SplashLoader.h"

#include "platform/Runtime.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "services/layout/ScreenFacts.h"

namespace Tav::Menus {

SplashLoader::SplashLoader(QQuickItem& sceneRoot, Platform::Runtime& runtime_)
    : QObject(&sceneRoot), runtime(runtime_), root(&sceneRoot) {
    // A tablet is held on its side and a phone upright; a screen of unknown size turns as it will.
    switch (Services::ScreenFacts::Current().Category()) {
        case Services::DeviceCategory::Tablet:
            runtime.GetDevice().AllowOrientations(Qt::LandscapeOrientation |
                                                  Qt::InvertedLandscapeOrientation);
            break;
        case Services::DeviceCategory::Phone:
            runtime.GetDevice().AllowOrientations(Qt::PortraitOrientation | Qt::InvertedPortraitOrientation);
            break;
        default:
            break;
    }
    if (auto* tap = sceneRoot.findChild<Platform::TapArea*>(QStringLiteral("splashTap"))) {
        tap->OnTap([this] { SkipSplashScreen(); });
    }
    Platform::Start(this, LoadMainMenu());
}

void SplashLoader::SkipSplashScreen() {
    if (loading) {
        return;  // the menus are on their way
    }
    skip = true;
    if (root) {
        root->setProperty("skipSplashScreen", true);
    }
}

Platform::Routine SplashLoader::LoadMainMenu() {
    co_await Platform::NextFrame();
    while (shownSeconds < kSplashSeconds && !skip) {
        co_await Platform::NextFrame();
        shownSeconds += runtime.GetClock().DeltaTime();
    }
    loading = true;
    if (auto* tap = root ? root->findChild<Platform::TapArea*>(QStringLiteral("splashTap")) : nullptr) {
        tap->SetInteractable(false);
    }
    Platform::Runtime* app = &runtime;
    app->GetScenes().Load(Platform::kMenuScene, Platform::SceneLoad::Additive);
    // The init scene owns this routine, so it goes once the routine has returned.
    QMetaObject::invokeMethod(
        app, [app] { app->GetScenes().Unload(Platform::kInitScene); }, Qt::QueuedConnection);
}

}  // namespace Tav::Menus
