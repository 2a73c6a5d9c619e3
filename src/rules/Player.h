#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Cell.h"
#include "PlayerScore.h"
#include "TavConstants.h"
#include "util/InlineVector.h"

namespace Tav::Rules {

// Places on one player board: a set can cover every stack.
using PlaceList = Brimwick::Utils::InlineVector<CellIndex, TavConstants::PlayerBoardSlots>;
template <typename T>
using BoardGrid = std::array<std::array<T, TavConstants::PlayerBoardSizeY>, TavConstants::PlayerBoardSizeX>;
using CellGrid = BoardGrid<std::optional<Cell>>;

// One seat: its diamond-shaped board of 24 stacks, the set formed last, its reserves,
// the spirit-used flag and its score record. A plain value: copying allocates nothing.
class TavPlayer {
  public:
    enum class BoardStatus : int { Free = 0, OneSlot = 1, FaceupShrined = 2, AllShrined = 3 };

    TavPlayer() = default;
    explicit TavPlayer(int seat) : localId(seat) {}

    // The diamond: (x, y) carries a stack when |2x - 5| + |2y - 5| <= 6; z is ignored.
    static bool IsCellInPlayerLayout(CellIndex index);
    static constexpr bool IsSlot(int x, int y) {
        // The range comes first: a received index may be any int, and doubling it could overflow.
        if (x < 0 || x >= TavConstants::PlayerBoardSizeX || y < 0 || y >= TavConstants::PlayerBoardSizeY) {
            return false;
        }
        auto dx = 2 * x - 5;
        auto dy = 2 * y - 5;
        return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= 6;
    }

    // Read-only view: copies of cells, answers for any index.
    [[nodiscard]] std::optional<Cell> GetCellReadOnly(CellIndex index) const;
    [[nodiscard]] std::optional<Cell> GetTopCellReadOnly(CellIndex index) const;
    [[nodiscard]] int GetCellListSize(CellIndex index) const;
    [[nodiscard]] bool IsCellNull(CellIndex index) const;
    [[nodiscard]] TileId GetCellValue(CellIndex index) const;

    [[nodiscard]] int LocalId() const { return localId; }
    [[nodiscard]] int PlayerScore() const { return playerScore.TotalScore(); }
    [[nodiscard]] const TavPlayerScore& PlayerScoreRef() const { return playerScore; }
    [[nodiscard]] TavPlayerScore& MutableScore() { return playerScore; }
    [[nodiscard]] bool ExaustedSpirit() const { return exaustedSpirit; }
    [[nodiscard]] int ShrinesQuantity() const { return shrinesQuantity; }
    [[nodiscard]] const PlaceList& JustConsolidated() const { return justConsolidated; }
    [[nodiscard]] int AvailableToPlaceShrines() const { return availableToPlaceShrine; }

    // Live changes, for the rules only. SetCell puts the cell on top of stack (x, y).
    Cell SetCell(CellIndex index, Cell cell);
    // Removes the cell standing exactly at `index`; nothing when none does.
    void DiscardCell(CellIndex index);
    // Turns the tile at `index` face down or up; nothing where no cell stands.
    void SetUpside(CellIndex index, bool upside);

    // One cell per non-empty stack: see the board queries of the rules.
    [[nodiscard]] CellGrid GetPlayerTiles(bool excludeDownside, bool excludeShrines) const;
    [[nodiscard]] CellGrid GetOnlyUpperTilesCopies(bool excludeDownside, bool excludeShrines) const {
        return GetPlayerTiles(excludeDownside, excludeShrines);
    }
    [[nodiscard]] CellGrid GetOnlyShrineTiles() const;
    [[nodiscard]] PlaceList ShrineList() const;
    [[nodiscard]] bool AreThereUpperTiles() const;
    [[nodiscard]] BoardStatus GetBoardStatus() const;
    // Places that can still take a tile: empty stacks and face-down tops below level 5.
    // A face-down top on level 5 counts as free in the board status but takes no tile.
    [[nodiscard]] int TileRoom() const;

    // The set `placedCell` belongs to: the places of the face-up tops connected to it
    // in the four board directions that match its suit (or the Beauty value, or the
    // Change suit), in the order found. Changes nothing.
    [[nodiscard]] PlaceList Consolidate(const Cell& placedCell, int spiritOfBeautyValue,
                                        TileType spiritOfChangeOverride) const;

    // Fields the turn machine and the powers change directly.
    PlaceList justConsolidated;
    int availableToPlaceShrine = 0;
    int localId = 0;
    TavPlayerScore playerScore;
    bool exaustedSpirit = false;
    int countdownTokenQuantity = 0;
    int shrinesQuantity = 1;

    friend bool operator==(const TavPlayer&, const TavPlayer&) = default;

  private:
    struct StoredCell {
        std::uint8_t code = 0;
        bool upside = false;
        CastleOrigin origin{};
        friend bool operator==(const StoredCell&, const StoredCell&) = default;
    };
    struct Stack {
        std::array<StoredCell, TavConstants::MaxStackHeight> cells{};
        std::uint8_t height = 0;
        friend bool operator==(const Stack&, const Stack&) = default;
    };

    [[nodiscard]] const Stack* StackAt(int x, int y) const;
    [[nodiscard]] Stack* StackAt(int x, int y);
    [[nodiscard]] static Cell Expand(const StoredCell& stored, int x, int y, int z);
    [[nodiscard]] std::optional<Cell> TopOf(int x, int y) const;

    BoardGrid<Stack> stacks{};
};

}  // namespace Tav::Rules
