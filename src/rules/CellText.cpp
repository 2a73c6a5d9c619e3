// Text forms of places and cells, for logs.
#include "Cell.h"
#include "CellIndex.h"

namespace Tav::Rules {

std::string CellIndex::ToString() const {
    return "CellIndex => x = " + std::to_string(x) + ", y = " + std::to_string(y) +
           ", z = " + std::to_string(z);
}

std::string CellIndex::ToCompactString() const {
    return "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ")";
}

// Prints the current index, not the castle place of origin; the two can differ once a tile has
// moved.
std::string Cell::ToString() const {
    return "Cell with index = " + std::to_string(index.x) + ", " + std::to_string(index.y) + ", " +
           std::to_string(index.z) + " and value = " + std::string(TileIdName(value)) +
           " isUpside = " + (isUpside ? "True" : "False");
}

std::array<CellIndex, 6> Cell::Surrounding(int castleSizeX, int castleSizeY) const {
    // The empty braces value-initialise all six entries, which gives (0, 0, 0) and not NoPlace.
    if (!origin.IsValid()) {
        return {};
    }
    const int x = origin.x;
    const int y = origin.y;
    const int z = origin.z;
    // Only the extent is tested, not whether a neighbour still holds a tile. On a 5 by 4 castle,
    // origin (0, 3, 2) gives (1, 3, 2), NoPlace, NoPlace, (0, 2, 2), NoPlace, (0, 3, 1).
    return {x < castleSizeX - 1 ? CellIndex{x + 1, y, z} : NoPlace,
            x > 0 ? CellIndex{x - 1, y, z} : NoPlace,
            y < castleSizeY - 1 ? CellIndex{x, y + 1, z} : NoPlace,
            y > 0 ? CellIndex{x, y - 1, z} : NoPlace,
            z < 2 ? CellIndex{x, y, z + 1} : NoPlace,
            z > 0 ? CellIndex{x, y, z - 1} : NoPlace};
}

}  // namespace Tav::Rules
