/*
 * Keeps one player's board as a grid of tile stacks and answers questions about it. A stack holds
 * compact cells up to its height, and a cell's coordinates are not stored but rebuilt from its
 * place on each read. SetCell and DiscardCell change the heights, SetUpside turns a tile, and the
 * queries look mostly at the top of each stack. Consolidate finds the connected group around a
 * placed tile on a copy of the tops, so it never changes the board.
 */
#include "Player.h"

#include <algorithm>
#include <stdexcept>

#include "util/InlineVector.h"
#include "util/ListExt.h"

namespace Tav::Rules {

// Only x and y are tested; z may have any value.
bool TavPlayer::IsCellInPlayerLayout(CellIndex index) {
    return IsSlot(index.x, index.y);
}

const TavPlayer::Stack* TavPlayer::StackAt(int x, int y) const {
    return IsSlot(x, y) ? &stacks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : nullptr;
}

TavPlayer::Stack* TavPlayer::StackAt(int x, int y) {
    return IsSlot(x, y) ? &stacks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : nullptr;
}

// Because the index comes from the place and not from the stored cell, tiles that move down after
// a discard report their new level without being updated.
Cell TavPlayer::Expand(const StoredCell& stored, int x, int y, int z) {
    return Cell{TileFromCode(stored.code), CellIndex{x, y, z}, stored.upside, stored.origin};
}

std::optional<Cell> TavPlayer::TopOf(int x, int y) const {
    const Stack* stack = StackAt(x, y);
    if (stack == nullptr || stack->height == 0) {
        return std::nullopt;
    }
    int z = stack->height - 1;
    return Expand(stack->cells[static_cast<std::size_t>(z)], x, y, z);
}

std::optional<Cell> TavPlayer::GetCellReadOnly(CellIndex index) const {
    if (IsCellNull(index)) {
        return std::nullopt;
    }
    // Not null here: IsCellNull has already ruled out positions off the board.
    const Stack* stack = StackAt(index.x, index.y);
    return Expand(stack->cells[static_cast<std::size_t>(index.z)], index.x, index.y, index.z);
}

std::optional<Cell> TavPlayer::GetTopCellReadOnly(CellIndex index) const {
    return TopOf(index.x, index.y);
}

// Returns -1 off the board, which differs from the 0 of an empty slot.
int TavPlayer::GetCellListSize(CellIndex index) const {
    const Stack* stack = StackAt(index.x, index.y);
    return stack == nullptr ? -1 : stack->height;
}

bool TavPlayer::IsCellNull(CellIndex index) const {
    const Stack* stack = StackAt(index.x, index.y);
    return stack == nullptr || index.z < 0 || index.z >= stack->height;
}

TileId TavPlayer::GetCellValue(CellIndex index) const {
    if (IsCellNull(index)) {
        return TileId::Empty;
    }
    return TileFromCode(StackAt(index.x, index.y)->cells[static_cast<std::size_t>(index.z)].code);
}

// The z of the given index is ignored: the cell goes on top of the stack, and the returned copy
// carries the level it really got. On a stack of height 2 it lands at z 2 and the height becomes
// 3. Callers should keep the returned cell, not the one they passed.
Cell TavPlayer::SetCell(CellIndex index, Cell cell) {
    Stack* stack = StackAt(index.x, index.y);
    if (stack == nullptr || stack->height >= TavConstants::MaxStackHeight) {
        throw std::logic_error("SetCell outside the board or above the tallest stack");
    }
    cell.index = CellIndex{index.x, index.y, stack->height};
    stack->cells[stack->height] =
        StoredCell{static_cast<std::uint8_t>(CodeFromTile(cell.value)), cell.isUpside, cell.origin};
    ++stack->height;
    return cell;
}

void TavPlayer::DiscardCell(CellIndex index) {
    Stack* stack = StackAt(index.x, index.y);
    if (stack == nullptr || index.z < 0 || index.z >= stack->height) {
        return;
    }
    // Cells above the gap move down one level. Removing z 1 from a stack of four copies 2 to 1 and
    // 3 to 2, then position 3 is cleared and the height is 3. Indexes held elsewhere for the moved
    // tiles no longer name them.
    for (int z = index.z; z + 1 < stack->height; ++z) {
        stack->cells[static_cast<std::size_t>(z)] = stack->cells[static_cast<std::size_t>(z + 1)];
    }
    --stack->height;
    stack->cells[stack->height] = StoredCell{};
}

void TavPlayer::SetUpside(CellIndex index, bool upside) {
    if (IsCellNull(index)) {
        return;
    }
    StackAt(index.x, index.y)->cells[static_cast<std::size_t>(index.z)].upside = upside;
}

CellGrid TavPlayer::GetPlayerTiles(bool excludeDownside, bool excludeShrines) const {
    CellGrid grid{};
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            auto top = TopOf(x, y);
            if (!top) {
                continue;
            }
            auto& slot = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // With both switches on, a slot topped by a shrine stays empty; the tile below it is
            // shown only when face-down tiles are allowed. A face-down top likewise hides its slot
            // and never uncovers a lower tile.
            if (excludeDownside) {
                if (top->isUpside && !(excludeShrines && top->IsShrine())) {
                    slot = top;
                }
            } else if (excludeShrines && top->IsShrine()) {
                // A shrine never stands at the bottom of a stack, so there is a tile under it.
                slot = GetCellReadOnly(CellIndex{x, y, top->index.z - 1});
            } else {
                slot = top;
            }
        }
    }
    return grid;
}

CellGrid TavPlayer::GetOnlyShrineTiles() const {
    CellGrid grid{};
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            auto top = TopOf(x, y);
            if (top && top->IsShrine()) {
                grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = top;
            }
        }
    }
    return grid;
}

// Applies the same test as GetOnlyShrineTiles, but returns the places as a list ordered by x, then
// y, each with the shrine's level as z.
PlaceList TavPlayer::ShrineList() const {
    PlaceList places;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            auto top = TopOf(x, y);
            if (top && top->IsShrine()) {
                places.push_back(top->index);
            }
        }
    }
    return places;
}

bool TavPlayer::AreThereUpperTiles() const {
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            auto top = TopOf(x, y);
            if (top && top->isUpside && !top->IsShrine()) {
                return true;
            }
        }
    }
    return false;
}

int TavPlayer::TileRoom() const {
    using TavConstants::MaxTileLevel;
    int room = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            const Stack* stack = StackAt(x, y);
            if (stack == nullptr) {
                continue;
            }
            // The max keeps the position valid for an empty stack, where height - 1 would be -1.
            // The condition below tests the height first, so that cell's contents do not matter.
            const auto& top = stack->cells[static_cast<std::size_t>(std::max(0, stack->height - 1))];
            if (stack->height == 0 || (!top.upside && stack->height <= MaxTileLevel)) {
                ++room;
            }
        }
    }
    return room;
}

TavPlayer::BoardStatus TavPlayer::GetBoardStatus() const {
    int shrines = 0;
    int faceUp = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            auto top = TopOf(x, y);
            if (!top || !top->isUpside) {
                continue;
            }
            ++(top->IsShrine() ? shrines : faceUp);
        }
    }
    // A fully shrined board also meets the next condition, so this test must come first. Empty
    // slots and face-down tops are counted in neither number; OneSlot therefore means that exactly
    // one slot is empty or face down.
    if (shrines == TavConstants::PlayerBoardSlots) {
        return BoardStatus::AllShrined;
    }
    if (faceUp + shrines == TavConstants::PlayerBoardSlots) {
        return BoardStatus::FaceupShrined;
    }
    if (faceUp + shrines == TavConstants::PlayerBoardSlots - 1) {
        return BoardStatus::OneSlot;
    }
    return BoardStatus::Free;
}

// Returns the places of the group joined to the placed tile through its four sides, or an empty
// list for a shrine or a face-down tile. A value of -1 and the type Empty switch the two spirit
// rules off. A lone tile gives a list of one, so judging the group's size is left to the caller.
PlaceList TavPlayer::Consolidate(const Cell& placedCell, int spiritOfBeautyValue,
                                 TileType spiritOfChangeOverride) const {
    PlaceList result;
    const TileType suit = TileEnumExt::GetTileType(placedCell.value);
    CellGrid open = GetPlayerTiles(true, false);
    const auto& at = placedCell.index;
    if (at.x >= 0 && at.x < TavConstants::PlayerBoardSizeX && at.y >= 0 &&
        at.y < TavConstants::PlayerBoardSizeY) {
        // The placed tile starts the search from the argument, so its slot is cleared to keep it
        // from being found a second time by a neighbour.
        open[static_cast<std::size_t>(at.x)][static_cast<std::size_t>(at.y)].reset();
    }
    if (suit == TileType::Shrine || !placedCell.isUpside) {
        return result;
    }

    // A slot is emptied when its tile is queued, so each tile enters at most once and the list
    // cannot outgrow the slots plus the starting tile.
    Brimwick::Utils::InlineVector<Cell, TavConstants::PlayerBoardSlots + 1> work;
    work.push_back(placedCell);
    bool first = true;
    while (!work.empty()) {
        Cell cell = Brimwick::Ext::GetAndRemoveLast(work);
        const TileType cellSuit = TileEnumExt::GetTileType(cell.value);
        bool accepted = false;
        // With an override the starting tile always counts, whatever its suit, and the others need
        // the override's suit or the chosen value. Without one, a chosen value replaces the suit
        // test and applies to the starting tile too: if that tile has another value, the result is
        // empty.
        if (spiritOfChangeOverride != TileType::Empty) {
            accepted =
                first || cellSuit == spiritOfChangeOverride ||
                (spiritOfBeautyValue != -1 && TileEnumExt::GetTileValue(cell.value) == spiritOfBeautyValue);
        } else if (spiritOfBeautyValue == -1) {
            accepted = cellSuit == suit;
        } else {
            accepted = TileEnumExt::GetTileValue(cell.value) == spiritOfBeautyValue;
        }
        first = false;
        // A rejected tile ends the path there: its neighbours are not queued from it, but may
        // still be reached from another side.
        if (!accepted) {
            continue;
        }
        result.push_back(cell.index);
        constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : Steps) {
            int nx = cell.index.x + step[0];
            int ny = cell.index.y + step[1];
            if (nx < 0 || nx >= TavConstants::PlayerBoardSizeX || ny < 0 ||
                ny >= TavConstants::PlayerBoardSizeY) {
                continue;
            }
            auto& neighbour = open[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)];
            if (neighbour) {
                work.push_back(*neighbour);
                neighbour.reset();
            }
        }
    }
    return result;
}

}  // namespace Tav::Rules
