/*
 * Turns the colour asset's JSON into lists of colours and keeps one parsed copy for the process.
 * Get reads the bytes under a lock and passes them to Parse, which builds a fresh map through
 * ColorOf and Colors. After a successful read the bytes are not read again.
 */
#include "ColorMap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>

#include "platform/Assets.h"
#include "widgets/GraphicPaths.h"
#include "widgets/SpriteTables.h"

namespace Tav::Widgets {
namespace {

// Fewer than three numbers give an invalid QColor, not black. A fourth number is the alpha;
// without it the colour is opaque.
QColor ColorOf(const QJsonValue& value) {
    const auto rgba = value.toArray();
    if (rgba.size() < 3) {
        return {};
    }
    return QColor::fromRgbF(static_cast<float>(rgba[0].toDouble()), static_cast<float>(rgba[1].toDouble()),
                            static_cast<float>(rgba[2].toDouble()),
                            static_cast<float>(rgba.size() > 3 ? rgba[3].toDouble() : 1.0));
}

// A bad record still adds an invalid colour, so later entries keep their index.
std::vector<QColor> Colors(const QJsonValue& records) {
    std::vector<QColor> colors;
    for (const auto& record : records.toArray()) {
        colors.push_back(ColorOf(record.toObject().value("color")));
    }
    return colors;
}

}  // namespace

ColorMap ColorMap::Parse(const QByteArray& json) {
    // Text that is not a JSON object ends up as an empty object, and so as a map with empty lists.
    const auto root = QJsonDocument::fromJson(json).object();
    ColorMap map;
    for (const auto& record : root.value("dragonMaps").toArray()) {
        const auto object = record.toObject();
        map.dragonMaps.push_back(
            {ColorOf(object.value("color")), AssetPathOf(object.value("tokenSprite").toString())});
    }
    map.playerColorsMap = Colors(root.value("playerColorsMap"));
    map.shadingColors = Colors(root.value("shadingColors"));
    map.turnOrderSeasonColors = Colors(root.value("turnOrderSeasonColors"));
    return map;
}

const ColorMap& ColorMap::Get(const Platform::Assets& assets) {
    // Loaded once; a failed load is tried again on the next read.
    static std::mutex mutex;
    static ColorMap cached;
    static bool loaded = false;
    std::scoped_lock lock(mutex);
    if (!loaded) {
        if (auto bytes = assets.ReadBytes(TavGraphicHelper::ColorMapPath(), Platform::AssetKind::Data)) {
            cached = Parse(*bytes);
            loaded = true;
        }
    }
    return cached;
}

}  // namespace Tav::Widgets
