/*
 * Keeps an item's centre at a relative position on a path. The setters store the new value, call
 * Apply and then emit their signal, so listeners find the item already placed; a clock update
 * calls Apply again to follow a path that has moved. MoveAlong is a routine that drives
 * SetPosition with eased values, frame by frame.
 */
#include "platform/SplineMover.h"

#include "platform/Clock.h"
#include "platform/ItemTools.h"

namespace Tav::Platform {

SplineMover::SplineMover(QObject* parent) : QObject(parent) {
    if (Clock* clock = Clock::Current()) {
        connect(clock, &Clock::Update, this, [this] {
            if (enabled) {
                Apply();
            }
        });
    }
}

QQuickItem* SplineMover::Target() const {
    return target ? target.data() : qobject_cast<QQuickItem*>(parent());
}

void SplineMover::SetTarget(QQuickItem* view) {
    target = view;
    Apply();
    emit Changed();
}

void SplineMover::SetPath(SplinePath* newPath) {
    path = newPath;
    Apply();
    emit Changed();
}

void SplineMover::SetPosition(double relative) {
    if (position == relative) {
        return;
    }
    position = relative;
    Apply();
    emit PositionChanged();
}

void SplineMover::SetEnabled(bool on) {
    if (enabled == on) {
        return;
    }
    enabled = on;
    Apply();
    emit Changed();
}

void SplineMover::Apply() {
    QQuickItem* view = Target();
    if (!enabled || view == nullptr || !path) {
        return;
    }
    SetSceneCentre(view, path->ScenePointAt(position));
}

Routine MoveAlong(QPointer<SplineMover> mover, double to, double seconds, QEasingCurve easing) {
    if (!mover) {
        co_return;
    }
    const double from = mover->Position();
    const Clock* clock = Clock::Current();
    double elapsed = 0;
    // The mover may be destroyed while the routine is suspended, so it is tested again after each
    // wait. A duration of zero skips the loop and goes straight to the end position.
    while (mover && elapsed < seconds) {
        mover->SetPosition(from + (to - from) * easing.valueForProgress(elapsed / seconds));
        co_await NextFrame();
        elapsed += clock->DeltaTime();
    }
    if (mover) {
        mover->SetPosition(to);
    }
}

}  // namespace Tav::Platform
