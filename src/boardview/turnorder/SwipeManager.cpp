/*
 * Feeds the window's mouse and touch events to a SwipeRecognizer and passes a recognised swipe's
 * direction to one listener. Init creates the recognizer and leaves the filter disabled, so
 * SetEnabled(true) has to follow it before a swipe is reported. The touching flag ties a press to
 * its moves and release.
 */
#include "boardview/turnorder/SwipeManager.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTouchEvent>

#include "platform/Runtime.h"

namespace Tav::BoardView {
namespace {
// Quiet unless asked for: every touch on the boards would be told.
Q_LOGGING_CATEGORY(LogSwipe, "tav.swipe", QtInfoMsg)
}  // namespace

SwipeManager::SwipeManager(QWindow& shown, double maxDrag, QObject* parent)
    : QObject(parent), window(&shown), maxDragDistance(maxDrag) {
    shown.installEventFilter(this);
}

void SwipeManager::Init() {
    // The thresholds are fixed here from the window's current width: 1080 pixels and a
    // maxDragDistance of 20 give a swipe distance of 216 and a drag distance of 540.
    recognizer.emplace(window ? window->width() : 0, maxDragDistance);
    qCDebug(LogSwipe) << "swipe distance" << recognizer->SwipeDistance() << "drag distance"
                      << recognizer->DragDistance();
    enabled = false;
}

double SwipeManager::FrameTime() {
    const double now = Platform::Runtime::Instance()->GetClock().Time();
    const double elapsed = now - lastTime;
    lastTime = now;
    return elapsed;
}

bool SwipeManager::eventFilter(QObject* watched, QEvent* event) {
    if (!enabled || !recognizer || watched != window) {
        return false;
    }
    auto* pointer = dynamic_cast<QPointerEvent*>(event);
    if (!pointer) {
        return false;
    }
    // Two fingers are a pinch or a slip, never a swipe.
    if (pointer->pointCount() != 1) {
        touching = false;
        return false;
    }
    const double x = pointer->point(0).position().x();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            touching = true;
            // Only resets lastTime, so that the first move is timed from this press and not from
            // the previous touch.
            FrameTime();
            recognizer->Began(x);
            break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            if (touching) {
                recognizer->Moved(x, FrameTime());
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            if (touching) {
                touching = false;
                const auto right = recognizer->Ended(x, FrameTime());
                qCDebug(LogSwipe) << recognizer->StartX() << recognizer->EndX();
                qCDebug(LogSwipe).nospace() << "VELOCITY = " << recognizer->Velocity();
                qCDebug(LogSwipe).nospace() << "DISTANCE = " << recognizer->Distance();
                // Empty means no swipe; a swipe to the left holds false and still counts as a
                // value here.
                if (!right) {
                    qCDebug(LogSwipe) << "NOT ENOUGH";
                } else if (onEndSwipe) {
                    onEndSwipe(*right);
                }
            }
            break;
        case QEvent::TouchCancel:
            touching = false;
            break;
        default:
            break;
    }
    // The event is never consumed, so it goes on to the window as usual.
    return false;
}

}  // namespace Tav::BoardView
