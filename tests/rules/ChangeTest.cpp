// The Spirit of Change: a face-up Season, Wind or Dragon top counts as another kind,
// joins the connected tops of that kind next to it, and four or more make a set of
// that kind, which one shrine may crown, or two for a special kind.
#include <gtest/gtest.h>

#include "SetPowerFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

class ChangeTest : public SetPowerTest {};

struct KindCase {
    const char* name;
    std::vector<TileId> group;  // laid from (2, 2) along x = 2, then back along x = 3
    int points;
    int shrines;
};

const CellIndex Path[] = {{2, 2, 0}, {2, 3, 0}, {2, 4, 0}, {2, 5, 0}, {3, 5, 0},
                          {3, 4, 0}, {3, 3, 0}, {3, 2, 0}, {3, 1, 0}};

std::vector<CellIndex> Places(const PackedPlaceList& places) {
    std::vector<CellIndex> indexes;
    for (const auto& place : places) {
        indexes.push_back(place.ToIndex());
    }
    return indexes;
}

std::vector<LaidTile> WindBefore(const std::vector<TileId>& group) {
    std::vector<LaidTile> tiles = {{2, 1, TileId::Wind2}};
    for (std::size_t i = 0; i < group.size(); ++i) {
        tiles.push_back({Path[i].x, Path[i].y, group[i]});
    }
    return tiles;
}

}  // namespace

TEST_F(ChangeTest, AWindTileJoinsAnotherKindAsASetOfThatKind) {
    const KindCase cases[] = {
        {"three merchants", {TileId::Merchant1, TileId::Merchant2, TileId::Merchant3}, 2, 1},
        {"three dragons", {TileId::Dragon1, TileId::Dragon2, TileId::Dragon3}, 3, 2},
        {"nine dragons", std::vector<TileId>(9, TileId::Dragon2), 11, 2},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        Lay(SpiritType::Change, WindBefore(kind.group));
        ASSERT_TRUE(State().IsPossible(CauseId::ActivateSpirit));
        EXPECT_EQ(Places(PowerState<SpiritOfChange>().changeable), (std::vector<CellIndex>{{2, 1, 0}}));
        // The only changeable tile never pays: every set starts with it.
        EXPECT_FALSE(PowerState<SpiritOfChange>().DiscardableToPass().Contains({2, 1, 0}));
        Activate();

        auto choice = Step({2, 1, 0});
        EXPECT_EQ(Kinds(choice), std::vector{ConsequenceId::SpiritStep});
        EXPECT_EQ(ParametersOf(choice, ConsequenceId::SpiritStep), std::vector{0});
        EXPECT_EQ(Possible(), std::vector{CauseId::SpiritStep});
        EXPECT_EQ(PowerState<SpiritOfChange>().choosenIndex, (CellIndex{2, 1, 0}));

        auto set = Step({2, 3, 0});
        EXPECT_EQ(Kinds(set), (std::vector{ConsequenceId::SetConsolidated, ConsequenceId::PointEarned,
                                           ConsequenceId::SpiritStep}));
        EXPECT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{kind.points});
        EXPECT_EQ(ParametersOf(set, ConsequenceId::PointEarned), std::vector{kind.points});
        EXPECT_EQ(ParametersOf(set, ConsequenceId::SpiritStep), std::vector{1});
        EXPECT_EQ(set[0].cellIndexes.size(), kind.group.size() + 1);
        EXPECT_EQ(set[0].cellIndexes.front(), (CellIndex{2, 1, 0}));
        EXPECT_EQ(Score(), kind.points);
        EXPECT_EQ(Seat().AvailableToPlaceShrines(), kind.shrines);
        // The chosen tile keeps its face.
        EXPECT_EQ(Seat().GetCellValue({2, 1, 0}), TileId::Wind2);

        for (int shrine = 1; shrine <= kind.shrines; ++shrine) {
            EXPECT_EQ(Possible(), (std::vector{CauseId::SpiritStep, CauseId::SpiritEffect}));
            EXPECT_EQ(PowerState<SpiritOfChange>().graphicIIncludedPersonal, Seat().JustConsolidated());
            auto placed = Step(Path[shrine]);
            EXPECT_EQ(ParametersOf(placed, ConsequenceId::SpiritStep), std::vector{2});
            EXPECT_EQ(Kinds(placed).back(),
                      shrine == kind.shrines ? ConsequenceId::SpiritEffect : ConsequenceId::SpiritStep);
            if (shrine == kind.shrines) {
                // The closing effect carries the received step, not the shrine's place above it.
                EXPECT_EQ(placed.back().cellIndexes, std::vector<CellIndex>{Path[shrine]});
            }
        }
        EXPECT_EQ(Score(), kind.points + kind.shrines);
        EXPECT_EQ(Possible(), std::vector{CauseId::FirstTilePick});
        ExpectReplays();
    }
}

TEST_F(ChangeTest, ASeasonBetweenTwoGroupsOffersBothAndTheNamedTileDecides) {
    Lay(SpiritType::Change,
        {{2, 2, TileId::Season1},
         {2, 3, TileId::Merchant1},
         {2, 4, TileId::Merchant2},
         {2, 5, TileId::Merchant3},
         {2, 1, TileId::Army1},
         {2, 0, TileId::Army2},
         {3, 0, TileId::Army3}},
        1);
    const auto& power = PowerState<SpiritOfChange>();
    ASSERT_EQ(power.consolidable.size(), 2u);
    EXPECT_EQ(power.DiscardableToPass().size(), 6u);
    EXPECT_FALSE(power.DiscardableToPass().Contains({2, 2, 0}));
    Activate();

    ExpectRefused(At(0, CauseId::SpiritStep, {2, 3, 0}), InvalidType::WrongSpiritCellIndex);
    ExpectRefused(At(0, CauseId::SpiritStep, {2 + 256, 2, 0}), InvalidType::WrongSpiritCellIndex);
    ExpectRefused(Plain(0, CauseId::SpiritStep), InvalidType::InvalidCauseClass);
    auto choice = Step({2, 2, 0});
    EXPECT_EQ(ParametersOf(choice, ConsequenceId::SpiritStep), (std::vector{0, 0}));
    EXPECT_EQ(PowerState<SpiritOfChange>().graphicIIncludedPersonal.size(), 7u);

    ExpectRefused(At(0, CauseId::SpiritStep, {3, 3, 0}), InvalidType::WrongSpiritCellIndex);
    ExpectRefused(Plain(0, CauseId::SpiritEffect), InvalidType::NonPossibleCause);
    auto set = Step({3, 0, 0});
    EXPECT_EQ(set[0].cellIndexes, (std::vector<CellIndex>{{2, 2, 0}, {2, 1, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_TRUE(FaceUp(2, 3));
    EXPECT_EQ(State().Statistics().playerStatistics[0].factionconsolidationCounter, 1);
    // No shrine left after paying with the last one: the power closes with the set.
    EXPECT_EQ(Kinds(set).back(), ConsequenceId::SpiritEffect);
    ExpectReplays();
}

TEST_F(ChangeTest, ANamedTileOfTheChosenKindFormsASetOfThatKind) {
    // The Wind's candidate holds the Seasons; the chosen Season then sets with its own kind.
    Lay(SpiritType::Change, {{2, 2, TileId::Season1},
                             {2, 3, TileId::Merchant1},
                             {2, 4, TileId::Merchant2},
                             {2, 5, TileId::Merchant3},
                             {2, 1, TileId::Season2},
                             {2, 0, TileId::Season3},
                             {3, 0, TileId::Season4},
                             {3, 1, TileId::Wind1}});
    EXPECT_EQ(Places(PowerState<SpiritOfChange>().changeable),
              (std::vector<CellIndex>{{2, 2, 0}, {3, 1, 0}}));
    Activate();
    EXPECT_EQ(Kinds(Step({2, 2, 0})), (std::vector{ConsequenceId::SpiritStep, ConsequenceId::SpiritStep}));
    ExpectRefused(At(0, CauseId::SpiritStep, {3, 1, 0}), InvalidType::WrongSpiritCellIndex);
    auto set = Step({2, 0, 0});
    EXPECT_EQ(set[0].cellIndexes, (std::vector<CellIndex>{{2, 2, 0}, {2, 1, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(PowerState<SpiritOfChange>().maxSpiritSteps, SpiritOfChange::TwoShrinesPlaced);
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 3, 0}), InvalidType::UnavailableShrinePlaceIndex);
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 2, 1}), InvalidType::UnavailableShrinePlaceIndex);
    EXPECT_EQ(Kinds(Close()), std::vector{ConsequenceId::SpiritEffect});
}

TEST_F(ChangeTest, ATileChosenAfterThePaymentAlwaysHasASet) {
    // Two candidates; the discard payment breaks the Wind's, so only the Season may be chosen.
    Lay(SpiritType::Change,
        {{2, 1, TileId::Wind1},
         {2, 2, TileId::Merchant1},
         {2, 3, TileId::Merchant2},
         {2, 4, TileId::Merchant3},
         {4, 1, TileId::Season1},
         {4, 2, TileId::Army1},
         {4, 3, TileId::Army2},
         {4, 4, TileId::Army3}},
        0);
    ASSERT_EQ(PowerState<SpiritOfChange>().consolidable.size(), 2u);
    ASSERT_TRUE(PowerState<SpiritOfChange>().DiscardableToPass().Contains({2, 4, 0}));
    ASSERT_FALSE(ContainsInvalid(ActivateByDiscard({2, 4, 0})));
    EXPECT_EQ(Places(PowerState<SpiritOfChange>().changeable), (std::vector<CellIndex>{{4, 1, 0}}));
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 1, 0}), InvalidType::WrongSpiritCellIndex);
    Step({4, 1, 0});
    auto set = Step({4, 4, 0});
    EXPECT_EQ(ParametersOf(set, ConsequenceId::SetConsolidated), std::vector{2});
    EXPECT_EQ(Possible(), std::vector{CauseId::FirstTilePick});
    ExpectReplays();
}

TEST_F(ChangeTest, StepsPastTheLastShrineAreRefused) {
    Lay(SpiritType::Change, WindBefore({TileId::Merchant1, TileId::Merchant2, TileId::Merchant3}));
    Activate();
    Step({2, 1, 0});
    Step({2, 2, 0});
    rules->State().activeSpirit = [&] {
        auto power = PowerState<SpiritOfChange>();
        power.spiritStepsDone = SpiritOfChange::TwoShrinesPlaced;
        return SpiritPower{power};
    }();
    ExpectRefused(At(0, CauseId::SpiritStep, {2, 2, 0}), InvalidType::WrongStepOrder);
    ExpectRefused(Plain(0, CauseId::SpiritStep), InvalidType::InvalidCauseClass);
}

TEST_F(ChangeTest, BoardsCrowdedWithSpecialTilesFitTheCandidateList) {
    using enum TileId;
    struct Crowd {
        std::vector<LaidTile> tiles;
        std::size_t sets;
        std::size_t places;
    };
    // The most sets, and the most places in sets, that a search over boards found.
    const Crowd crowds[] = {
        {{{0, 2, Wind1},   {0, 3, Season1}, {1, 1, Wind1},   {1, 2, Wind1},   {1, 3, Season1},
          {1, 4, Season1}, {2, 0, Wind1},   {2, 1, Dragon1}, {2, 2, Dragon1}, {2, 3, Dragon1},
          {2, 4, Wind1},   {2, 5, Dragon1}, {3, 0, Season1}, {3, 1, Season1}, {3, 2, Season1},
          {3, 3, Season1}, {3, 4, Wind1},   {3, 5, Wind1},   {4, 1, Wind1},   {4, 2, Wind1},
          {4, 3, Dragon1}, {4, 4, Dragon1}, {5, 2, Wind1},   {5, 3, Dragon1}},
         35,
         156},
        {{{0, 2, Wind1},   {0, 3, Dragon1}, {1, 1, Wind1},   {1, 2, Wind1},   {1, 3, Dragon1},
          {1, 4, Wind1},   {2, 0, Wind1},   {2, 1, Dragon1}, {2, 2, Wind1},   {2, 3, Dragon1},
          {2, 4, Wind1},   {2, 5, Wind1},   {3, 0, Wind1},   {3, 1, Dragon1}, {3, 2, Wind1},
          {3, 3, Dragon1}, {3, 4, Dragon1}, {3, 5, Dragon1}, {4, 1, Dragon1}, {4, 2, Dragon1},
          {4, 3, Dragon1}, {4, 4, Wind1},   {5, 2, Wind1},   {5, 3, Wind1}},
         23,
         223},
    };
    for (const auto& crowd : crowds) {
        Lay(SpiritType::Change, crowd.tiles);
        const auto& sets = PowerState<SpiritOfChange>().consolidable;
        ASSERT_EQ(sets.size(), crowd.sets);
        std::size_t places = 0;
        for (std::size_t set = 0; set < sets.size(); ++set) {
            places += sets[set].size();
        }
        EXPECT_EQ(places, crowd.places);
        EXPECT_LE(PowerState<SpiritOfChange>().graphicIIncludedPersonal.size(), 24u);
        // The power runs through on such a board too.
        const std::vector<CellIndex> first = {sets[0][0].ToIndex(), sets[0][1].ToIndex()};
        Activate();
        ASSERT_FALSE(ContainsInvalid(Step(first[0])));
        EXPECT_FALSE(ParametersOf(Step(first[1]), ConsequenceId::SetConsolidated).empty());
    }
}

TEST(ChangeRandomPlay, IsPaidForAndFormsSets) {
    EXPECT_TRUE(FormsSetsInRandomPlay(SpiritType::Change, 6));
}
