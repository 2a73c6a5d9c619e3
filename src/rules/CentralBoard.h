#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Cell.h"
#include "TavConstants.h"

namespace Tav::Rules {

// The castle: the shared three-floor grid from which every pick is made. Stored as
// one tile code per place, so a copy is a plain value; cells are handed out as copies.
// A place, once emptied, is never refilled (only the deal fills places).
class TavCentralBoard {
  public:
    static constexpr int Floors = TavConstants::CentralBoardSizeZ;

    void Reset(int sizeX, int sizeY);
    // The deal's only writer: lays a tile at an empty place.
    void Deal(CellIndex index, TileId value);
    // Takes the tile away (a pick or a power): the place becomes empty.
    void Remove(CellIndex index);

    [[nodiscard]] int SizeX() const { return sizeX; }
    [[nodiscard]] int SizeY() const { return sizeY; }
    [[nodiscard]] const std::array<int, Floors>& FloorCounter() const { return floorCounter; }
    // The highest floor, from 2 down, that still holds a tile; 0 when none does.
    [[nodiscard]] int HighestFloor() const;
    [[nodiscard]] int TileCount() const { return floorCounter[0] + floorCounter[1] + floorCounter[2]; }

    // True outside the grid or where no tile stands.
    [[nodiscard]] bool IsCellNull(CellIndex index) const;
    [[nodiscard]] bool IsInside(CellIndex index) const;
    [[nodiscard]] TileId GetCellValue(CellIndex index) const;
    [[nodiscard]] std::optional<Cell> GetCellReadOnly(CellIndex index) const;

    // Side tests of the tile standing at `index`; a neighbour off the castle counts as
    // free. They answer false where no tile stands.
    [[nodiscard]] bool IsLongSideAvailable(CellIndex index) const;
    [[nodiscard]] bool IsShortSideAvailable(CellIndex index) const;
    [[nodiscard]] bool IsTopSideAvailable(CellIndex index) const;

    // Per (x, y), in x-then-y order: the lowest tile whose top side is free and whose
    // long (or short) side is free.
    [[nodiscard]] std::vector<Cell> GetAllAvailableCells() const;
    [[nodiscard]] std::vector<Cell> GetAllShortSideAvailableCells() const;
    // Places of the tiles whose top side and long side are both free, in x, y, z order.
    template <typename PlaceList>
    void CollectFreeTiles(PlaceList& places) const {
        places.clear();
        for (int x = 0; x < sizeX; ++x) {
            for (int y = 0; y < sizeY; ++y) {
                const int base = PlaceOf(x, y, 0);
                for (int z = 0; z < Floors; ++z) {
                    if (codes[static_cast<std::size_t>(base + z)] == 0 ||
                        (z + 1 < Floors && codes[static_cast<std::size_t>(base + z + 1)] != 0)) {
                        continue;
                    }
                    const bool left = x == 0 || codes[static_cast<std::size_t>(PlaceOf(x - 1, y, z))] == 0;
                    const bool right =
                        x == sizeX - 1 || codes[static_cast<std::size_t>(PlaceOf(x + 1, y, z))] == 0;
                    if (left || right) {
                        places.push_back(CellIndex{x, y, z});
                    }
                }
            }
        }
    }
    // Every tile of the castle, in x, y, z order.
    [[nodiscard]] std::vector<Cell> GetAllCellReadOnly() const;

    friend bool operator==(const TavCentralBoard&, const TavCentralBoard&) = default;

  private:
    static constexpr int MaxPlaces = TavConstants::MaxCastleSizeX * TavConstants::MaxCastleSizeY * Floors;

    [[nodiscard]] int PlaceOf(int x, int y, int z) const { return (x * sizeY + y) * Floors + z; }
    [[nodiscard]] bool Occupied(int x, int y, int z) const;
    [[nodiscard]] bool FreeAt(int x, int y, int z) const;
    [[nodiscard]] Cell CellAt(int x, int y, int z) const;
    template <typename SideTest>
    [[nodiscard]] std::vector<Cell> ScanAvailable(SideTest sideFree) const;

    std::array<std::uint8_t, MaxPlaces> codes{};
    std::array<int, Floors> floorCounter{};
    int sizeX = 0;
    int sizeY = 0;
};

}  // namespace Tav::Rules
