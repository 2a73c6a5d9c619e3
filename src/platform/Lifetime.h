#pragma once

#include <QObject>

// Views go away in two steps: Destroy marks them at once (handles read empty, their routines stop,
// they vanish from screen) and Qt deletes them after the current event, when no handler of theirs
// is on the stack any more.
namespace Tav::Platform {

void Destroy(QObject* object);
// Destroys object after the given scaled seconds, unless it is gone by then.
void DestroyAfter(QObject* object, double seconds);
// True once object or any of its ancestors has been destroyed, even before Qt deletes it.
bool IsDestroyed(const QObject* object);

}  // namespace Tav::Platform
