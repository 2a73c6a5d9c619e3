#include "platform/TapArea.h"

#include <QLineF>
#include <QMouseEvent>

namespace Tav::Platform {

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::SetInteractable(bool on) {
    if (interactable == on) {
        return;
    }
    interactable = on;
    if (!interactable) {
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

void TapArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!interactable) {
        return;
    }
    pressPosition = event->position();
    SetPressed(true);
}

void TapArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (pressed && QLineF(pressPosition, event->position()).length() > kTapSlop) {
        SetPressed(false);
    }
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool wasPressed = pressed;
    SetPressed(false);
    if (wasPressed && contains(event->position())) {
        Tap();
    }
}

void TapArea::mouseUngrabEvent() {
    SetPressed(false);
}

void TapArea::SetPressed(bool on) {
    if (pressed != on) {
        pressed = on;
        emit pressedChanged();
    }
}

}  // namespace Tav::Platform
