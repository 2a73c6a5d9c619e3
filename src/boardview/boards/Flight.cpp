#include "boardview/boards/Flight.h"

#include <QEasingCurve>
#include <cmath>

#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/SplineMover.h"
#include "platform/SplinePath.h"

namespace Tav::BoardView {
namespace {

// How high the arc rises over the straight line, as a share of the distance, and at least.
constexpr double kArcShare = 0.3;
constexpr double kArcLeast = 60;

// Destroys the stand-in and its path however the flight ends.
struct FlightGuard {
    QPointer<QQuickItem> standIn;
    QPointer<Platform::SplinePath> path;
    ~FlightGuard() {
        if (standIn) {
            Platform::Destroy(standIn);
        }
        if (path) {
            Platform::Destroy(path);
        }
    }
};

}  // namespace

FlightEnd FlightEndOf(const QQuickItem* item) {
    if (!item) {
        return {};
    }
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {rect.center(), item->width() > 0 ? rect.width() / item->width() : 1.0};
}

Platform::Routine FlyStandIn(QPointer<QQuickItem> standIn, FlightEnd from, QPointer<QQuickItem> to,
                             double seconds) {
    auto* layer = standIn ? standIn->parentItem() : nullptr;
    if (!layer || !to) {
        if (standIn) {
            Platform::Destroy(standIn);
        }
        co_return;
    }
    FlightGuard guard{standIn, new Platform::SplinePath(layer)};
    guard.path->setVisible(false);
    auto* mover = new Platform::SplineMover(guard.path);
    mover->SetTarget(standIn);
    mover->SetPath(guard.path);
    const double layerScale = FlightEndOf(layer).sceneScale;
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    for (double t = 0;; t += clock.DeltaTime()) {
        // Either item can go during the wait for the next frame, so both are tested before they
        // are used.
        if (!standIn || !to) {
            co_return;
        }
        const auto end = FlightEndOf(to);
        const QPointF a = layer->mapFromScene(from.scenePoint);
        const QPointF b = layer->mapFromScene(end.scenePoint);
        const double distance = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Item y grows downwards, so subtracting lifts the middle point. Ends 300 apart get a lift
        // of 90; ends 100 apart get 60 instead of 30.
        const QPointF top = (a + b) / 2 - QPointF(0, std::max(kArcLeast, distance * kArcShare));
        guard.path->SetControlPoints({a, top, b});
        const double k = ease.valueForProgress(std::min(1.0, t / seconds));
        mover->SetPosition(k);
        mover->Apply();
        standIn->setScale((from.sceneScale + (end.sceneScale - from.sceneScale) * k) / layerScale);
        // Tested after the step is applied, so the last step is drawn at progress 1.
        if (t >= seconds) {
            co_return;
        }
        co_await Platform::NextFrame();
    }
}

Platform::Routine FlyStandInToHidden(QPointer<QQuickItem> standIn, FlightEnd from, QPointer<QQuickItem> to,
                                     double seconds) {
    if (to) {
        to->setOpacity(0);
    }
    co_await FlyStandIn(standIn, from, to, seconds);
    if (to) {
        to->setOpacity(1);
    }
}

}  // namespace Tav::BoardView
