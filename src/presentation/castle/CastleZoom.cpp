/*
 * Eases the castle holder's scale transform towards the last touch or back to 1. Zoom checks the
 * option, Start stops the running routine and fixes the focus point, and Ease waits if asked and
 * then writes the scale frame by frame. The presence of a focus, not the wait flag, decides the
 * direction, which is how a side slot's request can wait and still zoom out.
 */
#include "presentation/castle/CastleZoom.h"

#include <QEasingCurve>
#include <QVector3D>
#include <algorithm>

#include "platform/Runtime.h"

namespace Tav::Presentation {

CastleZoom::CastleZoom(QQuickItem* castleHolder, std::function<bool()> zoomEnabled, QObject* parent)
    : QObject(parent), holder(castleHolder), enabled(std::move(zoomEnabled)) {}

QObject* CastleZoom::Transform() const {
    return holder ? holder->property("zoomScale").value<QObject*>() : nullptr;
}

double CastleZoom::ZoomedScale() const {
    const QVariant factor = holder ? holder->property("zoomFactor") : QVariant();
    // A holder without a zoomFactor counts as 1; a factor of 1.2 gives a scale of 1.8.
    return kZoomedScale * (factor.isValid() ? factor.toDouble() : 1.0);
}

double CastleZoom::Scale() const {
    auto* transform = Transform();
    return transform ? transform->property("xScale").toDouble() : 1.0;
}

void CastleZoom::Zoom(bool zoomIn, bool sideSlot) {
    if (enabled && enabled()) {
        Start(zoomIn, sideSlot);
    }
}

void CastleZoom::Start(bool zoomIn, bool sideSlot) {
    if (!holder || !Transform()) {
        return;
    }
    // Stopped first, so that two routines never write the scale in turns.
    running.Stop();
    std::optional<QPointF> focus;
    if (zoomIn && !sideSlot) {
        auto& canvas = Platform::Runtime::Instance()->GetCanvas();
        // The touch is read now, before the wait, so touches made during it do not shift the
        // focus.
        const QPointF touch = holder->mapFromItem(&canvas, canvas.LastTouch());
        focus = QPointF(std::clamp(touch.x(), 0.0, holder->width()),
                        std::clamp(touch.y(), 0.0, holder->height()));
    }
    // A side slot's request waits as a zoom in does, then eases out.
    running = Platform::Scheduler::Current()->Start(this, Ease(zoomIn, focus));
}

Platform::Routine CastleZoom::Ease(bool wait, std::optional<QPointF> focus) {
    // The transform can be destroyed during any wait, so it is held weakly and tested after each
    // one.
    QPointer<QObject> transform = Transform();
    if (!transform) {
        co_return;
    }
    if (wait) {
        co_await Platform::Seconds(kWaitBeforeZoomIn);
        if (!transform) {
            co_return;
        }
    }
    const bool zoomIn = focus.has_value();
    if (zoomIn) {
        // Scaled about the finger's point, which lies inside the castle's area, so the zoomed
        // castle still covers all of it.
        transform->setProperty("origin",
                               QVector3D(static_cast<float>(focus->x()), static_cast<float>(focus->y()), 0));
    }
    // Starting from the present scale lets a new request take over an unfinished one without a
    // jump in scale: from 1.2 back to 1, the halfway value is 1.1.
    const double from = transform->property("xScale").toDouble();
    const double to = zoomIn ? ZoomedScale() : 1.0;
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    for (double t = 0; t < kEaseSeconds && transform; t += clock.DeltaTime()) {
        const double k = std::clamp(ease.valueForProgress(t / kEaseSeconds), 0.0, 1.0);
        transform->setProperty("xScale", from + (to - from) * k);
        transform->setProperty("yScale", from + (to - from) * k);
        co_await Platform::NextFrame();
    }
    // The loop ends before writing full progress, so the exact target is set here.
    if (transform) {
        transform->setProperty("xScale", to);
        transform->setProperty("yScale", to);
    }
}

}  // namespace Tav::Presentation
