#include <gtest/gtest.h>

#include <variant>

#include "InputFixture.h"
#include "boardview/spirits/SpiritRules.h"
#include "rules/spirits/SpiritOfChange.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::GeneralCause;
using Rules::SpiritOfChange;

bool Accepted(const Rules::TavRules& rules, GeneralCause cause) {
    auto sandbox = rules.CopyRulebook();
    return !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(cause));
}

CellIndex Above(CellIndex cell) {
    return {cell.x, cell.y, cell.z + 1};
}

// Plays until the seat to move may pay its spirit with a shrine.
bool PlayUntilShrineCanPay(InputFixture& f) {
    return f.PlayUntil([&f](const Rules::TavMatchState& state) {
        return state.IsPossible(CauseId::ActivateSpirit) &&
               Accepted(f.rules, GeneralCause::Plain(state.ActivePlayer(), CauseId::ActivateSpirit, {0}));
    });
}

Rules::TavRulesConfig WithSpirit(Rules::SpiritType spirit) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.availableSpirit = static_cast<int>(spirit);
    return config;
}

// The Spirit of Change after its tile is chosen: a tap on a tile of a candidate set lights the
// set, and a tap on any lit tile, the first one or another, sends one step for the tapped tile.
TEST(SpiritInputTest, ATapOnAnyTileOfTheLitChangeSetConfirmsIt) {
    InputFixture f(WithSpirit(Rules::SpiritType::Change));
    ASSERT_TRUE(PlayUntilShrineCanPay(f)) << "no turn could call the spirit";
    const int seat = f.Live().ActivePlayer();
    f.Apply(GeneralCause::Plain(seat, CauseId::ActivateSpirit, {0}));
    const auto& change = std::get<SpiritOfChange>(f.Live().ActiveSpirit());
    ASSERT_FALSE(change.consolidable.empty());
    const CellIndex chosen = change.consolidable[0][0].ToIndex();
    f.Apply(GeneralCause::WithIndexes(seat, CauseId::SpiritStep, {0}, {chosen}));
    ASSERT_EQ(std::get<SpiritOfChange>(f.Live().ActiveSpirit()).spiritStepsDone, SpiritOfChange::TileChosen);
    f.input.SetSpiritStep(true);
    f.input.Arm(f.Live());

    const auto lit = BoardView::Spirits::ChangeSetsHolding(f.Live(), chosen);
    ASSERT_GE(lit.size(), 2u) << "a set holds the chosen tile and three more";
    const CellIndex first = lit[0];
    const CellIndex second = lit[1];

    f.input.SendBoardTap(Above(first));
    EXPECT_TRUE(f.sent.empty());
    EXPECT_TRUE(f.refused.empty());
    EXPECT_EQ(f.input.LastClicked(), first);

    f.input.SendBoardTap(Above(second));
    ASSERT_EQ(f.sent.size(), 1u) << "another tile of the lit set confirms it";
    EXPECT_EQ(f.sent[0].causeId, CauseId::SpiritStep);
    EXPECT_EQ(f.sent[0].parameters, std::vector<std::int32_t>{0});
    EXPECT_EQ(f.sent[0].cellIndexes, std::vector<CellIndex>{second});
    EXPECT_EQ(f.input.LastClicked(), BoardView::TavInteractionManager::kNothing);
}

// While a spirit waits for its payment a shrine pays it on two taps; once sent, the payment
// button is shut and a further tap sends nothing.
TEST(SpiritInputTest, AShrinePaysTheSpiritOnceOnTwoTaps) {
    InputFixture f(WithSpirit(Rules::SpiritType::Destruction));
    ASSERT_TRUE(PlayUntilShrineCanPay(f)) << "no turn could call the spirit";
    f.input.Arm(f.Live());
    ASSERT_TRUE(f.input.EnterDiscardMode());
    EXPECT_TRUE(f.input.CurrentGate().shrinePayment);
    f.input.ActivateSpiritWithShrine();
    EXPECT_TRUE(f.sent.empty()) << "a first tap only chooses";
    f.input.ActivateSpiritWithShrine();
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].causeId, CauseId::ActivateSpirit);
    EXPECT_EQ(f.sent[0].parameters, std::vector<std::int32_t>{0});
    f.input.Arm(f.Live());
    EXPECT_FALSE(f.input.CurrentGate().shrinePayment) << "the activation is played";
    f.input.ActivateSpiritWithShrine();
    f.input.ActivateSpiritWithShrine();
    EXPECT_EQ(f.sent.size(), 1u);
}

}  // namespace
}  // namespace Tav::Testing
