#pragma once

#include <QMap>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <functional>

#include "platform/ViewRef.h"

namespace Tav::Platform {

class Templates;

enum class SceneLoad {
    Replace,   // every loaded scene goes, then this one comes
    Additive,  // this one comes on top of those loaded
};

// Scenes by index: a QML template for the looks and a set-up that builds the scene's controllers
// under its root (so they go with it).
class Scenes : public QObject {
    Q_OBJECT
  public:
    using SetUp = std::function<void(QQuickItem& root)>;

    Scenes(Templates& templates, QQuickItem& layer, QObject* parent = nullptr);

    void Register(int index, const QString& templatePath, SetUp setUp = {});
    bool IsRegistered(int index) const { return definitions.contains(index); }

    // Loads at once; false (and a logged warning) for an unknown index or a broken template.
    bool Load(int index, SceneLoad mode = SceneLoad::Replace);
    void Unload(int index);
    bool IsLoaded(int index) const;
    QQuickItem* Root(int index) const;
    QList<int> LoadedScenes() const;

  signals:
    void SceneLoaded(int index);

  private:
    struct Definition {
        QString templatePath;
        SetUp setUp;
    };

    Templates& templates;
    QQuickItem& layer;
    QMap<int, Definition> definitions;
    QMap<int, ViewRef<QQuickItem>> loaded;
};

}  // namespace Tav::Platform
