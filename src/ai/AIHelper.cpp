/*
 * Answers what can be picked, placed or discarded in a match state, and supplies the colour index
 * and height score used in scoring. The constructor reads the rules once and keeps only plain
 * values, while each query receives its state as an argument, so one helper can serve many states.
 * Castle queries scan by x, then y, and look at floors and free sides. Player-board queries walk
 * the shared list from PlayerCellIndices and judge each stack by its top cell alone.
 */
#include "AIHelper.h"

#include <stdexcept>

namespace Tav::AI {

using Rules::TavCentralBoard;

// Shrine and Empty are settled first because neither belongs to the six colour classes the loop
// tests. An id that matches no class throws, whereas ColorTypeIndex reports a miss with -1.
int GetTileTypeIndex(TileId id) {
    if (id == TileId::Shrine) {
        return ShrineColorIndex;
    }
    if (id == TileId::Empty) {
        return EmptyColorIndex;
    }
    for (int i = 0; i < ColorTypesNumber; ++i) {
        // The test is for a shared bit, not equality, so an id may carry bits beyond its class. If
        // several classes overlapped, the earliest in ColorTypes would win.
        if ((Rules::Bits(id) & Rules::Bits(ColorTypes[static_cast<std::size_t>(i)])) != 0) {
            return i;
        }
    }
    throw std::invalid_argument("tile id of no colour class");
}

// Needs an exact match with one class. Callers must check for -1 before using the result as an
// array index.
int ColorTypeIndex(TileType colorType) {
    for (int i = 0; i < ColorTypesNumber; ++i) {
        if (ColorTypes[static_cast<std::size_t>(i)] == colorType) {
            return i;
        }
    }
    return -1;
}

float AverageHeightScore(const std::optional<Cell>& topCell) {
    if (!topCell || IsShrine(*topCell)) {
        return 0.0F;
    }
    // Floors count from 0, so z 0 gives height 1 and a score of 1.8. From z 1 upward the cap of 2
    // holds the score at 3.6.
    const int height = std::min(topCell->index.z + 1, MaxScoreHeight);
    return static_cast<float>(height) * HeightScoreUnit;
}

const std::array<CellIndex, TavConstants::PlayerBoardSlots>& PlayerCellIndices() {
    // Built on the first call and shared afterwards, so the returned reference stays valid and
    // initialisation is thread-safe.
    static const auto places = [] {
        std::array<CellIndex, TavConstants::PlayerBoardSlots> result{};
        std::size_t n = 0;
        for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
            for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
                if (TavPlayer::IsSlot(x, y)) {
                    // The write has no bounds check: IsSlot must accept no more than
                    // PlayerBoardSlots positions, and fewer would leave default cells at the end.
                    result[n++] = CellIndex{x, y, 0};
                }
            }
        }
        return result;
    }();
    return places;
}

namespace {

// A value that is not one of the ten flags brings no power into play, so the computer
// plays it as none.
std::int32_t OneFlagOrNone(std::int32_t value) {
    return Rules::SpiritEnumExt::GetSpiritFromIndex(Rules::SpiritEnumExt::IndexOfFlag(value));
}

}  // namespace

// The dragon goes through the same spirit flag conversion as the spirit, so the two enums must
// agree on flag values. No reference to the rules is kept; a helper does not follow later changes
// to them.
AIHelper::AIHelper(const Rules::TavRules& rules)
    : dragon(static_cast<DragonType>(OneFlagOrNone(rules.AvailableDragons()))),
      spirit(static_cast<SpiritType>(OneFlagOrNone(rules.AvailableSpirit()))),
      sizeX(rules.GetReadonlySnapshot().CentralBoard().SizeX()),
      sizeY(rules.GetReadonlySnapshot().CentralBoard().SizeY()) {
    const auto& layout = rules.BoardLayout();
    for (int x = 0; x < layout.SizeX(); ++x) {
        for (int y = 0; y < layout.SizeY(); ++y) {
            // Heights of 3, 1 and 0 add 2, 0 and 0. Without the clamp, a place of height 0 would
            // subtract one from the total.
            aboveLevelOne += std::max(0, layout.Height(x, y) - 1);
        }
    }
}

namespace {

// Appends without clearing, so several lists can be joined in one result. Places where the castle
// returns no cell are dropped, and duplicates are kept.
template <typename List>
void AppendCastleCells(const TavMatchState& state, const List& places, std::vector<Cell>& out) {
    for (const auto& place : places) {
        if (auto cell = state.CentralBoard().GetCellReadOnly(IndexOf(place))) {
            out.push_back(*cell);
        }
    }
}

}  // namespace

std::vector<Cell> AIHelper::GetPossibleFirstPicks(const TavMatchState& state) const {
    std::vector<Cell> result;
    // Only Elegance replaces the normal picks during a spirit step; with another active spirit the
    // code falls through to the ordinary castle scan.
    if (state.IsPossible(CauseId::SpiritStep)) {
        if (const auto* elegance = std::get_if<Rules::SpiritOfElegance>(&state.ActiveSpirit())) {
            AppendCastleCells(state, elegance->pickableCells, result);
            AppendCastleCells(state, elegance->pickableForPairCells, result);
            return result;
        }
    }
    const auto& castle = state.CentralBoard();
    // One floor is used for the whole castle. If the highest floor is 2, a stack whose top is at z
    // 1 offers nothing, even with a free long side.
    const int z = castle.HighestFloor();
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            const CellIndex place{x, y, z};
            if (!castle.IsCellNull(place) && castle.IsLongSideAvailable(place)) {
                result.push_back(*castle.GetCellReadOnly(place));
            }
        }
    }
    return result;
}

std::vector<Cell> AIHelper::GetPossiblePairPicks(const TavMatchState& state) const {
    std::vector<Cell> result;
    const auto picked = state.PickedList();
    if (state.HasSpirit() && state.IsPossible(CauseId::SpiritEffect)) {
        if (const auto* deception = std::get_if<Rules::SpiritOfDeception>(&state.ActiveSpirit())) {
            AppendCastleCells(state, deception->possiblePickList, result);
        } else if (const auto* deep = std::get_if<Rules::SpiritOfDeep>(&state.ActiveSpirit())) {
            AppendCastleCells(state, deep->possiblePickList, result);
        }
        // Returns even when neither power matched, so a spirit effect never mixes with the
        // ordinary pair rule below.
        return result;
    }
    if (picked.empty()) {
        return result;
    }
    // Pairs are matched on the full tile id of the first picked tile, not on its colour class.
    const TileId first = picked.front().value;
    const bool elegance = state.HasSpirit() && state.IsPossible(CauseId::SpiritStep);
    // A spirit step of another power offers no pairs at all. Past this point, the elegance flag
    // means that Elegance really is the active spirit.
    if (elegance && std::get_if<Rules::SpiritOfElegance>(&state.ActiveSpirit()) == nullptr) {
        return result;
    }
    const auto& castle = state.CentralBoard();
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            for (int z = 0; z < TavCentralBoard::Floors; ++z) {
                const CellIndex place{x, y, z};
                if (castle.GetCellValue(place) != first || castle.IsCellNull(place)) {
                    continue;
                }
                // Elegance asks for a free short side where the ordinary pair asks for a long one.
                // Both also need the top free, and the scan covers every floor, not just the
                // highest.
                const bool side =
                    elegance ? castle.IsShortSideAvailable(place) : castle.IsLongSideAvailable(place);
                if (side && castle.IsTopSideAvailable(place)) {
                    result.push_back(*castle.GetCellReadOnly(place));
                }
            }
        }
    }
    return result;
}

// Collects the callback walk into a list, which stays as it was when the caller goes on to change
// the state.
std::vector<CellIndex> AIHelper::GetPossibleTilePlacements(const TavMatchState& state, int seat) {
    std::vector<CellIndex> places;
    ForEachPossibleTilePlacement(state, seat, [&](CellIndex place) { places.push_back(place); });
    return places;
}

std::vector<CellIndex> AIHelper::GetWindShrinePlacements(const TavMatchState& state, int seat) {
    std::vector<CellIndex> places;
    const auto* wind = std::get_if<Rules::SpiritOfWind>(&state.ActiveSpirit());
    const auto& player = state.Player(seat);
    for (const auto& base : PlayerCellIndices()) {
        auto top = player.GetTopCellReadOnly(base);
        if (!top || IsShrine(*top) || top->isUpside) {
            continue;
        }
        const CellIndex above{base.x, base.y, top->index.z + 1};
        // The lifted shrine is already off the board here. If it came from z 2, the top is now at
        // z 1 and the place above it is z 2 again, which would put the shrine straight back.
        if (wind != nullptr && wind->removedShrine && wind->removedShrine->index == above) {
            continue;
        }
        places.push_back(above);
    }
    return places;
}

std::vector<CellIndex> AIHelper::GetPossibleShrinePlacements(const TavMatchState& state, int seat) {
    std::vector<CellIndex> places;
    const auto& player = state.Player(seat);
    if (player.JustConsolidated().empty()) {
        return places;
    }
    for (const auto& base : PlayerCellIndices()) {
        auto top = player.GetTopCellReadOnly(base);
        // Being face down is not enough: the top must also belong to the stacks just consolidated.
        // Unlike tile placement, no height limit applies here.
        if (top && !top->isUpside && player.JustConsolidated().Contains(top->index)) {
            places.push_back(CellIndex{base.x, base.y, top->index.z + 1});
        }
    }
    return places;
}

// The test accepts every top, shrines and face-up tiles included. The indices are those of the top
// cells themselves, not of the space above them.
std::vector<CellIndex> AIHelper::GetPossibleSpiritDiscardIndices(const TavMatchState& state, int seat) {
    std::vector<CellIndex> places;
    ForEachTop(
        state, seat, [](const Cell&) { return true; }, [&](CellIndex place) { places.push_back(place); });
    return places;
}

}  // namespace Tav::AI
