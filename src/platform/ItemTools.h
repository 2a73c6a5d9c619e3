#pragma once

#include <QQuickItem>
#include <QString>

// Small operations on views that Qt Quick spells differently from how the game thinks of them.
namespace Tav::Platform {

// The first item or object named name under root (depth first), or null. Searches both visual
// children and owned objects, so animators and movers declared in a template are found too.
QObject* FindObject(QObject* root, const QString& name);
QQuickItem* FindItem(QQuickItem* root, const QString& name);
// Every item named name under root, in the order FindObject meets them. A repeater's items are
// drawn under the repeater's parent without being owned there, so they are found here too.
QList<QQuickItem*> FindItems(QQuickItem* root, const QString& name);

template <class T>
T* FindChild(QObject* root, const QString& name) {
    return qobject_cast<T*>(FindObject(root, name));
}

// Moves item under newParent without moving it on screen (position and scale are kept).
void ReparentKeepingPlace(QQuickItem* item, QQuickItem* newParent);

// The order of item among its siblings: 0 is drawn first (behind), -1 or past the end is last.
int SiblingIndex(const QQuickItem* item);
void SetSiblingIndex(QQuickItem* item, int index);

// The centre of item in scene (window) coordinates, and the reverse for its parent.
QPointF SceneCentre(const QQuickItem* item);
void SetSceneCentre(QQuickItem* item, QPointF scenePoint);

}  // namespace Tav::Platform
