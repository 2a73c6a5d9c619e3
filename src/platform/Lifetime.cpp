#include "platform/Lifetime.h"

#include <QQuickItem>
#include <QSet>

#include "platform/Scheduler.h"

namespace Tav::Platform {

namespace {
// Looked up for every ancestor whenever a handle is read, so a hash set rather than a dynamic
// property. Objects leave it when Qt finally deletes them.
QSet<const QObject*>& Marked() {
    static QSet<const QObject*> marked;
    return marked;
}

bool IsMarked(const QObject* object) {
    return Marked().contains(object);
}

Routine DestroyLater(QObject* object, double seconds) {
    co_await Seconds(seconds);
    Destroy(object);
}
}  // namespace

void Destroy(QObject* object) {
    if (object == nullptr || IsMarked(object)) {
        return;
    }
    Marked().insert(object);
    QObject::connect(object, &QObject::destroyed, [object] { Marked().remove(object); });
    if (Scheduler* scheduler = Scheduler::Current()) {
        scheduler->StopAllUnder(object);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    object->deleteLater();
}

void DestroyAfter(QObject* object, double seconds) {
    if (Scheduler* scheduler = Scheduler::Current(); scheduler != nullptr && object != nullptr) {
        // Owned by the object itself: if something else destroys it first, the wait ends with it.
        scheduler->Start(object, DestroyLater(object, seconds));
    }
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
