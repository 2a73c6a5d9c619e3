/*
 * Reads a castle's measurements from the sprite manifest and works out tile positions and drawing
 * order from them. Name, plinth, size and slot origin belong to one layout, while pitch, floor
 * offset and box are shared by all castles.
 */
#include "presentation/castle/CastleGeometry.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/Assets.h"
#include "widgets/SpriteTables.h"

namespace Tav::Presentation {
namespace {

QPointF PointOf(const QJsonValue& value) {
    const auto pair = value.toArray();
    return {pair.at(0).toDouble(), pair.at(1).toDouble()};
}

QSizeF SizeOf(const QJsonValue& value) {
    const auto pair = value.toArray();
    return {pair.at(0).toDouble(), pair.at(1).toDouble()};
}

}  // namespace

QPointF CastleGeometry::TileTopLeft(Rules::CellIndex cell) const {
    // With origin (10, 20), pitch 50 by 60 and floor offset (-4, -6), cell x 2, y 1, z 1 lands at
    // (106, 74).
    return {slotOrigin.x() + cell.x * pitch.width() + cell.z * floorOffset.x(),
            slotOrigin.y() + cell.y * pitch.height() + cell.z * floorOffset.y()};
}

double CastleGeometry::DrawOrder(Rules::CellIndex cell) {
    // Cell x 3, y 2, z 1 gives 10203. The order holds only while x and y stay below 100.
    return cell.z * 10000.0 + cell.y * 100.0 + cell.x;
}

CastleGeometry CastleGeometry::Load(const Platform::Assets& assets, int layoutId) {
    CastleGeometry geometry;
    const auto manifest = assets.ReadJson("Sprites/manifest");
    // Without a manifest the geometry stays at its defaults; a missing key likewise yields an
    // empty string or zeros.
    if (!manifest) {
        return geometry;
    }
    const auto root = manifest->object();
    const auto tile = root.value("geometry").toObject().value("tile").toObject();
    const auto castle = root.value("castles").toObject().value(QString::number(layoutId)).toObject();
    geometry.name = castle.value("name").toString();
    geometry.plinth = Widgets::AssetPathOf(castle.value("plinth").toString());
    geometry.size = SizeOf(castle.value("size"));
    geometry.slotOrigin = PointOf(castle.value("slotOrigin"));
    geometry.pitch = SizeOf(tile.value("pitch"));
    geometry.floorOffset = PointOf(tile.value("floorOffset"));
    geometry.tileBox = SizeOf(tile.value("box"));
    return geometry;
}

}  // namespace Tav::Presentation
