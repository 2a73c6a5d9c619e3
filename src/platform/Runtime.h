#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/Assets.h"
#include "platform/BackKey.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/LaunchSettings.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "platform/Scheduler.h"
#include "platform/ScreenCapture.h"
#include "platform/Templates.h"

namespace Tav::Platform {

struct RuntimeOptions {
    LaunchSettings launch;
    ClockMode clockMode = ClockMode::RealTime;
    QColor ground = QColor(QStringLiteral("#0f1a2e"));  // ink blue, until a scene covers it
    QStringList extraAssetRoots;                        // searched before the app's own
    // Makes the device the app runs on, over the window; empty gives the window's own. Tests
    // put a phone or tablet display here.
    std::function<std::unique_ptr<Device>(QQuickWindow&)> device;
};

// The engine the app stands on: one window, one canvas, one clock, the routines, assets,
// templates, scenes, preferences and data folder. One per app; a test builds and drops it whole.
class Runtime : public QObject {
    Q_OBJECT
  public:
    static constexpr char kPreferencesFile[] = "preferences.ini";

    // Before the QGuiApplication exists: the basic render loop keeps every animation on the clock's
    // thread, which the animation driver needs.
    static void PrepareProcess();

    explicit Runtime(RuntimeOptions options);
    ~Runtime() override;

    static Runtime* Instance();

    const LaunchSettings& Launch() const { return launch; }
    const DataFolder& GetDataFolder() const { return *dataFolder; }
    Preferences& GetPreferences() { return *preferences; }
    Assets& GetAssets() { return assets; }
    QQmlEngine& Engine() { return *engine; }
    Templates& GetTemplates() { return *templates; }
    QQuickWindow& Window() { return *window; }
    Canvas& GetCanvas() { return *canvas; }
    Clock& GetClock() { return *clock; }
    Scheduler& GetScheduler() { return *scheduler; }
    Scenes& GetScenes() { return *scenes; }
    BackKey& GetBackKey() { return *backKey; }
    ScreenCapture& Capture() { return *capture; }
    const Device& GetDevice() const { return *device; }
    Device& GetDevice() { return *device; }

    void Show();
    // Stepped mode: each frame is followed by the events Qt posted during it, deferred deletes
    // included, as the event loop would do between frames.
    void StepFrames(int frames, double frameSeconds = Clock::kFrameSeconds);
    // Whole frames of at most one frame length each, adding up to seconds.
    void Step(double seconds);

  private:
    LaunchSettings launch;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<Preferences> preferences;
    Assets assets;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<Templates> templates;
    CaptureImageProvider* captures = nullptr;  // owned by the engine
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Scenes> scenes;
    std::unique_ptr<BackKey> backKey;
    std::unique_ptr<ScreenCapture> capture;
    std::unique_ptr<Device> device;
};

}  // namespace Tav::Platform
