#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include "rules/CellIndex.h"

namespace Tav::Platform {
class Assets;
}

namespace Tav::Presentation {

// Where the art puts a castle's plinth and its stacks: every tile layer shares one box; a stack
// stands at its slot, and each floor shifts by the floor offset.
struct CastleGeometry {
    QString name;
    QString plinth;
    QSizeF size;
    QPointF slotOrigin;
    QSizeF pitch;
    QPointF floorOffset;  // y down, as the art is drawn
    QSizeF tileBox;

    // The top-left corner of the tile box at a castle place, in the castle's own units.
    [[nodiscard]] QPointF TileTopLeft(Rules::CellIndex cell) const;
    // Floors draw bottom up, rows top down, each row left to right.
    [[nodiscard]] static double DrawOrder(Rules::CellIndex cell);

    static CastleGeometry Load(const Platform::Assets& assets, int layoutId);
};

}  // namespace Tav::Presentation
