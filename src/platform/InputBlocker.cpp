/*
 * Accepts the mouse, wheel and touch events it receives, which ends their delivery to items
 * beneath, and signals once as a press or touch begins.
 */
#include "platform/InputBlocker.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace Tav::Platform {

InputBlocker::InputBlocker(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void InputBlocker::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit blocked();
}

void InputBlocker::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void InputBlocker::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void InputBlocker::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void InputBlocker::touchEvent(QTouchEvent* event) {
    event->accept();
    // Updates and the end of the touch are swallowed silently, so a drag signals once.
    if (event->type() == QEvent::TouchBegin) {
        emit blocked();
    }
}

}  // namespace Tav::Platform
