/*
 * Builds the window, QML engine and services in the order of their dependencies, and takes them
 * down in an order of its own. Every part lives as long as the one Runtime, which Instance()
 * returns. In stepped use, Step splits a time span into frames, and StepFrames advances the clock
 * for each one and then delivers the events that are waiting.
 */
#include "platform/Runtime.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/ArtImageProvider.h"
#include "platform/QmlTypes.h"

namespace Tav::Platform {

namespace {
Runtime* current = nullptr;
}  // namespace

void Runtime::PrepareProcess() {
    // A render loop already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
}

Runtime::Runtime(RuntimeOptions options)
    : launch(options.launch),
      dataFolder(std::make_unique<DataFolder>(launch.dataDir)),
      preferences(std::make_unique<Preferences>(dataFolder->File(QString::fromLatin1(kPreferencesFile)))) {
    Q_ASSERT_X(current == nullptr, "Runtime", "one runtime per app");
    // Set before the parts below exist, so code run during construction can reach this object
    // while some of its pointers are still null.
    current = this;
    // Each root goes to the front, so walking backwards keeps the given order: for A, B, adding B
    // and then A leaves A searched first.
    for (auto root = options.extraAssetRoots.crbegin(); root != options.extraAssetRoots.crend(); ++root) {
        assets.AddRootFront(*root);
    }
    RegisterQmlTypes();
    engine = std::make_unique<QQmlEngine>();
    // Where CMake's QML modules keep their QML files (Tav.Services' Theme); Qt 6.4's engine does not
    // look there by itself.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->addImageProvider(QString::fromLatin1(ArtImageProvider::kName), new ArtImageProvider(assets));
    captures = new CaptureImageProvider();
    engine->addImageProvider(QString::fromLatin1(CaptureImageProvider::kName), captures);
    templates = std::make_unique<Templates>(*engine, assets);

    window = std::make_unique<QQuickWindow>();
    window->setColor(options.ground);
    window->resize(launch.window);
    window->setTitle(QStringLiteral("Tav"));
    clock = std::make_unique<Clock>(options.clockMode);
    // After the window: its render loop installs a driver of its own when it is created.
    clock->InstallAnimationDriver();
    scheduler = std::make_unique<Scheduler>(*clock);
    canvas = std::make_unique<Canvas>(*window);
    scenes = std::make_unique<Scenes>(*templates, *canvas->SceneLayer());
    backKey = std::make_unique<BackKey>(*window);
    capture = std::make_unique<ScreenCapture>(*window, *captures);
    device = options.device ? options.device(*window) : std::make_unique<WindowDevice>(*window);
}

Runtime::~Runtime() {
    // Routines first (their frames may hold views), then the views, then what drew them.
    scheduler.reset();
    scenes.reset();
    canvas.reset();
    // Deletes the views still queued for deletion now, while the window and the engine they were
    // built with are alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    device.reset();
    capture.reset();
    backKey.reset();
    window.reset();
    clock.reset();
    templates.reset();
    engine.reset();
    // Saved after the teardown above, so that preferences written during it reach the disk too.
    preferences->Save();
    if (current == this) {
        current = nullptr;
    }
}

Runtime* Runtime::Instance() {
    return current;
}

void Runtime::Show() {
    window->show();
}

void Runtime::StepFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        clock->AdvanceFrame(frameSeconds);
        QCoreApplication::processEvents();
        // Sent explicitly because processEvents may leave deferred deletes in the queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Runtime::Step(double seconds) {
    if (seconds <= 0) {
        return;
    }
    // Rounds up so that no frame exceeds the normal length: a span of 2.5 frame lengths becomes 3
    // frames of about 0.83 each. The small subtraction keeps rounding error on a whole number from
    // adding a frame.
    const int frames = static_cast<int>(std::ceil(seconds / Clock::kFrameSeconds - 1e-9));
    StepFrames(frames, seconds / frames);
}

}  // namespace Tav::Platform
