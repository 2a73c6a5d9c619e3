// The Spirit of Beauty: a connected group of four or more face-up tops of one face
// value becomes a set worth a Dragon set of its size, and up to two shrines crown it.
#include <gtest/gtest.h>

#include <limits>

#include "SetPowerFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

// The two ends of the 32-bit range, used as coordinates and levels that no board has, to check
// that index validation holds at the extremes.
constexpr int Top = std::numeric_limits<std::int32_t>::max();
constexpr int Bottom = std::numeric_limits<std::int32_t>::min();

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class BeautyTest : public SetPowerTest {};

// Merchant 3, Army 3, Farmer 3 and Merchant 3 in a row along x = 2.
const std::vector<LaidTile> MixedThrees = {
    {2, 1, TileId::Merchant3}, {2, 2, TileId::Army3}, {2, 3, TileId::Farmer3}, {2, 4, TileId::Merchant3}};

// Takes the first list by value, so the shared constant lists can be extended for one test without
// being changed for the others.
std::vector<LaidTile> Plus(std::vector<LaidTile> tiles, const std::vector<LaidTile>& more) {
    tiles.insert(tiles.end(), more.begin(), more.end());
    return tiles;
}

}  // namespace

TEST_F(BeautyTest, MixedKindsOfOneValueFormADragonValuedSetThatTwoShrinesCrown) {
    Lay(SpiritType::Beauty, MixedThrees);
    ASSERT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
    EXPECT_EQ(Kinds(Activate()), std::vector{ConsequenceId::SpiritActivated});
    // With the power just activated only a step is possible. The closing SpiritEffect appears
    // after a set has been formed, so the power can't be closed empty-handed.
    EXPECT_EQ(Possible(), std::vector{CauseId::SpiritStep});

    auto set = Step({2, 3, 0});
    EXPECT_EQ(Kinds(set), (std::vector{ConsequenceId::PointEarned, ConsequenceId::PointEarned,
                                       ConsequenceId::SetConsolidated, ConsequenceId::SpiritStep}));
    // The score ends at 3, not 4, so the two parameters are not amounts to be added up.
    EXPECT_EQ(ParametersOf(set, ConsequenceId::PointEarned), (std::vector{1, 3}));
    EXPECT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{3});
    // The named tile leads the list, and the rest follow in a fixed order: its neighbours at y 2
    // and then 1, and y 4 last. The exact order is compared, so a change in how the group is
    // gathered shows up here.
    EXPECT_EQ(set[2].cellIndexes, (std::vector<CellIndex>{{2, 3, 0}, {2, 2, 0}, {2, 1, 0}, {2, 4, 0}}));
    EXPECT_EQ(ParametersOf(set, ConsequenceId::SpiritStep), std::vector{0});
    EXPECT_EQ(Score(), 3);
    for (int y = 1; y <= 4; ++y) {
        EXPECT_FALSE(FaceUp(2, y));
    }
    EXPECT_EQ(Seat().AvailableToPlaceShrines(), 2);
    EXPECT_EQ(State().Statistics().playerStatistics[0].dragonConsolidationCounter, 1);
    // Order counts in this comparison. After the set SpiritEffect comes first, and after the first
    // shrine SpiritStep does, so the list must not be compared as if it were sorted.
    EXPECT_EQ(Possible(), (std::vector{CauseId::SpiritEffect, CauseId::SpiritStep}));
    EXPECT_EQ(PowerState<SpiritOfBeauty>().graphicIIncludedPersonal, Seat().JustConsolidated());

    // A shrine step names the face-down tile; the shrine goes one level above it.
    auto first = Step({2, 3, 0});
    EXPECT_EQ(Kinds(first), (std::vector{ConsequenceId::PointEarned, ConsequenceId::SpiritStep}));
    // The step named level 0 of the column, while the consequence reports level 1, where the
    // shrine now stands. The step parameter has moved from 0 to 1.
    EXPECT_EQ(first[1].cellIndexes, (std::vector<CellIndex>{{2, 3, 1}}));
    EXPECT_EQ(ParametersOf(first, ConsequenceId::SpiritStep), std::vector{1});
    EXPECT_EQ(Seat().GetCellValue({2, 3, 1}), TileId::Shrine);
    EXPECT_EQ(Possible(), (std::vector{CauseId::SpiritStep, CauseId::SpiritEffect}));

    auto second = Step({2, 1, 0});
    EXPECT_EQ(Kinds(second), (std::vector{ConsequenceId::PointEarned, ConsequenceId::SpiritStep,
                                          ConsequenceId::SpiritEffect}));
    // The closing effect carries the received step, not the shrine's place above it.
    EXPECT_EQ(second.back().cellIndexes, (std::vector<CellIndex>{{2, 1, 0}}));
    EXPECT_EQ(second.back().parameters, std::vector{0});
    // The set gave 3 and each of the two shrines adds 1. They also empty the reserve, and the
    // power closes in the same answer as the second shrine, with no separate closing cause.
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(Seat().ShrinesQuantity(), 0);
    // Back to the start of the turn, without a second use of the power.
    EXPECT_EQ(Possible(), std::vector{CauseId::FirstTilePick});
    ExpectReplays();
}

TEST_F(BeautyTest, SetPointsFollowTheSizeTablePlusTheDragonBonus) {
    // A snake of value-2 tiles of the three ordinary kinds.
    const std::vector<LaidTile> snake = {
        {2, 0, TileId::Merchant2}, {2, 1, TileId::Army2}, {2, 2, TileId::Farmer2},
        {2, 3, TileId::Merchant2}, {2, 4, TileId::Army2}, {2, 5, TileId::Farmer2},
        {3, 5, TileId::Merchant2}, {3, 4, TileId::Army2}, {3, 3, TileId::Farmer2}};
    for (auto [size, points] : {std::pair{4, 3}, {5, 4}, {6, 6}, {8, 9}, {9, 10}}) {
        // Each round lays a new board from the first `size` tiles. The score starts afresh with
        // it, which is why it equals this round's points: 4 tiles give 3, 6 give 6 and 9 give 10.
        Lay(SpiritType::Beauty, {snake.begin(), snake.begin() + size});
        Activate();
        auto set = Step({2, 0, 0});
        EXPECT_EQ(ParametersOf(set, ConsequenceId::PointEarned), (std::vector{1, points})) << size;
        EXPECT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{points}) << size;
        EXPECT_EQ(Score(), points) << size;
        // Closing right after the set gives the turn back.
        EXPECT_EQ(Kinds(Close()), std::vector{ConsequenceId::SpiritEffect});
        EXPECT_EQ(Possible(), std::vector{CauseId::FirstTilePick});
    }
}

TEST_F(BeautyTest, SpecialKindsStartNoCandidateButJoinTheNamedGroup) {
    const std::vector<LaidTile> withSeason = {
        {2, 1, TileId::Season3}, {2, 2, TileId::Army3}, {2, 3, TileId::Farmer3}, {2, 4, TileId::Merchant3}};
    Lay(SpiritType::Beauty, withSeason);
    // The four tiles touch, but only three are of ordinary kinds, and the Season does not start a
    // candidate that would bring the group to four.
    EXPECT_FALSE(State().IsPossible(CauseId::ActivateSpirit));

    // Another candidate makes the power usable; then the Season's group of four is a set.
    Lay(SpiritType::Beauty, Plus(withSeason, {{4, 1, TileId::Merchant5},
                                              {4, 2, TileId::Army5},
                                              {4, 3, TileId::Farmer5},
                                              {4, 4, TileId::Merchant5}}));
    ASSERT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
    // Two groups of four lie on the board, yet only the fives are listed. The list decides whether
    // the power is usable, not which groups a step may name.
    EXPECT_EQ(PowerState<SpiritOfBeauty>().consolidable.size(), 1u);
    Activate();
    // Names the Season's own cell, the strictest case: it was not a candidate, but the step
    // accepts it as the start of a group and puts it first in the set.
    auto set = Step({2, 1, 0});
    ASSERT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{3});
    EXPECT_EQ(set[2].cellIndexes.front(), (CellIndex{2, 1, 0}));
    EXPECT_EQ(set[2].cellIndexes.size(), 4u);
}

TEST_F(BeautyTest, ADiscardMayPayOnlyWhenACandidateSurvivesIt) {
    // One candidate and no other face-up top: none of its tiles can pay.
    Lay(SpiritType::Beauty, MixedThrees, 1);
    // The same tiles are laid with a last argument of 1 and then 0. With 1 the power can be
    // activated without a discard. With 0 a discard is the only way, and taking a tile from the
    // single group of four would leave three, so the power is not offered.
    EXPECT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
    EXPECT_TRUE(PowerState<SpiritOfBeauty>().DiscardableToPass().empty());
    ExpectRefused(At(0, CauseId::ActivateSpirit, {2, 2, 0}, {1}), InvalidType::NotDiscardable);
    Lay(SpiritType::Beauty, MixedThrees, 0);
    EXPECT_FALSE(State().IsPossible(CauseId::ActivateSpirit));

    // Two candidates: any face-up top may pay, and the set step sees the board as paid.
    const std::vector<LaidTile> fives = {
        {4, 1, TileId::Merchant5}, {4, 2, TileId::Army5}, {4, 3, TileId::Farmer5}, {4, 4, TileId::Merchant5}};
    Lay(SpiritType::Beauty, Plus(MixedThrees, fives), 0);
    ASSERT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
    // Four tiles in each group make 8. Whichever one is given up, the other group still has its
    // four.
    EXPECT_EQ(PowerState<SpiritOfBeauty>().DiscardableToPass().size(), 8u);
    auto paid = ActivateByDiscard({4, 2, 0});
    ASSERT_EQ(Kinds(paid), std::vector{ConsequenceId::SpiritActivated});
    EXPECT_EQ(paid[0].cellIndexes, (std::vector<CellIndex>{{4, 2, 0}}));
    EXPECT_EQ(Seat().GetCellListSize({4, 2, 0}), 0);
    EXPECT_EQ(Score(), 0);
    // Removing the tile at y 2 splits the fives into one tile at y 1 and two at y 3 and 4, so only
    // the threes remain a candidate. The step on {4, 3, 0} is refused because it is judged against
    // this reduced board.
    EXPECT_EQ(PowerState<SpiritOfBeauty>().consolidable.size(), 1u);
    ExpectRefused(At(0, CauseId::SpiritStep, {4, 3, 0}), InvalidType::WrongSpiritCellIndex);
    // No shrine left after the set: the power closes in the same answer.
    EXPECT_EQ(Kinds(Step({2, 2, 0})), (std::vector{ConsequenceId::PointEarned, ConsequenceId::PointEarned,
                                                   ConsequenceId::SetConsolidated, ConsequenceId::SpiritStep,
                                                   ConsequenceId::SpiritEffect}));
    EXPECT_EQ(Possible(), std::vector{CauseId::FirstTilePick});
    ExpectReplays();
}

TEST_F(BeautyTest, NotOfferedWhileAPlacementWaits) {
    Lay(SpiritType::Beauty, MixedThrees);
    // The turn's phases are set directly, without playing moves, to see which of them offer the
    // spirit. Of the three tried here only the pass phase does, although the tiles would allow it
    // in each.
    rules->CauseManager().SetAfterPairClosurePossibleCauses();
    EXPECT_EQ(Possible(), std::vector{CauseId::TilePlaced});
    rules->CauseManager().SetPlaceShrineOrQuitConsolidationCauses();
    EXPECT_EQ(Possible(), (std::vector{CauseId::QuitConsolidation, CauseId::ShrinePlaced}));
    rules->CauseManager().SetPassTurnPossibleCauses();
    EXPECT_EQ(Possible(), (std::vector{CauseId::TurnPassed, CauseId::ActivateSpirit}));
}

TEST_F(BeautyTest, MalformedStepsAreRefusedAndChangeNothing) {
    // Besides the valid threes the board holds a near miss for each kind of refusal: a group of
    // only three fours, a face-down tile at {1, 2}, and a shrine on top of a face-down tile at {5,
    // 2}.
    Lay(SpiritType::Beauty, Plus(MixedThrees, {{4, 1, TileId::Army4},
                                               {4, 2, TileId::Farmer4},
                                               {4, 3, TileId::Merchant4},
                                               {1, 2, TileId::Army1, false},
                                               {5, 2, TileId::Army6, false},
                                               {5, 2, TileId::Shrine}}));
    Activate();
    ExpectRefused(Plain(0, CauseId::SpiritStep, {0}), InvalidType::InvalidCauseClass);
    ExpectRefused(GeneralCause::WithIndexes(0, CauseId::SpiritStep, {0}, {}), InvalidType::MissingCellIndex);
    ExpectRefused(Plain(0, CauseId::SpiritEffect), InvalidType::NonPossibleCause);
    // In order: an empty cell, a level above the tile, the group of three, the face-down tile and
    // the shrine, then indexes far outside the board. 2 + 256 would turn into the valid x of 2 if
    // it were cut to eight bits, so the range must be checked on the full value.
    for (CellIndex named : std::vector<CellIndex>{{3, 3, 0},
                                                  {2, 3, 1},
                                                  {4, 2, 0},
                                                  {1, 2, 0},
                                                  {5, 2, 1},
                                                  {2 + 256, 3, 0},
                                                  {2, 3, Top},
                                                  {Bottom, Bottom, Bottom},
                                                  {1 << 30, 2, 0}}) {
        ExpectRefused(At(0, CauseId::SpiritStep, named), InvalidType::WrongSpiritCellIndex);
    }

    Step({2, 3, 0});
    ExpectRefused(Plain(0, CauseId::SpiritStep), InvalidType::InvalidCauseClass);
    // This tile is face down like those of the set but was not part of it, so it gets a refusal of
    // its own, distinct from that for cells where no shrine could go.
    ExpectRefused(At(0, CauseId::SpiritStep, {1, 2, 0}), InvalidType::NotJustConsolidated);
    // The shrine goes one level above the named cell. Level -1 would therefore point at level 0,
    // and Top has no next value that fits in an int, so the named level must be checked before 1
    // is added.
    for (CellIndex named : std::vector<CellIndex>{
             {4, 2, 0}, {5, 2, 1}, {2, 3, -1}, {2, 3, Top}, {2, 3, Bottom}, {Top, 3, 0}, {-1, 3, 0}}) {
        ExpectRefused(At(0, CauseId::SpiritStep, named), InvalidType::UnavailableShrinePlaceIndex);
    }
    // The turn machine's own shrine placement takes the same extreme levels.
    rules->State().possibleCauses = {CauseId::ShrinePlaced};
    ExpectRefused(At(0, CauseId::ShrinePlaced, {2, 3, Bottom}), InvalidType::UnavailableShrinePlaceIndex);
    // Empties the reserve and makes the step possible again. The cell named next is one of the
    // set's own, so the missing shrine is the only reason left to refuse it.
    rules->State().MutablePlayer(0).shrinesQuantity = 0;
    rules->State().possibleCauses = {CauseId::SpiritStep};
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 3, 0}), InvalidType::NotAvailableShrine);
    // Past the last shrine step no step is expected.
    rules->State().activeSpirit = [&] {
        auto power = PowerState<SpiritOfBeauty>();
        power.spiritStepsDone = 3;
        return SpiritPower{power};
    }();
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 3, 0}), InvalidType::WrongStepOrder);
    // A step without a cell is refused for its class even now, so that check comes before the one
    // on step order.
    ExpectRefused(Plain(0, CauseId::SpiritStep), InvalidType::InvalidCauseClass);
}

TEST(BeautyRandomPlay, IsPaidForAndFormsSets) {
    EXPECT_TRUE(FormsSetsInRandomPlay(SpiritType::Beauty, 6));
}
