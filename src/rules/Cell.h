#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "CellIndex.h"
#include "Tiles.h"

namespace Tav::Rules {

// The castle place where a tile was dealt, kept compactly; it travels with the tile.
struct CastleOrigin {
    std::int8_t x = -1;
    std::int8_t y = -1;
    std::int8_t z = -1;

    [[nodiscard]] bool IsValid() const { return x >= 0; }
    [[nodiscard]] CellIndex ToIndex() const { return {x, y, z}; }
    friend bool operator==(const CastleOrigin&, const CastleOrigin&) = default;
};

// One tile or shrine in play, handed out by value: a read-only copy that can be
// changed freely without touching the board it came from. Its neighbours are those of
// the castle place where it was dealt, fixed at the deal, so they are derived from
// `origin` rather than stored.
struct Cell {
    TileId value = TileId::Empty;
    CellIndex index{};
    bool isUpside = false;
    CastleOrigin origin{};

    [[nodiscard]] TileId Value() const { return value; }
    [[nodiscard]] CellIndex Index() const { return index; }
    [[nodiscard]] bool IsUpside() const { return isUpside; }
    [[nodiscard]] bool IsShrine() const { return value == TileId::Shrine; }

    // The six neighbouring castle places of the dealt place, in the order x+1, x-1,
    // y+1, y-1, z+1, z-1; (-1, -1, -1) off a castle of the given extent. A shrine,
    // which was never dealt, answers (0, 0, 0) everywhere.
    [[nodiscard]] std::array<CellIndex, 6> Surrounding(int castleSizeX, int castleSizeY) const;

    static Cell ShrineCell(CellIndex at) { return Cell{TileId::Shrine, at, true, {}}; }

    friend bool operator==(const Cell&, const Cell&) = default;

    // "Cell with index = 4, 7, 1 and value = Wind2 isUpside = True"
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Tav::Rules
