/*
 * Checks what the player is shown when the rules refuse a tap, on the castle and on the board. The
 * fixture holds live rules and an input manager, and records each highlight in shown and each
 * cause passed on in sent. Whether a move would be refused is first found out on a copy of the
 * rulebook; then the tap is sent to the armed input and the recorded lines are compared.
 */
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
        // A fresh copy for every cell: an accepted cause changes the rulebook it is tried on, and
        // later cells would then be judged in another state.
        auto sandbox = f.rules.CopyRulebook();
        for (const auto& answer : sandbox->CauseManager().CauseValidator(cause)) {
            // The reason must match as well. A cell refused for some other cause would bring up
            // different highlights and make the caller's expectation wrong.
            if (answer.IsInvalid() && answer.invalidType == reason) {
                return cell.Index();
            }
        }
    }
    return std::nullopt;
}

// The order in which highlights are raised is not part of what is promised, so both sides are
// sorted before they are compared.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A refused castle tap shows the refused tile and the tiles that explain the refusal: the floor
// that may be taken, the neighbours that block it, or the tile already picked.
TEST(RefusalTest, ACastleRefusalShowsTheTilesThatExplainIt) {
    InputFixture f;
    // Taps count only once the input is armed with the current state, which is why this is
    // repeated after the state changes.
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
    // A refused tile is not remembered as clicked, so a second tap on it can't pass for a
    // confirmation.
    EXPECT_EQ(f.input.LastClicked(), BoardView::TavInteractionManager::kNothing);

    f.shown.clear();
    const auto blocked = CastleCellRefusedFor(f, CauseId::FirstTilePick, InvalidType::NotAvailableTile);
    ASSERT_TRUE(blocked.has_value());
    f.input.SendIndexToCauseMaker(*blocked);
    expected = {InputFixture::Line("castleError", *blocked)};
    // Only the two neighbours along x on the same floor can block a tile. Those actually present
    // are expected, be it one or both.
    for (const int dx : {1, -1}) {
        const CellIndex side{blocked->x + dx, blocked->y, blocked->z};
        if (castle.IsInside(side) && !castle.IsCellNull(side)) {
            expected.push_back(InputFixture::Line("castleBlocking", side));
        }
    }
    // The refused tile is one line, so two or more means at least one neighbour was found and the
    // comparison isn't empty of meaning.
    EXPECT_GE(expected.size(), 2u) << "a tile held on a side";
    EXPECT_EQ(Sorted(f.shown), Sorted(expected));

    // A first pick made, a tile of another kind refuses to close the pair.
    const auto cells = castle.GetAllAvailableCells();
    std::optional<CellIndex> first;
    for (const auto& cell : cells) {
        // Available cells may also lie on lower floors, where a first pick is refused, so one on
        // the highest floor is needed.
        if (cell.Index().z == castle.HighestFloor()) {
            first = cell.Index();
            break;
        }
    }
    ASSERT_TRUE(first.has_value());
    // Two taps on the same cell make one pick: the first selects it, the second confirms it, and
    // just one cause is sent.
    f.input.SendIndexToCauseMaker(*first);
    f.input.SendIndexToCauseMaker(*first);
    ASSERT_EQ(f.sent.size(), 1u);
    f.input.Arm(f.Live());
    f.shown.clear();
    const auto other = CastleCellRefusedFor(f, CauseId::PairPickClosure, InvalidType::NotIdenticalTile);
    ASSERT_TRUE(other.has_value());
    f.input.SendIndexToCauseMaker(*other);
    // The picked tile is reported without a cell, since it has left the castle.
    EXPECT_EQ(Sorted(f.shown), Sorted({InputFixture::Line("castleError", *other), "pickedError"}));
    EXPECT_EQ(f.sent.size(), 1u) << "a refusal sends nothing";
}

// A refused placement marks the board place the tap meant: the tile the view stands on. The
// person's first turn is made by causes: a pair taken from the deal's free tiles and its first
// tile placed; the place above that face-up tile is refused while the second waits.
TEST(RefusalTest, ARefusedPlacementMarksTheTappedStackOnTheBoard) {
    InputFixture f;
    const int seat = f.Live().ActivePlayer();
    // Takes the cause by value and tries it on a copied rulebook, so asking leaves both the
    // caller's cause and the live match as they were.
    const auto accepted = [&](Rules::GeneralCause cause) {
        auto sandbox = f.rules.CopyRulebook();
        return !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(cause));
    };
    const auto free = f.Live().CentralBoard().GetAllAvailableCells();
    bool paired = false;
    for (std::size_t a = 0; a < free.size() && !paired; ++a) {
        // Starts from 0 and not a + 1, so both orders of a pair are tried: one tile may be
        // accepted as the first pick when the other is not.
        for (std::size_t b = 0; b < free.size() && !paired; ++b) {
            const auto first =
                Rules::GeneralCause::WithIndexes(seat, CauseId::FirstTilePick, {-1}, {free[a].Index()});
            if (a == b || free[a].Value() != free[b].Value() || !accepted(first)) {
                continue;
            }
            // The first pick is played on the copy so that the second can be judged after it. Only
            // when both pass are they applied live, which keeps the match from being left with
            // half a pair.
            auto sandbox = f.rules.CopyRulebook();
            auto made = first;
            (void)sandbox->CauseManager().CauseValidator(made);
            auto pair =
                Rules::GeneralCause::WithIndexes(seat, CauseId::PairPickClosure, {-1}, {free[b].Index()});
            if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(pair))) {
                f.Apply(first);
                f.Apply(Rules::GeneralCause::WithIndexes(seat, CauseId::PairPickClosure, {-1},
                                                         {free[b].Index()}));
                paired = true;
            }
        }
    }
    ASSERT_TRUE(paired) << "the deal offers a free pair";
    std::optional<CellIndex> placed;
    for (int x = 0; x < 6 && !placed; ++x) {
        for (int y = 0; y < 6 && !placed; ++y) {
            const auto cause = Rules::GeneralCause::WithIndexes(seat, CauseId::TilePlaced, {0}, {{x, y, 0}});
            if (accepted(cause)) {
                f.Apply(cause);
                placed = CellIndex{x, y, 0};
            }
        }
    }
    ASSERT_TRUE(placed.has_value());
    ASSERT_TRUE(f.Live().IsPossible(CauseId::TilePlaced)) << "the pair's second tile waits";
    ASSERT_TRUE(f.Live().Player(seat).GetCellReadOnly(*placed)->isUpside);
    const CellIndex above{placed->x, placed->y, 1};
    // Makes sure the rules refuse this place for exactly the reason the test is about, before
    // looking at what the input shows for it.
    auto sandbox = f.rules.CopyRulebook();
    auto onTop = Rules::GeneralCause::WithIndexes(seat, CauseId::TilePlaced, {0}, {above});
    const auto answers = sandbox->CauseManager().CauseValidator(onTop);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].invalidType, InvalidType::UnavailablePlaceIndex) << "no tile goes on a face-up one";

    f.input.Arm(f.Live());
    // The tap names the empty place at height 1, but the mark is expected one lower: a tap on (2,
    // 3, 1) would mark (2, 3, 0), where a tile stands to carry it.
    f.input.SendBoardTap(above);
    EXPECT_EQ(f.shown, std::vector<std::string>{InputFixture::Line("boardError", *placed)});
    EXPECT_TRUE(f.sent.empty());
}

}  // namespace
}  // namespace Tav::Testing
