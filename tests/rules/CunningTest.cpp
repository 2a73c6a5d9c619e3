// The Spirit of Cunning: exactly three connected face-up tops of one kind become a
// set of three, which one shrine may crown, or two for a special kind; closing the
// power ends the consolidation phase.
#include <gtest/gtest.h>

#include "SetPowerFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

class CunningTest : public SetPowerTest {};

const std::vector<LaidTile> ThreeFarmers = {
    {2, 1, TileId::Farmer1}, {2, 2, TileId::Farmer4}, {2, 3, TileId::Farmer6}};
const std::vector<LaidTile> ThreeDragons = {
    {2, 1, TileId::Dragon1}, {2, 2, TileId::Dragon2}, {2, 3, TileId::Dragon3}};

}  // namespace

TEST_F(CunningTest, ThreeFarmersMakeASetOfThreeThatOneShrineCrowns) {
    Lay(SpiritType::Cunning, ThreeFarmers);
    ASSERT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
    Activate();
    EXPECT_EQ(Possible(), std::vector{CauseId::SpiritStep});

    auto set = Step({2, 2, 0});
    EXPECT_EQ(Kinds(set), (std::vector{ConsequenceId::SetConsolidated, ConsequenceId::PointEarned,
                                       ConsequenceId::SpiritStep}));
    EXPECT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{2});
    EXPECT_EQ(set[0].cellIndexes, (std::vector<CellIndex>{{2, 2, 0}, {2, 1, 0}, {2, 3, 0}}));
    EXPECT_EQ(ParametersOf(set, ConsequenceId::PointEarned), std::vector{2});
    EXPECT_EQ(Score(), 2);
    EXPECT_FALSE(FaceUp(2, 1) || FaceUp(2, 2) || FaceUp(2, 3));
    EXPECT_EQ(State().Statistics().playerStatistics[0].factionconsolidationCounter, 1);
    EXPECT_EQ(PowerState<SpiritOfCunning>().maxSpiritSteps, 1);
    EXPECT_EQ(Possible(), (std::vector{CauseId::SpiritStep, CauseId::SpiritEffect}));

    auto shrine = Step({2, 1, 0});
    EXPECT_EQ(Kinds(shrine),
              (std::vector{ConsequenceId::PointEarned, ConsequenceId::SpiritStep,
                           ConsequenceId::ConsolidationPhaseEnded, ConsequenceId::SpiritEffect}));
    EXPECT_EQ(shrine[1].cellIndexes, (std::vector<CellIndex>{{2, 1, 1}}));
    // The closing effect carries the received step, not the shrine's place above it.
    EXPECT_EQ(shrine[3].cellIndexes, (std::vector<CellIndex>{{2, 1, 0}}));
    EXPECT_EQ(shrine[3].parameters, std::vector{0});
    EXPECT_EQ(Score(), 3);
    EXPECT_EQ(Possible(), std::vector{CauseId::FirstTilePick});
    ExpectReplays();
}

TEST_F(CunningTest, ThreeDragonsEarnTheBonusAndTakeTwoShrines) {
    Lay(SpiritType::Cunning, ThreeDragons);
    Activate();
    auto set = Step({2, 1, 0});
    EXPECT_EQ(Kinds(set), (std::vector{ConsequenceId::PointEarned, ConsequenceId::SetConsolidated,
                                       ConsequenceId::PointEarned, ConsequenceId::SpiritStep}));
    EXPECT_EQ(ParametersOf(set, ConsequenceId::PointEarned), (std::vector{1, 3}));
    EXPECT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{2});
    EXPECT_EQ(Score(), 3);
    EXPECT_EQ(Seat().AvailableToPlaceShrines(), 2);

    EXPECT_EQ(Kinds(Step({2, 1, 0})), (std::vector{ConsequenceId::PointEarned, ConsequenceId::SpiritStep}));
    EXPECT_EQ(Possible(), (std::vector{CauseId::SpiritStep, CauseId::SpiritEffect}));
    EXPECT_EQ(Kinds(Step({2, 3, 0})),
              (std::vector{ConsequenceId::PointEarned, ConsequenceId::SpiritStep,
                           ConsequenceId::ConsolidationPhaseEnded, ConsequenceId::SpiritEffect}));
    EXPECT_EQ(Score(), 5);
    ExpectReplays();
}

TEST_F(CunningTest, OnlyGroupsOfExactlyThreeFaceUpTopsAreCandidates) {
    Lay(SpiritType::Cunning, {{2, 0, TileId::Army1},
                              {2, 1, TileId::Army2},
                              {2, 2, TileId::Army3},
                              {2, 3, TileId::Army4},
                              {4, 1, TileId::Wind1},
                              {4, 2, TileId::Wind2},
                              {4, 3, TileId::Wind3},
                              {4, 4, TileId::Wind4, false}});
    const auto& candidates = PowerState<SpiritOfCunning>().consolidable;
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].size(), 3u);
    EXPECT_EQ(candidates[0][0].ToIndex(), (CellIndex{4, 1, 0}));
    Activate();
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 1, 0}), InvalidType::WrongSpiritCellIndex);
    ExpectRefused(Plain(0, CauseId::SpiritStep), InvalidType::InvalidCauseClass);
    ExpectRefused(Plain(0, CauseId::SpiritEffect), InvalidType::NonPossibleCause);
    Step({4, 3, 0});
    EXPECT_EQ(PowerState<SpiritOfCunning>().maxSpiritSteps, 2);
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 1, 0}), InvalidType::UnavailableShrinePlaceIndex);
    ExpectRefused(At(0, CauseId::SpiritStep, {4, 4, 0}), InvalidType::NotJustConsolidated);
    // Closing right after the set ends the consolidation phase too.
    EXPECT_EQ(Kinds(Close()),
              (std::vector{ConsequenceId::ConsolidationPhaseEnded, ConsequenceId::SpiritEffect}));
}

TEST_F(CunningTest, TheTilesOfTheOnlyCandidateNeverPay) {
    Lay(SpiritType::Cunning, ThreeFarmers, 1);
    EXPECT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
    EXPECT_TRUE(PowerState<SpiritOfCunning>().DiscardableToPass().empty());
    Lay(SpiritType::Cunning, ThreeFarmers, 0);
    EXPECT_FALSE(State().IsPossible(CauseId::ActivateSpirit));
}

TEST_F(CunningTest, AGroupOfThreeThatThePaymentMadeIsNoCandidate) {
    // Four Armies are no candidate; paying with one of them leaves a group of three,
    // which the set step refuses: the candidates are those found before the payment.
    Lay(SpiritType::Cunning,
        {{2, 1, TileId::Farmer1},
         {2, 2, TileId::Farmer4},
         {2, 3, TileId::Farmer6},
         {4, 1, TileId::Army1},
         {4, 2, TileId::Army2},
         {4, 3, TileId::Army3},
         {4, 4, TileId::Army4}},
        0);
    ASSERT_EQ(PowerState<SpiritOfCunning>().consolidable.size(), 1u);
    ASSERT_FALSE(ContainsInvalid(ActivateByDiscard({4, 4, 0})));
    EXPECT_EQ(PowerState<SpiritOfCunning>().consolidable.size(), 1u);
    for (const CellIndex made : {CellIndex{4, 1, 0}, CellIndex{4, 2, 0}, CellIndex{4, 3, 0}}) {
        ExpectRefused(At(0, CauseId::SpiritStep, made, {0}), InvalidType::WrongSpiritCellIndex);
    }
    auto set = Step({2, 2, 0});
    EXPECT_EQ(set[0].cellIndexes, (std::vector<CellIndex>{{2, 2, 0}, {2, 1, 0}, {2, 3, 0}}));
    // No shrine in reserve: the power closes with the set.
    EXPECT_EQ(Kinds(set).back(), ConsequenceId::SpiritEffect);
    EXPECT_TRUE(FaceUp(4, 1) && FaceUp(4, 2) && FaceUp(4, 3));
    ExpectReplays();
}

TEST(CunningRandomPlay, IsPaidForAndFormsSets) {
    EXPECT_TRUE(FormsSetsInRandomPlay(SpiritType::Cunning, 6));
}
