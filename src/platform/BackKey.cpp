/*
 * Watches one window through an event filter and turns a press of Escape or Back into a signal,
 * consuming the press so the window itself doesn't handle it.
 */
#include "platform/BackKey.h"

#include <QKeyEvent>

namespace Tav::Platform {

BackKey::BackKey(QWindow& watched, QObject* parent) : QObject(parent), window(&watched) {
    watched.installEventFilter(this);
}

bool BackKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeats fall through to the base class, so holding the key emits once.
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            emit Pressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace Tav::Platform
