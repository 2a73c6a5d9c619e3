/*
 * Turns board cells into picture positions and stacking order with the measures read from the
 * board's JSON. Callers load it once and then ask it for each view they place.
 */
#include "boardview/boards/PlayerBoardGeometry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "platform/Assets.h"

namespace Tav::BoardView {
namespace {

// A missing or short array reads as zeros, since QJsonArray gives an undefined value past its end.
QPointF PairOf(const QJsonValue& value) {
    const auto pair = value.toArray();
    return {pair.at(0).toDouble(), pair.at(1).toDouble()};
}

}  // namespace

QPointF PlayerBoardGeometry::TileTopLeft(Rules::CellIndex cell) const {
    return {slotOrigin.x() + cell.x * pitch.width() + cell.z * floorOffset.x(),
            slotOrigin.y() + cell.y * pitch.height() + cell.z * floorOffset.y()};
}

QPointF PlayerBoardGeometry::ShrineTopLeft(Rules::CellIndex cell) const {
    // A shrine on floor 2 is drawn where the floor 1 tile is; floor 0 stays 0.
    return TileTopLeft({cell.x, cell.y, std::max(cell.z - 1, 0)});
}

double PlayerBoardGeometry::DrawOrder(Rules::CellIndex cell) {
    // Floor outweighs row and row outweighs column: {2, 1, 1} gives 10102, above {5, 5, 0} with
    // 505.
    return cell.z * 10000.0 + cell.y * 100.0 + cell.x;
}

PlayerBoardGeometry PlayerBoardGeometry::Load(const Platform::Assets& assets) {
    PlayerBoardGeometry geometry;
    const auto board = assets.ReadJson("Sprites/PlayerBoards/board");
    if (!board) {
        return geometry;
    }
    const auto root = board->object();
    const auto size = PairOf(root.value("size"));
    geometry.size = {size.x(), size.y()};
    geometry.slotOrigin = PairOf(root.value("slotOrigin"));
    const auto pitch = PairOf(root.value("pitch"));
    geometry.pitch = {pitch.x(), pitch.y()};
    geometry.floorOffset = PairOf(root.value("floorOffset"));
    return geometry;
}

}  // namespace Tav::BoardView
