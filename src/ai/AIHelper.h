#pragma once

// The move generator: questions about any match state (live, snapshot or sandbox) that
// never change it. Enumerations take a callback and walk the state as they go, so a
// walk reads the state of its moment and every new walk starts from the beginning;
// the order of what they yield decides the order of the search's candidates.
#include <array>
#include <optional>
#include <type_traits>
#include <vector>

#include "rules/TavRules.h"

namespace Tav::AI {

using Rules::CauseId;
using Rules::Cell;
using Rules::CellIndex;
using Rules::DragonType;
using Rules::GeneralCause;
using Rules::SpiritType;
using Rules::TavMatchState;
using Rules::TavPlayer;
using Rules::TileId;
using Rules::TileType;

// Colour classes, in the order the scoring indexes them; Empty counts as 6, Shrine as 7.
inline constexpr std::array<TileType, 6> ColorTypes = {TileType::Merchant, TileType::Soldier,
                                                       TileType::Farmer,   TileType::Season,
                                                       TileType::Wind,     TileType::Dragon};
inline constexpr int ColorTypesNumber = 6;
inline constexpr int EmptyColorIndex = 6;
inline constexpr int ShrineColorIndex = 7;
inline constexpr int MaxScoreHeight = 2;
inline constexpr float HeightScoreUnit = 1.8F;

int GetTileTypeIndex(TileId id);
inline int GetTileTypeIndex(const Cell& cell) {
    return GetTileTypeIndex(cell.value);
}
int ColorTypeIndex(TileType colorType);
inline bool IsShrine(const Cell& cell) {
    return cell.value == TileId::Shrine;
}
inline bool IsColorType(const Cell& cell) {
    return cell.value != TileId::Shrine && cell.value != TileId::Empty;
}
inline bool CellTypesMatch(const Cell& a, const Cell& b) {
    return Rules::TileEnumExt::GetTileType(a.value) == Rules::TileEnumExt::GetTileType(b.value);
}
inline bool IsConsolidated(const Cell& cell) {
    return !cell.isUpside;
}
inline bool IsJustConsolidated(const Cell& cell, const TavPlayer& player) {
    return player.JustConsolidated().Contains(cell.index);
}
float AverageHeightScore(const std::optional<Cell>& topCell);
inline bool IsSpiritCause(CauseId id) {
    return id == CauseId::ActivateSpirit || id == CauseId::SpiritEffect || id == CauseId::SpiritStep;
}
inline bool IsCellIndexInPlayerLayout(CellIndex index) {
    return TavPlayer::IsSlot(index.x, index.y);
}

// A place from a power's compact lists, whatever form they keep it in.
template <typename Place>
CellIndex IndexOf(const Place& place) {
    if constexpr (std::is_same_v<Place, CellIndex>) {
        return place;
    } else {
        return place.ToIndex();
    }
}

// The 24 base places of a player board, x outer, y inner.
const std::array<CellIndex, TavConstants::PlayerBoardSlots>& PlayerCellIndices();

// The four spaces beside (x, y) on the ground, in the order y+1, y-1, x+1, x-1; with
// `outOfRangeToo` false only those on the board.
template <typename F>
void ForEachNeighbouringSpace(CellIndex index, bool outOfRangeToo, F&& visit) {
    const std::array<CellIndex, 4> spaces = {
        CellIndex{index.x, index.y + 1, 0}, CellIndex{index.x, index.y - 1, 0},
        CellIndex{index.x + 1, index.y, 0}, CellIndex{index.x - 1, index.y, 0}};
    for (const auto& space : spaces) {
        if (outOfRangeToo || IsCellIndexInPlayerLayout(space)) {
            visit(space);
        }
    }
}

// The top cells of the neighbouring stacks that hold one, in neighbour order.
template <typename F>
void ForEachSurroundingTop(const TavPlayer& player, CellIndex index, F&& visit) {
    ForEachNeighbouringSpace(index, false, [&](CellIndex space) {
        if (auto top = player.GetTopCellReadOnly(space)) {
            visit(*top);
        }
    });
}

// The top cell of every stack of one board, read once: scorers look at each top and
// its neighbours many times over.
class BoardTops {
  public:
    BoardTops() = default;
    explicit BoardTops(const TavPlayer& player) {
        for (const auto& place : PlayerCellIndices()) {
            tops[Slot(place.x, place.y)] = player.GetTopCellReadOnly(place);
        }
    }
    // Empty off the board and for an empty stack.
    [[nodiscard]] const std::optional<Cell>& At(int x, int y) const {
        static const std::optional<Cell> none;
        return x < 0 || x >= TavConstants::PlayerBoardSizeX || y < 0 || y >= TavConstants::PlayerBoardSizeY
                   ? none
                   : tops[Slot(x, y)];
    }
    [[nodiscard]] const std::optional<Cell>& At(CellIndex place) const { return At(place.x, place.y); }

  private:
    static std::size_t Slot(int x, int y) {
        return static_cast<std::size_t>(x * TavConstants::PlayerBoardSizeY + y);
    }
    std::array<std::optional<Cell>, TavConstants::PlayerBoardSizeX * TavConstants::PlayerBoardSizeY> tops{};
};

class AIHelper {
  public:
    explicit AIHelper(const Rules::TavRules& rules);

    [[nodiscard]] DragonType CurrentDragonType() const { return dragon; }
    [[nodiscard]] SpiritType CurrentSpiritType() const { return spirit; }
    [[nodiscard]] bool SpiritUsedForMovements() const {
        return Is(SpiritType::Strength) || Is(SpiritType::Wind);
    }
    [[nodiscard]] bool SpiritUsedForSpecialConsolidation() const {
        return Is(SpiritType::Cunning) || Is(SpiritType::Beauty) || Is(SpiritType::Change);
    }
    [[nodiscard]] bool SpiritUsedAfterConsolidation() const {
        return SpiritUsedForMovements() || SpiritUsedForSpecialConsolidation();
    }
    [[nodiscard]] bool SpiritUsedAtStartTurn() const { return Is(SpiritType::Destruction); }
    [[nodiscard]] bool SpiritUsedDuringPick() const {
        return Is(SpiritType::Deception) || Is(SpiritType::Deep);
    }
    [[nodiscard]] bool SpiritOverridesPicks() const { return Is(SpiritType::Elegance); }
    [[nodiscard]] bool SpiritUsedAfterLastShrine() const { return Is(SpiritType::Faith); }
    [[nodiscard]] int CastleSizeX() const { return sizeX; }
    [[nodiscard]] int CastleSizeY() const { return sizeY; }
    // Castle places above the ground floor in the layout.
    [[nodiscard]] int BoardLayoutAboveLevelOne() const { return aboveLevelOne; }

    // Castle queries.
    [[nodiscard]] std::vector<Cell> GetPossibleFirstPicks(const TavMatchState& state) const;
    [[nodiscard]] std::vector<Cell> GetPossiblePairPicks(const TavMatchState& state) const;
    template <typename F>
    void ForEachCentralCellVisibleIndex(const TavMatchState& state, F&& visit) const {
        const auto& castle = state.CentralBoard();
        for (int x = 0; x < sizeX; ++x) {
            for (int y = 0; y < sizeY; ++y) {
                for (int z = 0; z < Rules::TavCentralBoard::Floors; ++z) {
                    if (!castle.IsCellNull({x, y, z}) && (z == 2 || castle.IsCellNull({x, y, z + 1}))) {
                        visit(CellIndex{x, y, z});
                    }
                }
            }
        }
    }

    // Player-board enumerations: one place at most per stack, in base-place order.
    template <typename F>
    static void ForEachPossibleTilePlacement(const TavMatchState& state, int seat, F&& visit) {
        const auto& player = state.Player(seat);
        for (const auto& base : PlayerCellIndices()) {
            auto top = player.GetTopCellReadOnly(base);
            if (!top) {
                visit(base);
            } else if (!IsShrine(*top) && !top->isUpside && top->index.z < TavConstants::MaxTileLevel) {
                // A full stack takes a shrine on top, never another tile.
                visit(CellIndex{base.x, base.y, top->index.z + 1});
            }
        }
    }
    template <typename Test, typename F>
    static void ForEachTop(const TavMatchState& state, int seat, Test&& test, F&& visit) {
        const auto& player = state.Player(seat);
        for (const auto& base : PlayerCellIndices()) {
            auto top = player.GetTopCellReadOnly(base);
            if (top && test(*top)) {
                visit(top->index);
            }
        }
    }
    template <typename F>
    static void ForEachPickableCellIndex(const TavMatchState& state, int seat, F&& visit) {
        ForEachTop(
            state, seat, [](const Cell& top) { return !IsShrine(top); }, visit);
    }
    template <typename F>
    static void ForEachFaceUpCell(const TavMatchState& state, int seat, F&& visit) {
        ForEachTop(
            state, seat, [](const Cell& top) { return !IsShrine(top) && top.isUpside; }, visit);
    }
    template <typename F>
    static void ForEachFlippableCellIndex(const TavMatchState& state, int seat, F&& visit) {
        ForEachFaceUpCell(state, seat, visit);
    }
    template <typename F>
    static void ForEachShrineCellIndex(const TavMatchState& state, int seat, F&& visit) {
        ForEachTop(
            state, seat, [](const Cell& top) { return IsShrine(top); }, visit);
    }
    // Where the Spirit of Wind may set the shrine it lifted: above any face-down top
    // except the place it was lifted from.
    static std::vector<CellIndex> GetWindShrinePlacements(const TavMatchState& state, int seat);
    static std::vector<CellIndex> GetPossibleTilePlacements(const TavMatchState& state, int seat);
    static std::vector<CellIndex> GetPossibleShrinePlacements(const TavMatchState& state, int seat);
    static std::vector<CellIndex> GetPossibleSpiritDiscardIndices(const TavMatchState& state, int seat);

    // Spirit causes of the state's current power step, for `seat`.
    [[nodiscard]] std::vector<GeneralCause> GetSpiritStepCauses(const TavMatchState& state, int seat) const;
    [[nodiscard]] std::vector<GeneralCause> GetSpiritEffectCauses(const TavMatchState& state, int seat) const;
    [[nodiscard]] static std::vector<GeneralCause> ExtractSpiritTileSelectionCauses(
        const TavMatchState& state);

  private:
    [[nodiscard]] bool Is(SpiritType type) const { return spirit == type; }

    DragonType dragon;
    SpiritType spirit;
    int sizeX;
    int sizeY;
    int aboveLevelOne = 0;
};

}  // namespace Tav::AI
