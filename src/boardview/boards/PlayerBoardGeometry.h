#pragma once

#include <QPointF>
#include <QSizeF>

#include "rules/CellIndex.h"

namespace Tav::Platform {
class Assets;
}

namespace Tav::BoardView {

// Where a seat's board picture puts its 24 stacks: the same tile box and pitch as the castle.
struct PlayerBoardGeometry {
    QSizeF size;
    QPointF slotOrigin;
    QSizeF pitch;
    QPointF floorOffset;  // y down, as the art is drawn

    [[nodiscard]] QPointF TileTopLeft(Rules::CellIndex cell) const;
    // A shrine stands on the tile below it: it is drawn where that tile is.
    [[nodiscard]] QPointF ShrineTopLeft(Rules::CellIndex cell) const;
    [[nodiscard]] static double DrawOrder(Rules::CellIndex cell);

    static PlayerBoardGeometry Load(const Platform::Assets& assets);
};

}  // namespace Tav::BoardView
