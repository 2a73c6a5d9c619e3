#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "platform/ItemTools.h"

namespace Tav::Testing {

namespace {
constexpr int kExposeTimeoutMs = 5000;

void PolishTree(QQuickItem* item) {
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) {
        PolishTree(child);
    }
}

// One for the process: Qt keeps a list of the devices ever registered. The application owns it.
QPointingDevice* TouchScreen() {
    static QPointingDevice* device = [] {
        QPointingDevice* created = QTest::createTouchDevice();
        created->setParent(QCoreApplication::instance());
        return created;
    }();
    return device;
}

// The names a test could have meant, to make a failed lookup easy to mend.
void CollectNames(QQuickItem* item, QStringList& names) {
    if (!item->objectName().isEmpty()) {
        names.append(item->objectName());
    }
    for (QQuickItem* child : item->childItems()) {
        CollectNames(child, names);
    }
}

QString CurrentTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = info ? QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name())
                        : QStringLiteral("no-test");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral(TAV_SCREENSHOT_DIR) + QLatin1Char('/') + name;
}
}  // namespace

AppHarness::AppHarness() : AppHarness(Options{}) {}

AppHarness::AppHarness(Options options) {
    dataFolder = options.dataDir.isEmpty() ? dataDir.path() : options.dataDir;
    EXPECT_TRUE(options.dataDir.isEmpty() ? dataDir.isValid() : QDir(dataFolder).exists())
        << "no data folder " << dataFolder.toStdString();
    Platform::RuntimeOptions runtimeOptions;
    runtimeOptions.launch.window = options.window;
    runtimeOptions.launch.dataDir = dataFolder;
    runtimeOptions.clockMode = Platform::ClockMode::Stepped;
    runtimeOptions.extraAssetRoots = options.assetRoots;
    runtime = std::make_unique<Platform::Runtime>(runtimeOptions);
    if (options.wire) {
        options.wire(*runtime);
    }
    if (options.scene >= 0) {
        EXPECT_TRUE(runtime->GetScenes().Load(options.scene)) << "scene " << options.scene;
    }
    runtime->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&runtime->Window(), kExposeTimeoutMs));
    // Let the animation system start its timers before the first stepped frame.
    runtime->StepFrames(1);
}

AppHarness::~AppHarness() {
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    log.CheckExpectationsMet();
}

bool AppHarness::StepUntil(const std::function<bool()>& done, double deadline, const QString& what) {
    const Platform::Clock& clock = runtime->GetClock();
    const double end = clock.UnscaledTime() + deadline;
    while (!done()) {
        if (clock.UnscaledTime() >= end - 1e-9) {
            ADD_FAILURE() << what.toStdString() << " did not happen within " << deadline
                          << " stepped seconds";
            return false;
        }
        runtime->StepFrames(1);
    }
    return true;
}

bool AppHarness::RunToEnd(const Platform::RoutineHandle& routine, double deadline) {
    return StepUntil([&routine] { return !routine.IsRunning(); }, deadline,
                     QStringLiteral("the routine's end"));
}

QQuickItem* AppHarness::Find(const QString& name) {
    QQuickItem* item = Platform::FindItem(Window().contentItem(), name);
    if (item == nullptr) {
        constexpr int kNamesShown = 40;
        QStringList names;
        CollectNames(Window().contentItem(), names);
        ADD_FAILURE() << "no item named " << name.toStdString() << "; named items: "
                      << names.mid(0, kNamesShown).join(QStringLiteral(", ")).toStdString();
    }
    return item;
}

void AppHarness::Tap(const QString& name) {
    if (QQuickItem* item = Find(name)) {
        Tap(item);
    }
}

bool AppHarness::CheckTappable(QQuickItem* item, QPointF windowPoint) {
    Polish();
    if (!item->isVisible()) {
        ADD_FAILURE() << "tapped an invisible item " << item->objectName().toStdString();
        return false;
    }
    if (!QRectF(QPointF(), Window().size()).contains(windowPoint)) {
        ADD_FAILURE() << "tapped an item off screen " << item->objectName().toStdString();
        return false;
    }
    return true;
}

void AppHarness::Tap(QQuickItem* item) {
    Polish();
    const QPointF centre = Platform::SceneCentre(item);
    if (CheckTappable(item, centre)) {
        TapAt(centre);
    }
}

void AppHarness::TouchTap(QQuickItem* item) {
    Polish();
    const QPoint centre = Platform::SceneCentre(item).toPoint();
    if (!CheckTappable(item, centre)) {
        return;
    }
    QTest::touchEvent(&Window(), TouchScreen()).press(0, centre, &Window());
    QTest::touchEvent(&Window(), TouchScreen()).release(0, centre, &Window());
    QCoreApplication::processEvents();
}

void AppHarness::TapAt(QPointF windowPoint) {
    Polish();
    QTest::mouseClick(&Window(), Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
    QCoreApplication::processEvents();
}

void AppHarness::PressKey(Qt::Key key) {
    QTest::keyClick(&Window(), key);
    QCoreApplication::processEvents();
}

QString AppHarness::Screenshot(const QString& name) {
    Polish();
    const QString file = CurrentTestFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(runtime->Capture().SavePng(file)) << file.toStdString();
    return file;
}

void AppHarness::Polish() {
    PolishTree(Window().contentItem());
}

}  // namespace Tav::Testing
