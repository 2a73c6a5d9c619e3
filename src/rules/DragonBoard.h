#pragma once

// Board readings shared by the dragon objectives.
#include <algorithm>
#include <optional>

#include "Player.h"
#include "util/InlineVector.h"

namespace Tav::Rules {

namespace DragonBoard {

inline constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Place {
    int x;
    int y;
};
using PlaceStack = Brimwick::Utils::InlineVector<Place, 40>;

// Per board place: the height of its stack (0 for an empty stack or no slot).
struct Tops {
    CellGrid cells;
    BoardGrid<int> heights{};
};

inline Tops ReadTops(const TavPlayer& player) {
    Tops tops;
    tops.cells = player.GetPlayerTiles(false, false);
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            tops.heights[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                std::max(0, player.GetCellListSize({x, y, 0}));
        }
    }
    return tops;
}

inline bool OnBoard(int x, int y) {
    return x >= 0 && x < TavConstants::PlayerBoardSizeX && y >= 0 && y < TavConstants::PlayerBoardSizeY;
}

inline const std::optional<Cell>& At(const CellGrid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// The level of the highest cell that is not a shrine.
inline int TileLevel(const Cell& top) {
    return top.IsShrine() ? top.index.z - 1 : top.index.z;
}

template <typename Visit>
void ForEachNeighbourTop(const CellGrid& tops, int x, int y, Visit visit) {
    for (const auto& step : Steps) {
        int nx = x + step[0];
        int ny = y + step[1];
        if (OnBoard(nx, ny) && At(tops, nx, ny)) {
            visit(*At(tops, nx, ny));
        }
    }
}

// Shrines on top of a stack with at least one neighbouring top that `honours` accepts.
template <typename Honours>
int CountShrinesBeside(const CellGrid& tops, Honours honours) {
    int count = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            const auto& top = At(tops, x, y);
            if (!top || !top->IsShrine()) {
                continue;
            }
            bool honoured = false;
            ForEachNeighbourTop(
                tops, x, y, [&](const Cell& neighbour) { honoured = honoured || honours(*top, neighbour); });
            count += honoured ? 1 : 0;
        }
    }
    return count;
}

// Visits each place of the region of (x, y): the places `joins` accepts that are reached
// from it through sides, and marks them in `visited`. (x, y) itself must be joinable.
template <typename Joins, typename Visit>
void FloodRegion(int x, int y, BoardGrid<bool>& visited, Joins joins, Visit visit) {
    const auto mark = [&visited](int px, int py) -> bool& {
        return visited[static_cast<std::size_t>(px)][static_cast<std::size_t>(py)];
    };
    PlaceStack work;
    work.push_back({x, y});
    mark(x, y) = true;
    while (!work.empty()) {
        const auto [cx, cy] = work.back();
        work.pop_back();
        visit(cx, cy);
        for (const auto& step : Steps) {
            const int nx = cx + step[0];
            const int ny = cy + step[1];
            if (OnBoard(nx, ny) && joins(nx, ny) && !mark(nx, ny)) {
                mark(nx, ny) = true;
                work.push_back({nx, ny});
            }
        }
    }
}

// A row's or column's distance from the nearer edge of the (square) board: 0 for the outer lines.
inline int EdgeDistance(int line) {
    static_assert(TavConstants::PlayerBoardSizeX == TavConstants::PlayerBoardSizeY);
    return std::min(line, TavConstants::PlayerBoardSizeX - 1 - line);
}
inline int RowLength(int line) {
    const int edge = EdgeDistance(line);
    return edge == 0 ? 2 : edge == 1 ? 4 : 6;
}
inline int FullLineScore(int line) {
    const int edge = EdgeDistance(line);
    return edge == 0 ? 4 : edge == 1 ? 6 : 8;
}

}  // namespace DragonBoard

}  // namespace Tav::Rules
