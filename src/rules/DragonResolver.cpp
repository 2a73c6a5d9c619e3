/*
 * Scores the match's one dragon objective for every seat. CalculateDragons looks up a scorer for
 * the configured dragon, runs it seat by seat and stores each result, while the scorers only read
 * a board and return points. Most of them work on a grid of cells from the player's board and
 * share the neighbour and region walks of DragonBoard. The Power objective compares seats, so it
 * runs after the loop and adds to scores the loop has just set to 0.
 */
#include "DragonResolver.h"

#include <algorithm>
#include <utility>

#include "DragonBoard.h"
#include "TavRules.h"

namespace Tav::Rules {
using namespace DragonBoard;

const TavPlayer& TavDragonResolver::Seat(int seat) const {
    return rules.GetReadonlySnapshot().Player(seat);
}

void TavDragonResolver::CalculateDragons() {
    auto& state = rules.State();
    const int dragon = state.matchStateConfig.availableDragons;
    // Without a dragon in the match the seats' dragon scores are left untouched.
    if (dragon <= 0) {
        return;
    }
    // Power compares seats and is scored on its own; every other objective reads one board.
    using SeatScorer = int (TavDragonResolver::*)(int) const;
    static constexpr std::pair<DragonType, SeatScorer> Scorers[] = {
        {DragonType::Humility, &TavDragonResolver::CalculateDragonOfHumility},
        {DragonType::Tranquility, &TavDragonResolver::CalculateDragonOfTranquility},
        {DragonType::Righteousness, &TavDragonResolver::CalculateDragonOfRighteousness},
        {DragonType::Bravery, &TavDragonResolver::CalculateDragonOfBravery},
        {DragonType::Majesty, &TavDragonResolver::CalculateDragonOfMajesty},
        {DragonType::Harmony, &TavDragonResolver::CalculateDragonOfHarmony},
        {DragonType::Knowledge, &TavDragonResolver::CalculateDragonOfKnowledge},
        {DragonType::Devotion, &TavDragonResolver::CalculateDragonOfDevotion},
        {DragonType::Fortitude, &TavDragonResolver::CalculateDragonOfFortitude},
    };
    // Stays null when the table has no entry for the dragon, which is the case for Power; the loop
    // below then writes 0 for each seat.
    SeatScorer scorer = nullptr;
    for (const auto& [type, candidate] : Scorers) {
        if (static_cast<int>(type) == dragon) {
            scorer = candidate;
        }
    }
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        state.MutablePlayer(seat).playerScore.SetDragonScore(scorer != nullptr ? (this->*scorer)(seat) : 0);
    }
    // Must follow the loop: CalculateDragonOfPower adds its points, so the zeroes written above
    // keep repeated calls from piling up.
    if (dragon == static_cast<int>(DragonType::Power)) {
        CalculateDragonOfPower();
    }
}

// Counts shrines with a neighbour whose highest tile is at least level with the shrine. For a
// shrine at level 2, a neighbouring tile at 2 is enough, and so is a shrine at 3, whose tile lies
// at 2; a shrine at 2 is not, since its tile lies at 1.
int TavDragonResolver::CalculateDragonOfHumility(int seat) const {
    return CountShrinesBeside(ReadTops(Seat(seat)).cells, [](const Cell& shrine, const Cell& neighbour) {
        return TileLevel(neighbour) >= shrine.index.z;
    });
}

// Counts the separate regions of face-down tops, one point each whatever their size.
int TavDragonResolver::CalculateDragonOfTranquility(int seat) const {
    const auto tops = ReadTops(Seat(seat)).cells;
    BoardGrid<bool> visited{};
    auto faceDown = [&](int x, int y) {
        const auto& top = At(tops, x, y);
        return top && !top->isUpside;
    };
    int regions = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            if (!faceDown(x, y) || visited[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            ++regions;
            // The walk is run for its marks in `visited` alone, so the visitor does nothing; the
            // marks keep the other places of this region from being counted as new ones.
            FloodRegion(x, y, visited, faceDown, [](int, int) {});
        }
    }
    return regions;
}

// Adds the best row to the best column. One index serves for both, which relies on the board being
// square.
int TavDragonResolver::CalculateDragonOfRighteousness(int seat) const {
    const auto shrines = Seat(seat).GetOnlyShrineTiles();
    int bestRow = 0;
    int bestColumn = 0;
    for (int line = 0; line < TavConstants::PlayerBoardSizeX; ++line) {
        int inRow = 0;
        int inColumn = 0;
        for (int other = 0; other < TavConstants::PlayerBoardSizeY; ++other) {
            inRow += At(shrines, line, other) ? 1 : 0;
            inColumn += At(shrines, other, line) ? 1 : 0;
        }
        const int full = RowLength(line);
        // A line scores one per shrine, or its higher fixed score once it is full. An outer line
        // with 2 of 2 gives 4, while a middle line gives 5 for 5 of 6 and 8 when complete; only
        // the best line in each direction counts.
        bestRow = std::max(bestRow, inRow == full ? FullLineScore(line) : inRow);
        bestColumn = std::max(bestColumn, inColumn == full ? FullLineScore(line) : inColumn);
    }
    return bestRow + bestColumn;
}

// Counts the stacks that stand above all their neighbours. A stack with no neighbouring tops has
// nothing to lose against and scores too.
int TavDragonResolver::CalculateDragonOfBravery(int seat) const {
    const auto tops = ReadTops(Seat(seat)).cells;
    int points = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            const auto& top = At(tops, x, y);
            if (!top) {
                continue;
            }
            bool bravest = true;
            ForEachNeighbourTop(tops, x, y, [&](const Cell& neighbour) {
                // The two sides are measured differently: a shrine does not raise its own stack,
                // but does count for the neighbour. A tile at level 2 loses to a shrine at level
                // 2, and a shrine at 2 competes with level 1.
                bravest = bravest && TileLevel(*top) > neighbour.index.z;
            });
            points += bravest ? 1 : 0;
        }
    }
    return points;
}

// Takes the highest tile value per suit among the face-up tiles at level 2 or above and adds the
// three. Merchants of 3 and 5 with a Soldier of 2 give 5 + 2 + 0 = 7.
int TavDragonResolver::CalculateDragonOfMajesty(int seat) const {
    const auto faceUp = Seat(seat).GetPlayerTiles(true, true);
    int points = 0;
    for (TileType suit : {TileType::Merchant, TileType::Soldier, TileType::Farmer}) {
        int best = 0;
        for (const auto& column : faceUp) {
            for (const auto& cell : column) {
                if (cell && cell->index.z >= 2 && TileEnumExt::GetTileType(cell->value) == suit) {
                    best = std::max(best, TileEnumExt::GetTileValue(cell->value));
                }
            }
        }
        points += best;
    }
    return points;
}

int TavDragonResolver::CalculateDragonOfKnowledge(int seat) const {
    const auto faceUp = Seat(seat).GetPlayerTiles(true, false);
    std::uint32_t kinds = 0;
    for (const auto& column : faceUp) {
        for (const auto& cell : column) {
            if (cell && TileEnumExt::IsSpecialType(cell->value)) {
                // Merging bits makes a repeated tile kind count once.
                kinds |= Bits(cell->value);
            }
        }
    }
    int distinct = 0;
    // Each pass clears the lowest set bit, so the loop runs once per bit: binary 1010 becomes
    // 1000, then 0, which gives 2 and a score of 4.
    for (; kinds != 0; kinds &= kinds - 1) {
        ++distinct;
    }
    return 2 * distinct;
}

// One point per shrine beside a face-up Dragon top. Levels do not matter, and a second Dragon
// beside the same shrine adds nothing.
int TavDragonResolver::CalculateDragonOfDevotion(int seat) const {
    return CountShrinesBeside(ReadTops(Seat(seat)).cells, [](const Cell&, const Cell& neighbour) {
        return neighbour.isUpside && TileEnumExt::GetTileType(neighbour.value) == TileType::Dragon;
    });
}

int TavDragonResolver::CalculateDragonOfFortitude(int seat) const {
    // The first and last place of each row on the board of 6 by 6, whose rows are 2, 4, 6, 6, 4
    // and 2 long. One point per shrine there, so at most 12.
    static constexpr int Rim[12][2] = {{0, 2}, {0, 3}, {1, 1}, {1, 4}, {2, 0}, {2, 5},
                                       {3, 0}, {3, 5}, {4, 1}, {4, 4}, {5, 2}, {5, 3}};
    const auto shrines = Seat(seat).GetOnlyShrineTiles();
    int points = 0;
    for (const auto& place : Rim) {
        points += At(shrines, place[0], place[1]) ? 1 : 0;
    }
    return points;
}

}  // namespace Tav::Rules
