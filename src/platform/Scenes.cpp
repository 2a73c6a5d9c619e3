/*
 * Keeps scene definitions by index and turns them into live QML items under one layer. Load looks
 * up the definition, clears what the mode requires, instantiates the template, runs the set-up and
 * then announces the scene. The loaded items are held through references that can become empty, so
 * a stored index counts as loaded only while its item is there.
 */
#include "platform/Scenes.h"

#include "platform/Diagnostics.h"
#include "platform/Lifetime.h"
#include "platform/Templates.h"

namespace Tav::Platform {

Scenes::Scenes(Templates& sceneTemplates, QQuickItem& sceneLayer, QObject* parent)
    : QObject(parent), templates(sceneTemplates), layer(sceneLayer) {}

void Scenes::Register(int index, const QString& templatePath, SetUp setUp) {
    definitions.insert(index, Definition{templatePath, std::move(setUp)});
}

bool Scenes::Load(int index, SceneLoad mode) {
    const auto definition = definitions.constFind(index);
    if (definition == definitions.constEnd()) {
        qCWarning(LogPlatform) << "no scene" << index;
        return false;
    }
    if (mode == SceneLoad::Replace) {
        // LoadedScenes returns a separate list, so Unload can erase from the map during the loop.
        for (int loadedIndex : LoadedScenes()) {
            Unload(loadedIndex);
        }
    } else if (IsLoaded(index)) {
        Unload(index);
    }
    ViewRef<QQuickItem> root = templates.Instantiate(definition->templatePath, &layer);
    if (!root) {
        return false;
    }
    // The connections below report only later changes, so the first size is set here. Using the
    // root as their context ends them when it is deleted.
    root->setSize(layer.size());
    connect(&layer, &QQuickItem::widthChanged, root.Get(),
            [item = root.Get(), this] { item->setWidth(layer.width()); });
    connect(&layer, &QQuickItem::heightChanged, root.Get(),
            [item = root.Get(), this] { item->setHeight(layer.height()); });
    // Stored before the set-up runs, so that the set-up can already find its scene through Root or
    // IsLoaded.
    loaded.insert(index, root);
    if (definition->setUp) {
        definition->setUp(*root);
    }
    emit SceneLoaded(index);
    return true;
}

void Scenes::Unload(int index) {
    const auto found = loaded.find(index);
    if (found == loaded.end()) {
        return;
    }
    QQuickItem* root = found->Get();
    // The entry goes first, so the scene no longer counts as loaded while Destroy runs.
    loaded.erase(found);
    Destroy(root);
}

bool Scenes::IsLoaded(int index) const {
    return Root(index) != nullptr;
}

QQuickItem* Scenes::Root(int index) const {
    const auto found = loaded.constFind(index);
    return found == loaded.constEnd() ? nullptr : found->Get();
}

QList<int> Scenes::LoadedScenes() const {
    QList<int> result;
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        if (it->Get() != nullptr) {
            result.append(it.key());
        }
    }
    return result;
}

}  // namespace Tav::Platform
