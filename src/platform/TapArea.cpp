/*
 * Recognises taps from mouse and touch input. Both kinds of event feed the same Press, MoveTo and
 * Release steps, which share the pressed flag: Press sets it, a drag or a lost grab clears it, and
 * Release calls Tap only if it is still set. Tap runs the listeners added from code first and then
 * emits the signal for QML.
 */
#include "platform/TapArea.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>

namespace Tav::Platform {

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void TapArea::SetInteractable(bool on) {
    if (interactable == on) {
        return;
    }
    interactable = on;
    if (!interactable) {
        // Dropping the press here keeps a release that follows from counting as a tap.
        SetPressed(false);
    }
    emit interactableChanged();
}

void TapArea::OnTap(std::function<void()> listener) {
    listeners.push_back(std::move(listener));
}

void TapArea::ClearTapListeners() {
    listeners.clear();
}

void TapArea::Tap() {
    // Checked here as well as in Press, because Tap can also be called directly.
    if (!interactable || !isEnabled()) {
        return;
    }
    // A copy: a listener may clear the listeners or destroy the view.
    const auto current = listeners;
    for (const auto& listener : current) {
        listener();
    }
    emit tapped();
}

void TapArea::Press(QPointF position) {
    if (!interactable) {
        return;
    }
    pressPosition = position;
    SetPressed(true);
}

void TapArea::MoveTo(QPointF position) {
    // Distance is measured from where the press began, so slow drift adds up. Moving back does not
    // restore the press.
    if (pressed && QLineF(pressPosition, position).length() > kTapSlop) {
        SetPressed(false);
    }
}

void TapArea::Release(QPointF position) {
    // Remembered before it is cleared, so that listeners run by Tap already see the area as not
    // pressed.
    const bool wasPressed = pressed;
    SetPressed(false);
    if (wasPressed && contains(position)) {
        Tap();
    }
}

void TapArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Press(event->position());
}

void TapArea::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    Press(event->position());
}

void TapArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    MoveTo(event->position());
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    Release(event->position());
}

void TapArea::mouseUngrabEvent() {
    SetPressed(false);
}

void TapArea::touchEvent(QTouchEvent* event) {
    event->accept();
    for (const auto& point : event->points()) {
        if (finger == -1 && point.state() == QEventPoint::Pressed) {
            // One finger makes the tap; a second one on the same button is ignored.
            finger = point.id();
            Press(point.position());
        } else if (point.id() == finger) {
            if (point.state() == QEventPoint::Released) {
                finger = -1;
                Release(point.position());
            } else {
                MoveTo(point.position());
            }
        }
    }
    // A cancelled touch ends the press without a tap and frees the finger for the next one.
    if (event->type() == QEvent::TouchCancel) {
        finger = -1;
        SetPressed(false);
    }
}

void TapArea::touchUngrabEvent() {
    finger = -1;
    SetPressed(false);
}

void TapArea::SetPressed(bool on) {
    if (pressed != on) {
        pressed = on;
        emit pressedChanged();
    }
}

}  // namespace Tav::Platform
