/*
 * Keeps the castle as one byte code per place, where 0 means empty, beside a count of tiles on
 * each floor. Reset sets the extent and clears both, so it comes before dealing; Deal and Remove
 * then change code and count together. The queries derive everything else from the codes: a tile
 * can be picked when its top and at least one side of the wanted pair are free. Cells are built on
 * request as copies, so holding one does not follow later changes.
 */
#include "CentralBoard.h"

#include <stdexcept>

namespace Tav::Rules {

void TavCentralBoard::Reset(int x, int y) {
    // Tested before any member changes, so a throw leaves the old castle whole. An extent of 0 is
    // accepted and gives a castle with no places.
    if (x < 0 || y < 0 || x > TavConstants::MaxCastleSizeX || y > TavConstants::MaxCastleSizeY) {
        throw std::invalid_argument("castle extent out of range");
    }
    sizeX = x;
    sizeY = y;
    codes.fill(0);
    floorCounter.fill(0);
}

// The index must lie on the castle and the place must be empty: neither is tested, and the floor
// count rises by one on every call.
void TavCentralBoard::Deal(CellIndex index, TileId value) {
    codes[static_cast<std::size_t>(PlaceOf(index.x, index.y, index.z))] =
        static_cast<std::uint8_t>(CodeFromTile(value));
    ++floorCounter[static_cast<std::size_t>(index.z)];
}

void TavCentralBoard::Remove(CellIndex index) {
    auto& code = codes[static_cast<std::size_t>(PlaceOf(index.x, index.y, index.z))];
    // Removing from an empty place changes nothing, which keeps the floor count from dropping
    // twice for one tile. The index itself must be on the castle.
    if (code != 0) {
        code = 0;
        --floorCounter[static_cast<std::size_t>(index.z)];
    }
}

// Reads the counts alone, from the top down. The result 0 means either that the ground floor is
// the highest with tiles or that the castle is empty.
int TavCentralBoard::HighestFloor() const {
    for (int z = Floors - 1; z >= 0; --z) {
        if (floorCounter[static_cast<std::size_t>(z)] > 0) {
            return z;
        }
    }
    return 0;
}

bool TavCentralBoard::IsInside(CellIndex index) const {
    return index.x >= 0 && index.y >= 0 && index.z >= 0 && index.x < sizeX && index.y < sizeY &&
           index.z < Floors;
}

// Does no range test, so callers check the index first or loop within the extent.
bool TavCentralBoard::Occupied(int x, int y, int z) const {
    return codes[static_cast<std::size_t>(PlaceOf(x, y, z))] != 0;
}

// Off the castle counts as free: a tile on the outer column always has a free long side.
bool TavCentralBoard::FreeAt(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= sizeX || y >= sizeY || z >= Floors) {
        return true;
    }
    return !Occupied(x, y, z);
}

// The range test must stay first, as it short-circuits the unchecked lookup for places off the
// castle.
bool TavCentralBoard::IsCellNull(CellIndex index) const {
    return !IsInside(index) || !Occupied(index.x, index.y, index.z);
}

TileId TavCentralBoard::GetCellValue(CellIndex index) const {
    if (IsCellNull(index)) {
        return TileId::Empty;
    }
    return TileFromCode(codes[static_cast<std::size_t>(PlaceOf(index.x, index.y, index.z))]);
}

// Expects an occupied place on the castle. The cell is face up, and its origin equals its index
// because a tile still on the castle lies where it was dealt.
Cell TavCentralBoard::CellAt(int x, int y, int z) const {
    return Cell{
        TileFromCode(codes[static_cast<std::size_t>(PlaceOf(x, y, z))]), CellIndex{x, y, z}, true,
        CastleOrigin{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), static_cast<std::int8_t>(z)}};
}

std::optional<Cell> TavCentralBoard::GetCellReadOnly(CellIndex index) const {
    if (IsCellNull(index)) {
        return std::nullopt;
    }
    return CellAt(index.x, index.y, index.z);
}

bool TavCentralBoard::IsLongSideAvailable(CellIndex i) const {
    if (IsCellNull(i)) {
        return false;
    }
    // The long sides face along x, and one free side is enough. With sizeX 5, a tile at x = 4 asks
    // about x = 5, which is off the castle and so free.
    return FreeAt(i.x + 1, i.y, i.z) || FreeAt(i.x - 1, i.y, i.z);
}

bool TavCentralBoard::IsShortSideAvailable(CellIndex i) const {
    if (IsCellNull(i)) {
        return false;
    }
    return FreeAt(i.x, i.y + 1, i.z) || FreeAt(i.x, i.y - 1, i.z);
}

bool TavCentralBoard::IsTopSideAvailable(CellIndex i) const {
    if (IsCellNull(i)) {
        return false;
    }
    // On the top floor z + 1 equals Floors, which counts as free, so a tile there is never
    // covered.
    return FreeAt(i.x, i.y, i.z + 1);
}

// Walks the castle column by column, x before y, and takes at most one tile from each. The
// caller's side test decides which pair of sides must be open.
template <typename SideTest>
std::vector<Cell> TavCentralBoard::ScanAvailable(SideTest sideFree) const {
    std::vector<Cell> result;
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            for (int z = 0; z < Floors; ++z) {
                CellIndex index{x, y, z};
                if (Occupied(x, y, z) && IsTopSideAvailable(index) && sideFree(index)) {
                    result.push_back(CellAt(x, y, z));
                    // Ends this column only; the scan goes on with the next y.
                    break;
                }
            }
        }
    }
    return result;
}

std::vector<Cell> TavCentralBoard::GetAllAvailableCells() const {
    return ScanAvailable([this](CellIndex index) { return IsLongSideAvailable(index); });
}

std::vector<Cell> TavCentralBoard::GetAllShortSideAvailableCells() const {
    return ScanAvailable([this](CellIndex index) { return IsShortSideAvailable(index); });
}

// Lists covered and blocked tiles too, ordered by x, then y, then floor from the bottom up.
std::vector<Cell> TavCentralBoard::GetAllCellReadOnly() const {
    std::vector<Cell> result;
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            for (int z = 0; z < Floors; ++z) {
                if (Occupied(x, y, z)) {
                    result.push_back(CellAt(x, y, z));
                }
            }
        }
    }
    return result;
}

}  // namespace Tav::Rules
