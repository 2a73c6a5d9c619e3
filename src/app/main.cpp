// Starts the game: launch settings, the platform, then the first scene.
#include <QGuiApplication>
#include <cstdio>

#include "platform/Runtime.h"

int main(int argc, char* argv[]) {
    Tav::Platform::Runtime::PrepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tav"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tav"));

    QString error;
    const auto launch = Tav::Platform::LaunchSettings::Parse(QGuiApplication::arguments(), &error);
    if (!launch) {
        std::fprintf(stderr, "tav: %s\n", qPrintable(error));
        return 2;
    }
    Tav::Platform::RuntimeOptions options;
    options.launch = *launch;
    Tav::Platform::Runtime runtime(options);
    // The scenes register here as they are built; until then the canvas shows the bare ground.
    Tav::Platform::Scenes& scenes = runtime.GetScenes();
    if (scenes.IsRegistered(launch->scene)) {
        scenes.Load(launch->scene);
    }
    runtime.Show();
    return QGuiApplication::exec();
}
