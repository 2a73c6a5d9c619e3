#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "services/layout/ScreenFacts.h"

namespace Tav::Platform {
class Assets;
}

namespace Tav::Services {

// Where one named item of a screen goes. Only the fields given are written.
struct ItemLayout {
    std::optional<QPointF> position;  // centre relative to the parent's centre, y up
    std::optional<QSizeF> size;
    std::optional<double> scale;
    std::optional<double> rotation;  // degrees

    bool operator==(const ItemLayout&) const = default;
};

// One hand-made layout of a screen, used by the window shapes it lists.
struct LayoutProfile {
    QString name;
    std::vector<RatioCategory> ratios;
    std::map<QString, ItemLayout> items;  // by the item's objectName
};

// The layouts of one scene, read from a data asset such as "Layouts/Menu":
//
//     { "profiles": [ { "name": "tall", "ratios": ["9:16", "10:16"],
//                       "items": { "playButton": { "x": 0, "y": -300, "width": 400, "height": 120,
//                                                  "scale": 1, "rotation": 0 } } } ] }
struct SceneLayouts {
    std::vector<LayoutProfile> profiles;

    // The first profile that lists the category, or null: the screen then keeps its own layout.
    const LayoutProfile* ForRatio(RatioCategory category) const;

    // Faults (an unknown ratio name, an item that is not an object) go to errors; the rest is kept.
    static SceneLayouts FromJson(const QJsonObject& root, std::vector<QString>* errors = nullptr);
    QJsonObject ToJson() const;
    static std::optional<SceneLayouts> Load(const Platform::Assets& assets, const QString& path);
};

}  // namespace Tav::Services
