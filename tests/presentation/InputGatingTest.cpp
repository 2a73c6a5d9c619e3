#include <gtest/gtest.h>

#include <vector>

#include "boardview/input/TavInteractionManager.h"
#include "presentation/director/MatchPreview.h"
#include "rules/TavRules.h"

namespace Tav::Testing {
namespace {

using BoardView::TavInteractionManager;
using Rules::CauseId;

struct InputFixture {
    Rules::TavRules rules{Presentation::MatchPreview::DefaultConfig()};
    std::vector<Rules::GeneralCause> sent;
    std::vector<Rules::GeneralConsequence> refused;
    bool localSeat = true;
    TavInteractionManager input{{
        [this](const Rules::GeneralCause& cause) { sent.push_back(cause); },
        [this](int) { return localSeat; },
        {},
        {},
        [this](const Rules::GeneralConsequence& refusal) { refused.push_back(refusal); },
    }};
    InputFixture() {
        (void)rules.Prepare();
        input.Bind(rules);
    }
};

TEST(InputGatingTest, OnlyALocalSeatCanActAndOnlyOnWhatTheRulesAllow) {
    InputFixture f;
    f.localSeat = false;
    f.input.Arm(f.rules.GetReadonlySnapshot());
    EXPECT_FALSE(f.input.IsArmed());
    const auto free = f.rules.GetReadonlySnapshot().CentralBoard().GetAllAvailableCells();
    f.input.SendIndexToCauseMaker(free.front().Index());
    f.input.SendIndexToCauseMaker(free.front().Index());
    f.input.Pass();
    f.input.QuitConsolidation();
    EXPECT_TRUE(f.sent.empty()) << "another seat's turn sends nothing from this device";

    f.localSeat = true;
    f.input.Arm(f.rules.GetReadonlySnapshot());
    EXPECT_TRUE(f.input.IsArmed());
    EXPECT_FALSE(f.input.CanPass()) << "a turn cannot be passed before its pick";
    f.input.Pass();
    EXPECT_TRUE(f.sent.empty());
}

TEST(InputGatingTest, AFirstTapTestsAndSelectsASecondSendsARefusalSendsNothing) {
    InputFixture f;
    f.input.Arm(f.rules.GetReadonlySnapshot());
    const auto& board = f.rules.GetReadonlySnapshot().CentralBoard();
    Rules::CellIndex low{-1, -1, -1};
    Rules::CellIndex top{-1, -1, -1};
    for (const auto& cell : board.GetAllAvailableCells()) {
        (cell.Index().z == board.HighestFloor() ? top : low) = cell.Index();
    }
    ASSERT_NE(low.x, -1) << "a free tile below the highest floor";
    f.input.SendIndexToCauseMaker(low);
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
    EXPECT_EQ(f.rules.GetReadonlySnapshot().PickedList().size(), 0u) << "the test ran on a copy";
}

}  // namespace
}  // namespace Tav::Testing
