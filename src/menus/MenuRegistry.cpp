#include "menus/MenuRegistry.h"

#include "platform/Lifetime.h"

namespace Tav::Menus {

void MenuRegistry::FindElements(QQuickItem* root) {
    elements.clear();
    if (root != nullptr) {
        Visit(root);
    }
}

void MenuRegistry::Visit(QQuickItem* item) {
    // A destroyed page may linger until Qt deletes it; it must not shadow its successor.
    if (Platform::IsDestroyed(item)) {
        return;
    }
    const QString id = item->property(kIdProperty).toString();
    if (!id.isEmpty()) {
        const bool landscape = item->property(kLandscapeProperty).toBool();
        const QString landscapeKey = QLatin1Char('@') + id;
        // A second landscape copy falls back to the plain id while that is free.
        const QString key = !landscape || elements.contains(landscapeKey) ? id : landscapeKey;
        if (!elements.contains(key)) {
            elements.insert(key, item);
        }
    }
    for (QQuickItem* child : item->childItems()) {
        Visit(child);
    }
}

QQuickItem* MenuRegistry::Find(const QString& id) const {
    QQuickItem* item = elements.value(id);
    return item != nullptr && !Platform::IsDestroyed(item) ? item : nullptr;
}

}  // namespace Tav::Menus
