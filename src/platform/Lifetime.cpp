#include "platform/Lifetime.h"

#include <QQuickItem>

#include "platform/Scheduler.h"

namespace Tav::Platform {

namespace {
constexpr char kDestroyedProperty[] = "_tavDestroyed";

bool IsMarked(const QObject* object) {
    return object->property(kDestroyedProperty).toBool();
}
}  // namespace

void Destroy(QObject* object) {
    if (object == nullptr || IsMarked(object)) {
        return;
    }
    object->setProperty(kDestroyedProperty, true);
    if (Scheduler* scheduler = Scheduler::Current()) {
        scheduler->StopAllUnder(object);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    object->deleteLater();
}

bool IsDestroyed(const QObject* object) {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (IsMarked(o)) {
            return true;
        }
    }
    // Items created under a visual parent alone are not QObject children of it.
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
        for (const QQuickItem* i = item->parentItem(); i != nullptr; i = i->parentItem()) {
            if (IsMarked(i)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Tav::Platform
