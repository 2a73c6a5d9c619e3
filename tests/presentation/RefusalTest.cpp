#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "InputFixture.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::InvalidType;

// The first castle cell whose cause of the given kind the rules refuse for the given reason.
std::optional<CellIndex> CastleCellRefusedFor(InputFixture& f, CauseId id, InvalidType reason) {
    const auto& state = f.Live();
    for (const auto& cell : state.CentralBoard().GetAllCellReadOnly()) {
        auto cause = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), id, {-1}, {cell.Index()});
        auto sandbox = f.rules.CopyRulebook();
        for (const auto& answer : sandbox->CauseManager().CauseValidator(cause)) {
            if (answer.IsInvalid() && answer.invalidType == reason) {
                return cell.Index();
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A refused castle tap shows the refused tile and the tiles that explain the refusal: the floor
// that may be taken, the neighbours that block it, or the tile already picked.
TEST(RefusalTest, ACastleRefusalShowsTheTilesThatExplainIt) {
    InputFixture f;
    f.input.Arm(f.Live());
    const auto& castle = f.Live().CentralBoard();

    const auto low = CastleCellRefusedFor(f, CauseId::FirstTilePick, InvalidType::NotHighestFloor);
    ASSERT_TRUE(low.has_value());
    f.input.SendIndexToCauseMaker(*low);
    std::vector<std::string> expected{InputFixture::Line("castleError", *low)};
    for (const auto& cell : castle.GetAllCellReadOnly()) {
        if (cell.Index().z == castle.HighestFloor()) {
            expected.push_back(InputFixture::Line("castleGlow", cell.Index()));
        }
    }
    EXPECT_EQ(Sorted(f.shown), Sorted(expected)) << "the refused tile, and every tile of the floor to take";
    EXPECT_EQ(f.input.LastClicked(), BoardView::TavInteractionManager::kNothing);

    f.shown.clear();
    const auto blocked = CastleCellRefusedFor(f, CauseId::FirstTilePick, InvalidType::NotAvailableTile);
    ASSERT_TRUE(blocked.has_value());
    f.input.SendIndexToCauseMaker(*blocked);
    expected = {InputFixture::Line("castleError", *blocked)};
    for (const int dx : {1, -1}) {
        const CellIndex side{blocked->x + dx, blocked->y, blocked->z};
        if (castle.IsInside(side) && !castle.IsCellNull(side)) {
            expected.push_back(InputFixture::Line("castleBlocking", side));
        }
    }
    EXPECT_GE(expected.size(), 2u) << "a tile held on a side";
    EXPECT_EQ(Sorted(f.shown), Sorted(expected));

    // A first pick made, a tile of another kind refuses to close the pair.
    const auto cells = castle.GetAllAvailableCells();
    std::optional<CellIndex> first;
    for (const auto& cell : cells) {
        if (cell.Index().z == castle.HighestFloor()) {
            first = cell.Index();
            break;
        }
    }
    ASSERT_TRUE(first.has_value());
    f.input.SendIndexToCauseMaker(*first);
    f.input.SendIndexToCauseMaker(*first);
    ASSERT_EQ(f.sent.size(), 1u);
    f.input.Arm(f.Live());
    f.shown.clear();
    const auto other = CastleCellRefusedFor(f, CauseId::PairPickClosure, InvalidType::NotIdenticalTile);
    ASSERT_TRUE(other.has_value());
    f.input.SendIndexToCauseMaker(*other);
    EXPECT_EQ(Sorted(f.shown), Sorted({InputFixture::Line("castleError", *other), "pickedError"}));
    EXPECT_EQ(f.sent.size(), 1u) << "a refusal sends nothing";
}

// A refused placement marks the board place the tap meant: the tile the view stands on.
TEST(RefusalTest, ARefusedPlacementMarksTheTappedStackOnTheBoard) {
    InputFixture f;
    // A placement to make on a board that already holds tiles.
    ASSERT_TRUE(f.PlayUntil([](const Rules::TavMatchState& state) {
        if (!state.IsPossible(CauseId::TilePlaced)) {
            return false;
        }
        const auto& player = state.Player(state.ActivePlayer());
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                if (player.GetCellListSize({x, y, 0}) >= 2) {
                    return true;
                }
            }
        }
        return false;
    }));
    f.input.Arm(f.Live());
    const int seat = f.Live().ActivePlayer();
    const auto& player = f.Live().Player(seat);
    std::optional<CellIndex> above;
    for (int x = 0; x < 6 && !above; ++x) {
        for (int y = 0; y < 6 && !above; ++y) {
            const int height = player.GetCellListSize({x, y, 0});
            const CellIndex place{x, y, std::max(height, 0)};
            if (height < 1) {
                continue;
            }
            auto cause = Rules::GeneralCause::WithIndexes(seat, CauseId::TilePlaced, {0}, {place});
            auto sandbox = f.rules.CopyRulebook();
            for (const auto& answer : sandbox->CauseManager().CauseValidator(cause)) {
                if (answer.IsInvalid() && answer.invalidType == InvalidType::UnavailablePlaceIndex) {
                    above = place;
                }
            }
        }
    }
    if (!above) {
        GTEST_SKIP() << "every stack of this deal takes the tile";
    }
    f.input.SendBoardTap(*above);
    EXPECT_EQ(f.shown,
              std::vector<std::string>{InputFixture::Line("boardError", {above->x, above->y, above->z - 1})});
    EXPECT_TRUE(f.sent.empty());
}

}  // namespace
}  // namespace Tav::Testing
