#include "DragonResolver.h"

#include <algorithm>

#include "TavRules.h"

namespace Tav::Rules {
namespace {

constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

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

Tops ReadTops(const TavPlayer& player) {
    Tops tops;
    tops.cells = player.GetPlayerTiles(false, false);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            tops.heights[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                std::max(0, player.GetCellListSize({x, y, 0}));
        }
    }
    return tops;
}

const std::optional<Cell>& At(const CellGrid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// The level of the highest cell that is not a shrine.
int TileLevel(const Cell& top) {
    return top.IsShrine() ? top.index.z - 1 : top.index.z;
}

template <typename Visit>
void ForEachNeighbourTop(const CellGrid& tops, int x, int y, Visit visit) {
    for (const auto& step : Steps) {
        int nx = x + step[0];
        int ny = y + step[1];
        if (nx >= 0 && nx < 6 && ny >= 0 && ny < 6 && At(tops, nx, ny)) {
            visit(*At(tops, nx, ny));
        }
    }
}

int RowLength(int line) {
    return (line == 0 || line == 5) ? 2 : (line == 1 || line == 4) ? 4 : 6;
}
int FullLineScore(int line) {
    return (line == 0 || line == 5) ? 4 : (line == 1 || line == 4) ? 6 : 8;
}

}  // namespace

const TavPlayer& TavDragonResolver::Seat(int seat) const {
    return rules.GetReadonlySnapshot().Player(seat);
}

void TavDragonResolver::CalculateDragons() {
    auto& state = rules.State();
    const int dragon = state.matchStateConfig.availableDragons;
    if (dragon <= 0) {
        return;
    }
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        int points = 0;
        switch (static_cast<DragonType>(dragon)) {
            case DragonType::Humility:
                points = CalculateDragonOfHumility(seat);
                break;
            case DragonType::Tranquility:
                points = CalculateDragonOfTranquility(seat);
                break;
            case DragonType::Righteousness:
                points = CalculateDragonOfRighteousness(seat);
                break;
            case DragonType::Bravery:
                points = CalculateDragonOfBravery(seat);
                break;
            case DragonType::Majesty:
                points = CalculateDragonOfMajesty(seat);
                break;
            case DragonType::Harmony:
                points = CalculateDragonOfHarmony(seat);
                break;
            case DragonType::Knowledge:
                points = CalculateDragonOfKnowledge(seat);
                break;
            case DragonType::Devotion:
                points = CalculateDragonOfDevotion(seat);
                break;
            case DragonType::Fortitude:
                points = CalculateDragonOfFortitude(seat);
                break;
            default:
                break;
        }
        state.MutablePlayer(seat).playerScore.SetDragonScore(points);
    }
    if (dragon == static_cast<int>(DragonType::Power)) {
        CalculateDragonOfPower();
    }
}

int TavDragonResolver::CalculateDragonOfHumility(int seat) const {
    const auto tops = ReadTops(Seat(seat)).cells;
    int points = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            const auto& top = At(tops, x, y);
            if (!top || !top->IsShrine()) {
                continue;
            }
            bool humbled = false;
            ForEachNeighbourTop(tops, x, y, [&](const Cell& neighbour) {
                humbled = humbled || TileLevel(neighbour) >= top->index.z;
            });
            points += humbled ? 1 : 0;
        }
    }
    return points;
}

int TavDragonResolver::CalculateDragonOfTranquility(int seat) const {
    const auto tops = ReadTops(Seat(seat)).cells;
    BoardGrid<bool> visited{};
    auto faceDown = [&](int x, int y) {
        const auto& top = At(tops, x, y);
        return top && !top->isUpside;
    };
    int regions = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (!faceDown(x, y) || visited[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            ++regions;
            PlaceStack work;
            work.push_back({x, y});
            visited[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            while (!work.empty()) {
                auto [cx, cy] = work.back();
                work.pop_back();
                for (const auto& step : Steps) {
                    int nx = cx + step[0];
                    int ny = cy + step[1];
                    if (nx >= 0 && nx < 6 && ny >= 0 && ny < 6 && faceDown(nx, ny) &&
                        !visited[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)]) {
                        visited[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)] = true;
                        work.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return regions;
}

int TavDragonResolver::CalculateDragonOfRighteousness(int seat) const {
    const auto shrines = Seat(seat).GetOnlyShrineTiles();
    int bestRow = 0;
    int bestColumn = 0;
    for (int line = 0; line < 6; ++line) {
        int inRow = 0;
        int inColumn = 0;
        for (int other = 0; other < 6; ++other) {
            inRow += At(shrines, line, other) ? 1 : 0;
            inColumn += At(shrines, other, line) ? 1 : 0;
        }
        const int full = RowLength(line);
        bestRow = std::max(bestRow, inRow == full ? FullLineScore(line) : inRow);
        bestColumn = std::max(bestColumn, inColumn == full ? FullLineScore(line) : inColumn);
    }
    return bestRow + bestColumn;
}

int TavDragonResolver::CalculateDragonOfBravery(int seat) const {
    const auto tops = ReadTops(Seat(seat)).cells;
    int points = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            const auto& top = At(tops, x, y);
            if (!top) {
                continue;
            }
            bool bravest = true;
            ForEachNeighbourTop(tops, x, y, [&](const Cell& neighbour) {
                bravest = bravest && TileLevel(*top) > neighbour.index.z;
            });
            points += bravest ? 1 : 0;
        }
    }
    return points;
}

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
                kinds |= Bits(cell->value);
            }
        }
    }
    int distinct = 0;
    for (; kinds != 0; kinds &= kinds - 1) {
        ++distinct;
    }
    return 2 * distinct;
}

int TavDragonResolver::CalculateDragonOfDevotion(int seat) const {
    const auto tops = ReadTops(Seat(seat)).cells;
    int points = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            const auto& top = At(tops, x, y);
            if (!top || !top->IsShrine()) {
                continue;
            }
            bool devoted = false;
            ForEachNeighbourTop(tops, x, y, [&](const Cell& neighbour) {
                devoted = devoted || (neighbour.isUpside &&
                                      TileEnumExt::GetTileType(neighbour.value) == TileType::Dragon);
            });
            points += devoted ? 1 : 0;
        }
    }
    return points;
}

int TavDragonResolver::CalculateDragonOfFortitude(int seat) const {
    static constexpr int Rim[12][2] = {{0, 2}, {0, 3}, {1, 1}, {1, 4}, {2, 0}, {2, 5},
                                       {3, 0}, {3, 5}, {4, 1}, {4, 4}, {5, 2}, {5, 3}};
    const auto shrines = Seat(seat).GetOnlyShrineTiles();
    int points = 0;
    for (const auto& place : Rim) {
        points += At(shrines, place[0], place[1]) ? 1 : 0;
    }
    return points;
}

int TavDragonResolver::CalculateDragonOfHarmony(int seat) const {
    const auto& player = Seat(seat);
    IRulebookConsole* console = rules.Logger();
    auto line = [&](const std::string& text) {
        if (console != nullptr) {
            console->WL(text);
        }
    };
    if (console != nullptr) {
        console->Return();
    }
    line("Calculating Dragon Of Harmony for player " + std::to_string(seat));

    const auto bases = player.GetPlayerTiles(false, true);
    const auto shrines = player.GetOnlyShrineTiles();
    auto describe = [](const std::optional<Cell>& cell) { return cell ? cell->ToString() : std::string(); };

    // One mirror test: the first mismatch ends it; it scores only when the board holds
    // something of the kind compared.
    auto mirrorTest = [&](const CellGrid& grid, bool horizontal, bool byLevel,
                          const std::string& brokenPrefix, const std::string& confirmed) {
        bool any = false;
        for (const auto& column : grid) {
            for (const auto& cell : column) {
                any = any || cell.has_value();
            }
        }
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                const auto& a = At(grid, x, y);
                const auto& b = horizontal ? At(grid, 5 - x, y) : At(grid, x, 5 - y);
                const bool match = (!a && !b) || (a && b && a->index.z == b->index.z);
                if (!match) {
                    std::string left =
                        a && b ? std::to_string(byLevel ? a->index.z : static_cast<int>(Bits(a->value)))
                               : describe(a);
                    std::string right =
                        a && b ? std::to_string(byLevel ? b->index.z : static_cast<int>(Bits(b->value)))
                               : describe(b);
                    line(brokenPrefix + std::to_string(x) + " " + std::to_string(y) +
                         (byLevel ? " as their Z coord are " : " as Type is coord are ") + left + " and " +
                         right);
                    return false;
                }
            }
        }
        if (any) {
            line(confirmed);
        }
        return any;
    };

    int points = 0;
    points += mirrorTest(bases, true, true, "BASE Horizontal Simmetry broken by coords ",
                         "Base Horizontal Simmetry is confirmed")
                  ? 4
                  : 0;
    points += mirrorTest(shrines, true, false, "SHRINE Horizontal Simmetry broken by coords ",
                         "SHRINE Shrine horizontal Simmetry is confirmed")
                  ? 2
                  : 0;
    points += mirrorTest(bases, false, true, "BASE Vertical Simmetry broken by coords ",
                         "Base Vertical Simmetry is confirmed")
                  ? 4
                  : 0;
    points += mirrorTest(shrines, false, false, "SHRINE Vertical Simmetry broken by coords ",
                         "SHRINE Shrine Vertical Simmetry is confirmed")
                  ? 2
                  : 0;

    if (console != nullptr) {
        console->Return();
    }
    line("End Dragon Of Harmony for player " + std::to_string(seat) + " calculation");
    if (console != nullptr) {
        console->Return();
    }
    return points;
}

int TavDragonResolver::FindHighestValueTileGroup(TileType type, const TavPlayer& player) {
    const auto faceUp = player.GetPlayerTiles(true, false);
    BoardGrid<bool> visited{};
    auto ofSuit = [&](int x, int y) {
        const auto& cell = At(faceUp, x, y);
        return cell && TileEnumExt::GetTileType(cell->value) == type;
    };
    int best = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (!ofSuit(x, y) || visited[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            int sum = 0;
            PlaceStack work;
            work.push_back({x, y});
            visited[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            while (!work.empty()) {
                auto [cx, cy] = work.back();
                work.pop_back();
                sum += TileEnumExt::GetTileValue(At(faceUp, cx, cy)->value);
                for (const auto& step : Steps) {
                    int nx = cx + step[0];
                    int ny = cy + step[1];
                    if (nx >= 0 && nx < 6 && ny >= 0 && ny < 6 && ofSuit(nx, ny) &&
                        !visited[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)]) {
                        visited[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)] = true;
                        work.push_back({nx, ny});
                    }
                }
            }
            best = std::max(best, sum);
        }
    }
    return best;
}

void TavDragonResolver::CalculateDragonOfPower() {
    const auto& state = rules.GetReadonlySnapshot();
    const std::pair<TileType, const char*> suits[] = {
        {TileType::Merchant, "merchant"}, {TileType::Soldier, "soldier"}, {TileType::Farmer, "farmer"}};
    for (const auto& [suit, name] : suits) {
        std::array<int, 4> values{};
        for (int seat = 0; seat < state.PlayerCount(); ++seat) {
            values[static_cast<std::size_t>(seat)] = FindHighestValueTileGroup(suit, state.Player(seat));
        }
        CalculateScoreGain(values, name);
    }
}

void TavDragonResolver::CalculateScoreGain(const std::array<int, 4>& values, const std::string& debug) {
    auto& state = rules.State();
    const int count = state.PlayerCount();
    auto add = [&](int seat, int points) { state.MutablePlayer(seat).playerScore.AddDragonScore(points); };
    IRulebookConsole* console = rules.Logger();
    if (count == 2) {
        const std::string tail =
            " score[0] = " + std::to_string(values[0]) + " score[1] = " + std::to_string(values[1]);
        if (values[0] > values[1]) {
            add(0, 2);
            if (console != nullptr)
                console->WL("player 0 won " + debug + tail);
        } else if (values[1] > values[0]) {
            add(1, 2);
            if (console != nullptr)
                console->WL("player 1 won " + debug + tail);
        } else if (values[0] != 0) {
            add(0, 1);
            add(1, 1);
            if (console != nullptr)
                console->WL(debug + " drawed" + tail);
        }
        return;
    }
    for (int seat = 0; seat < count; ++seat) {
        const int own = values[static_cast<std::size_t>(seat)];
        for (int other : {(seat + 1) % count, (seat + count - 1) % count}) {
            const int theirs = values[static_cast<std::size_t>(other)];
            if (theirs < own) {
                add(seat, 2);
            } else if (theirs == own && own != 0) {
                add(seat, 1);
            }
        }
    }
}

}  // namespace Tav::Rules
