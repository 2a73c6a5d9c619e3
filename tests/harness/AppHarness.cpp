/*
 * Starts the app with a stepped clock and a data folder of its own or the caller's, then drives
 * its window with simulated mouse, touch and key input. The constructor wires the app, loads the
 * scene, shows the window and steps one frame, in that order. Taps on an item first polish the
 * tree so that positions are current, then check the target, send the events and let Qt process
 * what they posted. Problems are recorded as non-fatal test failures, so the methods return
 * normally and a caller that needs the result must look at it.
 */
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <algorithm>

#include "platform/ItemTools.h"

namespace Tav::Testing {

namespace {
// Real milliseconds, unlike the deadlines of StepUntil, because the window system does not follow
// the stepped clock.
constexpr int kExposeTimeoutMs = 5000;

// The parent goes first and its children are listed afterwards, so items that its polish creates
// or resizes are still reached.
void PolishTree(QQuickItem* item) {
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) {
        PolishTree(child);
    }
}

// One for the process: Qt keeps a list of the devices ever registered. The application owns it.
QPointingDevice* TouchScreen() {
    // The lambda runs on the first call only, and a QCoreApplication must exist by then to become
    // the owner.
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
    // Parameterized tests have slashes in their names, which would otherwise make nested folders:
    // "Sizes/Layout.Fits/0" becomes "Sizes_Layout.Fits_0".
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
    runtimeOptions.device = options.device;
    runtime = std::make_unique<Platform::Runtime>(runtimeOptions);
    // Wiring comes before the scene is loaded because it registers the scenes; calling an empty
    // std::function would throw.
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
    // The order matters: the runtime goes first, then the deletions it put off with deleteLater
    // are carried out, as no event loop will run to do so. The log is checked last so that
    // warnings from the teardown count too.
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    log.CheckExpectationsMet();
}

bool AppHarness::StepUntil(const std::function<bool()>& done, double deadline, const QString& what) {
    const Platform::Clock& clock = runtime->GetClock();
    const double end = clock.UnscaledTime() + deadline;
    while (!done()) {
        // The tolerance absorbs rounding in the summed frame times: with the end at 2.5, a clock
        // at 2.4999999999 has arrived and gets no extra frame. As done is asked first, a condition
        // met on the last frame still counts.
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
    // Null after a failed lookup, so callers have to check it as Tap does.
    return item;
}

void AppHarness::Tap(const QString& name) {
    if (QQuickItem* item = Find(name)) {
        Tap(item);
    }
}

// Checks visibility and window bounds only. Whether another item lies over the point is not looked
// at; VisiblePoint finds a point that is free.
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

namespace {

// The item a press at the scene point reaches: children before their parent, the higher z first,
// and only items that take mouse buttons, as the window delivers it.
QQuickItem* TouchedAt(QQuickItem* item, QPointF scenePoint) {
    // Hiding or disabling an item also applies to its children, so the whole branch can be
    // skipped.
    if (!item->isVisible() || !item->isEnabled()) {
        return nullptr;
    }
    auto children = item->childItems();
    // The sort is stable and walked backwards, so among equal z the later sibling wins: A, B, C
    // with z 0, 1, 0 are tried as B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* hit = TouchedAt(*child, scenePoint)) {
            return hit;
        }
    }
    const bool takesPresses = item->acceptedMouseButtons() != Qt::NoButton;
    return takesPresses && item->contains(item->mapFromScene(scenePoint)) ? item : nullptr;
}

// A press often lands on a child, such as a mouse area inside a button, so the parents of the hit
// are searched too. A null hit gives false.
bool IsWithin(const QQuickItem* hit, const QQuickItem* item) {
    for (; hit != nullptr; hit = hit->parentItem()) {
        if (hit == item) {
            return true;
        }
    }
    return false;
}

}  // namespace

QPointF AppHarness::VisiblePoint(QQuickItem* item) {
    Polish();
    const QPointF centre = Platform::SceneCentre(item);
    auto* content = Window().contentItem();
    if (IsWithin(TouchedAt(content, centre), item)) {
        return centre;
    }
    constexpr int kSteps = 8;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // Tries a grid of 7 by 7 inner points, row by row, leaving out the edges: in a box of 80 by 40
    // the first lies 10 across and 5 down.
    for (int row = 1; row < kSteps; ++row) {
        for (int column = 1; column < kSteps; ++column) {
            const QPointF at(box.left() + box.width() * column / kSteps,
                             box.top() + box.height() * row / kSteps);
            if (IsWithin(TouchedAt(content, at), item)) {
                return at;
            }
        }
    }
    return centre;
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
    // Each touch sequence is sent when its temporary dies at the end of the statement, so press
    // and release arrive as two events, joined by the touch id 0.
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
