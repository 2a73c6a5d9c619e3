/*
 * Searches and rearranges trees of items, where the visual parent and the owning QObject parent
 * may differ. The finders share one depth-first walk and differ in when they stop it. Moving an
 * item between parents combines the scene centre and scale helpers, which measure it before the
 * move and restore it afterwards.
 */
#include "platform/ItemTools.h"

#include <algorithm>

namespace Tav::Platform {

namespace {

// Visits root and everything under it, depth first: visual children, then owned objects that
// are drawn elsewhere. Stops at the first object for which visit returns true.
template <class Visit>
bool Walk(QObject* root, const Visit& visit) {
    // The root is tested too, so a search can return the object it started from.
    if (visit(root)) {
        return true;
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (Walk(child, visit)) {
                return true;
            }
        }
    }
    for (QObject* child : root->children()) {
        if (auto* childItem = qobject_cast<QQuickItem*>(child); childItem != nullptr) {
            // Visual children were searched above; owned items elsewhere in the tree still count.
            if (childItem->parentItem() == root) {
                continue;
            }
        }
        if (Walk(child, visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QObject* FindObject(QObject* root, const QString& name) {
    QObject* found = nullptr;
    if (root != nullptr) {
        // The lambda resets found on each visit, so it holds either the match that ended the walk
        // or null.
        Walk(root, [&](QObject* object) {
            found = object->objectName() == name ? object : nullptr;
            return found != nullptr;
        });
    }
    return found;
}

QList<QQuickItem*> FindItems(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> items;
    if (root != nullptr) {
        Walk(root, [&](QObject* object) {
            if (auto* item = qobject_cast<QQuickItem*>(object); item && item->objectName() == name) {
                items.push_back(item);
            }
            // Returning false keeps the walk going, so later items with the same name are
            // collected too.
            return false;
        });
    }
    return items;
}

QQuickItem* FindItem(QQuickItem* root, const QString& name) {
    // The cast follows the search: if the first object with this name is not an item, the result
    // is null.
    return qobject_cast<QQuickItem*>(FindObject(root, name));
}

namespace {
qreal SceneScale(const QQuickItem* item) {
    // Multiplies the item's own scale by that of each visual ancestor; rotation is not considered.
    qreal scale = 1;
    for (const QQuickItem* i = item; i != nullptr; i = i->parentItem()) {
        scale *= i->scale();
    }
    return scale;
}
}  // namespace

void ReparentKeepingPlace(QQuickItem* item, QQuickItem* newParent) {
    if (item == nullptr || newParent == nullptr || item->parentItem() == newParent) {
        return;
    }
    // Both values must be read before the parent changes, since they depend on the old ancestors.
    const QPointF centre = SceneCentre(item);
    const qreal scale = SceneScale(item);
    item->setParentItem(newParent);
    // Ownership moves along with the visual parent, so the item now lives as long as newParent.
    item->setParent(newParent);
    const qreal parentScale = SceneScale(newParent);
    if (parentScale != 0) {
        // An item at scene scale 0.5 moved under a parent at 0.25 gets scale 2, and so still shows
        // at 0.5.
        item->setScale(scale / parentScale);
    }
    SetSceneCentre(item, centre);
}

int SiblingIndex(const QQuickItem* item) {
    const QQuickItem* parent = item ? item->parentItem() : nullptr;
    if (parent == nullptr) {
        return -1;
    }
    return static_cast<int>(parent->childItems().indexOf(const_cast<QQuickItem*>(item)));
}

void SetSiblingIndex(QQuickItem* item, int index) {
    QQuickItem* parent = item ? item->parentItem() : nullptr;
    if (parent == nullptr) {
        return;
    }
    QList<QQuickItem*> siblings = parent->childItems();
    // The index counts the siblings without the item: in A, B, C, moving A to 1 leaves B, C and
    // stacks A before C, giving B, A, C.
    siblings.removeOne(item);
    if (siblings.isEmpty()) {
        return;
    }
    if (index < 0 || index >= siblings.size()) {
        item->stackAfter(siblings.last());
    } else {
        item->stackBefore(siblings.at(index));
    }
}

QPointF SceneCentre(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void SetSceneCentre(QQuickItem* item, QPointF scenePoint) {
    QQuickItem* parent = item->parentItem();
    const QPointF local = parent ? parent->mapFromScene(scenePoint) : scenePoint;
    // The item's own scale and rotation work about its transform origin, the centre by default.
    item->setPosition(local - QPointF(item->width() / 2, item->height() / 2));
}

}  // namespace Tav::Platform
