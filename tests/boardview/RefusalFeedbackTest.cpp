/*
 * Checks which place `ShowRefusal` marks when the rules refuse a cause. `Shown` builds the refusal
 * by hand and passes callbacks that write each call down as text, and the test compares that text
 * with a table of reasons, cells and sides. One prepared match state serves every case and is only
 * read, so the cases don't depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardview/input/RefusalFeedback.h"
#include "presentation/director/MatchPreview.h"
#include "rules/TavRules.h"

namespace Tav::Testing {
namespace {

using Rules::CellIndex;
using Rules::InvalidType;

std::string Line(const char* what, CellIndex cell) {
    return std::string(what) + " " + std::to_string(cell.x) + "," + std::to_string(cell.y) + "," +
           std::to_string(cell.z);
}

// The actions called, one line each.
std::vector<std::string> Shown(const Rules::TavMatchState& live, InvalidType reason,
                               std::vector<CellIndex> cells, bool onCastle) {
    std::vector<std::string> shown;
    BoardView::RefusalFeedback feedback;
    // Each callback holds a reference to the local list, so it has to be called before this
    // function returns.
    feedback.castleError = [&shown](CellIndex cell) { shown.push_back(Line("castleError", cell)); };
    feedback.castleBlocking = [&shown](CellIndex cell) { shown.push_back(Line("castleBlocking", cell)); };
    feedback.castleGlow = [&shown](CellIndex cell) { shown.push_back(Line("castleGlow", cell)); };
    feedback.pickedError = [&shown] { shown.emplace_back("pickedError"); };
    feedback.boardError = [&shown](CellIndex cell, int) { shown.push_back(Line("boardError", cell)); };
    feedback.boardGlow = [&shown](CellIndex cell, int) { shown.push_back(Line("boardGlow", cell)); };
    Rules::GeneralConsequence refusal;
    refusal.playerId = live.ActivePlayer();
    refusal.invalidType = reason;
    // Read before the move below, after which `cells` can't be relied on to hold its contents.
    refusal.hasIndexes = !cells.empty();
    refusal.cellIndexes = std::move(cells);
    BoardView::ShowRefusal(refusal, live, onCastle, feedback);
    return shown;
}

// Refusals on a seat's empty board, where the tapped place has no tile: which place shows the
// error, by reason; a reason no tile explains, or a refusal without a cell, shows nothing.
TEST(RefusalFeedbackTest, BoardRefusalsShowThePlaceTheReasonNames) {
    Rules::TavRules rules(Presentation::MatchPreview::DefaultConfig());
    (void)rules.Prepare();
    const auto& live = rules.GetReadonlySnapshot();
    struct Case {
        InvalidType reason;
        std::vector<CellIndex> cells;
        bool onCastle;
        std::vector<std::string> expected;
    };
    // Unavailable places drop one floor, 2 to 1, but floor 0 stays. A plain discard refusal drops
    // from 1 to 0 while the shrine's keeps 1, and a spirit cell at -1 is raised to 0. On the
    // castle the cell is expected unchanged.
    const std::vector<Case> cases{
        {InvalidType::UnavailablePlaceIndex, {{2, 3, 2}}, false, {"boardError 2,3,1"}},
        {InvalidType::UnavailablePlaceIndex, {{2, 3, 0}}, false, {"boardError 2,3,0"}},
        {InvalidType::NotDiscardable, {{1, 2, 1}}, false, {"boardError 1,2,0"}},
        {InvalidType::NotDiscardableShrine, {{1, 2, 1}}, false, {"boardError 1,2,1"}},
        {InvalidType::NotJustConsolidated, {{1, 2, 0}}, false, {"boardError 1,2,0"}},
        {InvalidType::WrongSpiritCellIndex, {{4, 1, -1}}, false, {"boardError 4,1,0"}},
        {InvalidType::WrongSpiritCellIndex, {{4, 5, 2}}, true, {"castleError 4,5,2"}},
        {InvalidType::NonPossibleCause, {{4, 5, 2}}, false, {}},
        {InvalidType::NotHighestFloor, {}, true, {}},
    };
    for (const auto& c : cases) {
        // The whole list is compared, so an extra glow or a second error fails a case too.
        EXPECT_EQ(Shown(live, c.reason, c.cells, c.onCastle), c.expected)
            << Rules::InvalidTypeName(c.reason) << " on castle " << c.onCastle;
    }
}

}  // namespace
}  // namespace Tav::Testing
