#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "platform/Assets.h"
#include "platform/ViewRef.h"

namespace Tav::Platform {

// QML templates by asset path, compiled once and instantiated many times.
class Templates {
  public:
    Templates(QQmlEngine& engine, const Assets& assets);
    ~Templates();

    // The compiled template, or null after logging why.
    QQmlComponent* Component(const QString& path);

    // A new view under parent (visual and owning parent), or an empty handle after logging why.
    // Properties are set before bindings run, so a template may read them at once.
    ViewRef<QQuickItem> Instantiate(const QString& path, QQuickItem* parent,
                                    const QVariantMap& properties = {});

    template <class T>
    ViewRef<T> Instantiate(const QString& path, QQuickItem* parent, const QVariantMap& properties = {}) {
        return ViewRef<T>(qobject_cast<T*>(Instantiate(path, parent, properties).Get()));
    }

    // A non-visual object (an animator controller) owned by parent.
    QObject* Create(const QString& path, QObject* parent, const QVariantMap& properties = {});

    QQmlEngine& Engine() { return engine; }

  private:
    QObject* Build(const QString& path, QObject* parent, QQuickItem* parentItem,
                   const QVariantMap& properties);

    QQmlEngine& engine;
    const Assets& assets;
    QHash<QString, std::shared_ptr<QQmlComponent>> cache;
};

}  // namespace Tav::Platform
