#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace Tav::Menus {

// The addressable elements of the menu scene: items with a "menuId" property. A landscape copy
// ("landscapeCopy": true) is reached as "@" + id, so one scene holds both layouts.
class MenuRegistry {
  public:
    static constexpr char kIdProperty[] = "menuId";
    static constexpr char kLandscapeProperty[] = "landscapeCopy";

    // Rebuilds the map from every element under root, hidden ones too, in hierarchy order.
    void FindElements(QQuickItem* root);

    QQuickItem* Find(const QString& id) const;
    bool Has(const QString& id) const { return Find(id) != nullptr; }
    void Forget(const QString& id) { elements.remove(id); }

  private:
    void Visit(QQuickItem* item);

    QHash<QString, QPointer<QQuickItem>> elements;
};

}  // namespace Tav::Menus
