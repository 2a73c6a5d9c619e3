/*
 * Compiles QML files on first use and creates objects from them. Component resolves and caches by
 * asset path, Build does the creation shared by Instantiate and Create, and Instantiate adds the
 * demand that the result be a visual item. Failures are logged as warnings and come back as null
 * or an empty handle.
 */
#include "platform/Templates.h"

#include <QQmlContext>

#include "platform/Diagnostics.h"

namespace Tav::Platform {

Templates::Templates(QQmlEngine& qmlEngine, const Assets& assetStore)
    : engine(qmlEngine), assets(assetStore) {}

Templates::~Templates() = default;

QQmlComponent* Templates::Component(const QString& path) {
    if (const auto found = cache.constFind(path); found != cache.constEnd()) {
        return found.value().get();
    }
    const auto file = assets.Resolve(path, AssetKind::Template);
    if (!file) {
        return nullptr;
    }
    auto component = std::make_shared<QQmlComponent>(&engine, QUrl::fromLocalFile(*file),
                                                     QQmlComponent::PreferSynchronous);
    if (component->isError()) {
        for (const QQmlError& error : component->errors()) {
            qCWarning(LogAssets).noquote() << "template" << path << error.toString();
        }
        return nullptr;
    }
    // Only a good component is stored, so a failed path is tried again on the next call. The cache
    // keeps ownership; callers get a plain pointer that must not outlive this object.
    cache.insert(path, component);
    return component.get();
}

QObject* Templates::Build(const QString& path, QObject* parent, QQuickItem* parentItem,
                          const QVariantMap& properties) {
    QQmlComponent* component = Component(path);
    if (component == nullptr) {
        return nullptr;
    }
    // Creation is split in two: bindings wait until completeCreate, and the parents and initial
    // properties have to be in place before that.
    QObject* object = component->beginCreate(engine.rootContext());
    if (object == nullptr) {
        for (const QQmlError& error : component->errors()) {
            qCWarning(LogAssets).noquote() << "template" << path << error.toString();
        }
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting the object; its lifetime follows the
    // QObject parent, if there is one.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object); item != nullptr && parentItem != nullptr) {
        item->setParentItem(parentItem);
    }
    if (!properties.isEmpty()) {
        component->setInitialProperties(object, properties);
    }
    component->completeCreate();
    // Errors at this stage are only logged, and the object is still returned.
    if (component->isError()) {
        for (const QQmlError& error : component->errors()) {
            qCWarning(LogAssets).noquote() << "template" << path << error.toString();
        }
    }
    return object;
}

ViewRef<QQuickItem> Templates::Instantiate(const QString& path, QQuickItem* parent,
                                           const QVariantMap& properties) {
    QObject* object = Build(path, parent, parent, properties);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (object != nullptr && item == nullptr) {
        qCWarning(LogAssets).noquote() << "template" << path << "is not a visual item";
        // Build has already given it a parent, so without the delete it would stay alive there
        // unused.
        delete object;
    }
    return ViewRef<QQuickItem>(item);
}

QObject* Templates::Create(const QString& path, QObject* parent, const QVariantMap& properties) {
    return Build(path, parent, nullptr, properties);
}

}  // namespace Tav::Platform
