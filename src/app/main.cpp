// Starts the game: launch settings, the platform, the app's scenes, then the first of them.
#include <QGuiApplication>
#include <cstdio>

#include "app/App.h"

int main(int argc, char* argv[]) {
    // Runs before the application object exists, so what it prepares is in place when Qt starts.
    Tav::Platform::Runtime::PrepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tav"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tav"));

    QString error;
    const auto launch = Tav::Platform::LaunchSettings::Parse(QGuiApplication::arguments(), &error);
    if (!launch) {
        std::fprintf(stderr, "tav: %s\n", qPrintable(error));
        // Bad launch settings end the program before any runtime is built.
        return 2;
    }
    Tav::Platform::RuntimeOptions options;
    options.launch = *launch;
    Tav::Platform::Runtime runtime(options);
    // Scenes must be registered before Open, which opens the first one only if it is registered.
    Tav::App::Wire(runtime);
    Tav::App::Open(runtime);
    runtime.Show();
    return QGuiApplication::exec();
}
