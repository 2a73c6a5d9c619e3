/*
 * Checks which taps and buttons the input controller lets through, from the seat at this device
 * down to the steps of a tutorial. Most tests play random moves to the position they need, arm the
 * controller with the live state, and then tap. A first tap selects and a second one on the same
 * place sends, so a test that expects nothing to be sent usually taps twice. The fixture's list of
 * sent causes shows the outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "InputFixture.h"
#include "boardview/input/InputGate.h"
#include "boardview/input/TavInteractionManager.h"

namespace Tav::Testing {
namespace {

using BoardView::InteractionFilter;
using BoardView::TavInteractionManager;
using Rules::CauseId;

TEST(InputGatingTest, OnlyALocalSeatCanActAndOnlyOnWhatTheRulesAllow) {
    InputFixture f;
    f.localSeat = false;
    f.input.Arm(f.Live());
    EXPECT_FALSE(f.input.IsArmed());
    const auto free = f.Live().CentralBoard().GetAllAvailableCells();
    f.input.SendIndexToCauseMaker(free.front().Index());
    // One tap would prove little, since even an allowed first tap sends nothing. The second is the
    // one that would have sent the pick.
    f.input.SendIndexToCauseMaker(free.front().Index());
    f.input.Pass();
    f.input.QuitConsolidation();
    EXPECT_TRUE(f.sent.empty()) << "another seat's turn sends nothing from this device";

    f.localSeat = true;
    // The flag alone changes nothing here; the controller is armed again so that it takes the new
    // answer into account.
    f.input.Arm(f.Live());
    EXPECT_TRUE(f.input.IsArmed());
    EXPECT_FALSE(f.input.CanPass()) << "a turn cannot be passed before its pick";
    f.input.Pass();
    EXPECT_TRUE(f.sent.empty());
}

TEST(InputGatingTest, AFirstTapTestsAndSelectsASecondSendsARefusalSendsNothing) {
    InputFixture f;
    f.input.Arm(f.Live());
    const auto& board = f.Live().CentralBoard();
    // A cell with x = -1 stands for none, both here and in LastClicked.
    Rules::CellIndex low{-1, -1, -1};
    Rules::CellIndex top{-1, -1, -1};
    // The loop sorts the free tiles by floor and keeps the last one of each group, which is enough
    // because any tile of a group serves the test.
    for (const auto& cell : board.GetAllAvailableCells()) {
        (cell.Index().z == board.HighestFloor() ? top : low) = cell.Index();
    }
    ASSERT_NE(low.x, -1) << "a free tile below the highest floor";
    f.input.SendIndexToCauseMaker(low);
    // The refusal comes on the first tap already: the move is tried against the rules before the
    // tile is selected.
    EXPECT_EQ(f.refused.size(), 1u);
    EXPECT_EQ(f.refused[0].invalidType, Rules::InvalidType::NotHighestFloor);
    EXPECT_EQ(f.input.LastClicked().x, -1) << "a refused tap selects nothing";
    f.input.SendIndexToCauseMaker(top);
    EXPECT_TRUE(f.sent.empty());
    EXPECT_EQ(f.input.LastClicked(), top);
    f.input.SendIndexToCauseMaker(top);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].causeId, CauseId::FirstTilePick);
    EXPECT_FALSE(f.input.IsArmed()) << "input stays shut until the move has been played";
}

// The pass and Done buttons follow the seat, the rules and the payment mode; a pass on another
// seat's turn, or while a spirit is being paid for, used to go through.
TEST(InputGatingTest, PassAndDoneNeedALocalSeatAndStayShutWhileASpiritIsPaidFor) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    // Only this spirit is in play, so ActivateSpirit below can refer to no other.
    config.availableSpirit = static_cast<std::int32_t>(Rules::SpiritType::Faith);
    InputFixture f(config);
    ASSERT_TRUE(f.PlayUntil([](const Rules::TavMatchState& state) {
        return state.IsPossible(CauseId::TurnPassed) && state.IsPossible(CauseId::ActivateSpirit);
    })) << "a turn that may end or pay a spirit";

    struct Case {
        const char* what;
        bool local;
        bool discarding;
        bool pass;
        bool board;
    };
    // The columns after the text are local, discarding, pass and board. The first two go into the
    // gate and the last two are expected from it.
    const Case cases[] = {
        {"another seat's turn", false, false, false, false},
        {"the local seat's turn", true, false, true, false},
        {"choosing the tile that pays the spirit", true, true, false, true},
    };
    for (const auto& c : cases) {
        // The facts are built anew for each case, so no setting carries over. All cases look at
        // the same live position, and only the seat and the mode differ.
        BoardView::GateFacts facts;
        facts.shown = &f.Live();
        facts.local = c.local;
        facts.modes.tileDiscarding = c.discarding;
        facts.expected = BoardView::ExpectedCause(f.Live());
        const auto gate = BoardView::ComputeGate(facts);
        const auto seat = static_cast<std::size_t>(f.Live().ActivePlayer());
        EXPECT_EQ(gate.pass, c.pass) << c.what;
        // The seat's own board opens only while a tile is being chosen as payment. In an ordinary
        // turn at this point it stays shut.
        EXPECT_EQ(gate.boards[seat], c.board) << c.what;
        EXPECT_FALSE(gate.castle) << c.what;
        EXPECT_EQ(gate.cancelDiscard, c.discarding) << c.what;
    }

    // The same rules are now checked through the controller itself, where the buttons must agree
    // with what Pass really does.
    f.input.Arm(f.Live());
    ASSERT_TRUE(f.input.CanPass());
    ASSERT_TRUE(f.input.EnterDiscardMode());
    EXPECT_FALSE(f.input.CanPass());
    f.input.Pass();
    EXPECT_TRUE(f.sent.empty()) << "no pass while a spirit is being paid for";
    EXPECT_TRUE(f.input.CancelDiscardMode());
    EXPECT_TRUE(f.input.CanPass()) << "leaving the payment gives the turn its buttons back";
}

TEST(InputGatingTest, APaymentOnceSentCannotBeCancelled) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.availableSpirit = static_cast<std::int32_t>(Rules::SpiritType::Faith);
    InputFixture f(config);
    ASSERT_TRUE(f.PlayUntil(
        [](const Rules::TavMatchState& state) { return state.IsPossible(CauseId::ActivateSpirit); }));
    f.input.Arm(f.Live());
    ASSERT_TRUE(f.input.EnterDiscardMode());
    EXPECT_TRUE(f.input.CanCancelDiscard());
    // The tile that pays: a face-up top of the seat's own board; its view names the place above.
    const auto& player = f.Live().Player(f.Live().ActivePlayer());
    // The search ends at the first tile that the rules accept. It stays empty if none does, and
    // the test then stops before the value is used.
    std::optional<Rules::CellIndex> paid;
    for (int x = 0; x < 6 && !paid; ++x) {
        for (int y = 0; y < 6 && !paid; ++y) {
            const int height = player.GetCellListSize({x, y, 0});
            if (height <= 0) {
                continue;
            }
            // Heights count from 1 and places from 0: a stack of 2 has its top tile at z = 1, and
            // the place above it is z = 2.
            const Rules::CellIndex top{x, y, height - 1};
            auto cause = Rules::GeneralCause::WithIndexes(f.Live().ActivePlayer(), CauseId::ActivateSpirit,
                                                          {1}, {top});
            // Validating a cause also carries it out, so each try gets its own copy of the rules.
            // On the live rules the first success would already have paid for the spirit.
            auto sandbox = f.rules.CopyRulebook();
            if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(cause))) {
                paid = top;
            }
        }
    }
    ASSERT_TRUE(paid.has_value()) << "a tile that pays";
    const Rules::CellIndex above{paid->x, paid->y, paid->z + 1};
    f.input.SendBoardTap(above);
    EXPECT_EQ(f.input.LastClicked(), *paid) << "a first tap selects the tile itself";
    f.input.SendBoardTap(above);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].causeId, CauseId::ActivateSpirit);
    EXPECT_EQ(f.sent[0].parameters, std::vector<std::int32_t>{1});
    EXPECT_EQ(f.sent[0].cellIndexes[0], *paid);
    EXPECT_FALSE(f.input.CancelDiscardMode()) << "the payment has gone to the rules";
    // The mode outlasts the sending and is cleared only by the next Arm, which sees that the
    // payment was accepted.
    EXPECT_TRUE(f.input.Modes().tileDiscarding);
    f.input.Arm(f.Live());
    EXPECT_FALSE(f.input.Modes().tileDiscarding) << "an accepted payment ends the mode";
}

TEST(InputGatingTest, ATutorialStepOpensOnlyWhatItsFiltersAndPlacesName) {
    InputFixture f;
    const auto& board = f.Live().CentralBoard();
    std::vector<Rules::CellIndex> top;
    for (const auto& cell : board.GetAllAvailableCells()) {
        if (cell.Index().z == board.HighestFloor()) {
            top.push_back(cell.Index());
        }
    }
    // Two tiles are needed, one that the step names and one that it leaves out.
    ASSERT_GE(top.size(), 2u);
    f.input.Arm(f.Live());
    f.input.SetTutorialStep(
        BoardView::TutorialGate{static_cast<unsigned>(InteractionFilter::TurnPass), {}, {}});
    EXPECT_FALSE(f.input.CurrentGate().castle) << "a step without the castle keeps it shut";
    f.input.SendIndexToCauseMaker(top[0]);
    EXPECT_EQ(f.input.LastClicked().x, -1);

    // This step opens the castle but names a single place, so both the filter and the list of
    // places must agree before a tile can be selected.
    f.input.SetTutorialStep(
        BoardView::TutorialGate{static_cast<unsigned>(InteractionFilter::CentralBoard), {top[1]}, {}});
    EXPECT_TRUE(f.input.CurrentGate().castle);
    EXPECT_FALSE(f.input.CurrentGate().spiritPopup);
    f.input.SendIndexToCauseMaker(top[0]);
    EXPECT_EQ(f.input.LastClicked().x, -1) << "a tile the step does not name";
    f.input.SendIndexToCauseMaker(top[1]);
    EXPECT_EQ(f.input.LastClicked(), top[1]);

    // The lesson's own cause test has the last word.
    f.input.SetCauseFilter([](const Rules::GeneralCause&) { return false; });
    // The tile is already selected, so this is the tap that would send it. Only the cause filter
    // stands in the way.
    f.input.SendIndexToCauseMaker(top[1]);
    EXPECT_TRUE(f.sent.empty());
}

// With room for one tile only, no pair follows the first pick and the castle shuts; the side
// slots still close the pick (they used to wait for the castle and answered nothing).
TEST(InputGatingTest, TheSideSlotsCloseAPickThatNoPairCanFollow) {
    InputFixture f;
    ASSERT_TRUE(f.PlayUntil([](const Rules::TavMatchState& state) {
        return state.IsPossible(CauseId::DiscardPickClosure) && !state.IsPossible(CauseId::PairPickClosure);
    })) << "a first pick with no room for a pair";
    f.input.Arm(f.Live());
    EXPECT_FALSE(f.input.CurrentGate().castle);
    EXPECT_TRUE(f.input.CurrentGate().discardPick);

    f.input.SetTutorialStep(
        BoardView::TutorialGate{static_cast<unsigned>(InteractionFilter::ShrinePick), {}, {}});
    EXPECT_FALSE(f.input.CurrentGate().discardPick) << "a step that opens only the shrine slot";
    // Both taps fall on a closed slot and must leave no selection behind. Otherwise the first tap
    // after the next step opens the slot would already send.
    f.input.SendIndexToCauseMaker(TavInteractionManager::kDiscardPick);
    f.input.SendIndexToCauseMaker(TavInteractionManager::kDiscardPick);
    EXPECT_TRUE(f.sent.empty());

    f.input.SetTutorialStep(
        BoardView::TutorialGate{static_cast<unsigned>(InteractionFilter::DiscardPick), {}, {}});
    f.input.SendIndexToCauseMaker(TavInteractionManager::kDiscardPick);
    EXPECT_TRUE(f.sent.empty()) << "the first tap selects";
    f.input.SendIndexToCauseMaker(TavInteractionManager::kDiscardPick);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].causeId, CauseId::DiscardPickClosure);
}

// The Done button skips the Wind's optional flip, and only while it is still open.
TEST(InputGatingTest, DoneSkipsTheWindsOptionalFlipOnlyWhileItIsOpen) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.availableSpirit = static_cast<std::int32_t>(Rules::SpiritType::Wind);
    InputFixture f(config);
    ASSERT_TRUE(f.PlayUntil([](const Rules::TavMatchState& state) {
        // The pointer is null while another spirit or none is active, so it is tested before the
        // flag is read.
        const auto* wind = std::get_if<Rules::SpiritOfWind>(&state.ActiveSpirit());
        return state.IsPossible(CauseId::SpiritStep) && wind && !wind->optionalStepDone;
    })) << "a Wind under way with its flip open";
    // The controller is told that a spirit step is under way before it is armed, as the Done
    // button depends on it here.
    f.input.SetSpiritStep(true);
    f.input.Arm(f.Live());
    ASSERT_TRUE(f.input.CanQuitConsolidation());
    f.input.QuitConsolidation();
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].causeId, CauseId::SpiritStep);
    // The parameter 2 is what marks this spirit step as the skip.
    EXPECT_EQ(f.sent[0].parameters, std::vector<std::int32_t>{2});
    // The state is read again because the fixture has applied the cause by now; the flag shows
    // that the rules accepted it.
    const auto* wind = std::get_if<Rules::SpiritOfWind>(&f.Live().ActiveSpirit());
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->optionalStepDone) << "the rules took the skip";
    f.input.Arm(f.Live());
    EXPECT_FALSE(f.input.CanQuitConsolidation()) << "the lift that follows is not optional";
    // The second argument says whether the seat is local. With false there is no skip to offer.
    EXPECT_FALSE(BoardView::SpiritSkipCause(f.Live(), false).has_value())
        << "never for another device's seat";
}

}  // namespace
}  // namespace Tav::Testing
