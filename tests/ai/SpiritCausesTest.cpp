// The candidate causes a computer seat is offered while a spirit power is under way, on
// boards laid by hand: what each step offers, in order, and that a paid power always
// leaves a way through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AITestSupport.h"
#include "SetPowerFixture.h"
#include "ai/AIHelper.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;
using Tav::AI::AIHelper;

namespace {

std::vector<std::string> Compact(const std::vector<GeneralCause>& causes) {
    std::vector<std::string> texts;
    for (const auto& cause : causes) {
        texts.push_back(cause.ToCompactString());
    }
    return texts;
}

std::string StepAt(int x, int y, int z = 0) {
    return At(0, CauseId::SpiritStep, {x, y, z}, {0}).ToCompactString();
}
const std::string Closing = Plain(0, CauseId::SpiritEffect, {0}).ToCompactString();
const std::string Stop = Plain(0, CauseId::SpiritStep, {SpiritOfStrength::StopParameter}).ToCompactString();

class SpiritCausesTest : public SetPowerTest {
  protected:
    std::vector<std::string> Steps() const {
        return Compact(AIHelper(*rules).GetSpiritStepCauses(State(), 0));
    }
    std::vector<std::string> Effects() const {
        return Compact(AIHelper(*rules).GetSpiritEffectCauses(State(), 0));
    }
};

// Two groups of one face value in columns 2 and 4, each of mixed kinds.
const std::vector<LaidTile> TwoValueGroups = {
    {2, 0, TileId::Merchant3}, {2, 1, TileId::Army3}, {2, 2, TileId::Farmer3}, {2, 3, TileId::Merchant3},
    {4, 1, TileId::Merchant5}, {4, 2, TileId::Army5}, {4, 3, TileId::Farmer5}, {4, 4, TileId::Merchant5}};

// A Season tile between three Armies below it and three Merchants above it.
const std::vector<LaidTile> SeasonBetweenGroups = {
    {3, 0, TileId::Army1},     {2, 0, TileId::Army2},     {2, 1, TileId::Army3},    {2, 2, TileId::Season1},
    {2, 3, TileId::Merchant1}, {2, 4, TileId::Merchant2}, {2, 5, TileId::Merchant3}};

// A Wind tile next to three Dragons: a set of a special kind, crowned by two shrines.
const std::vector<LaidTile> WindBesideDragons = {
    {2, 2, TileId::Wind1}, {2, 3, TileId::Dragon1}, {2, 4, TileId::Dragon2}, {2, 5, TileId::Dragon3}};

}  // namespace

TEST_F(SpiritCausesTest, BeautyOffersEachCandidateSetOnceThenTheShrinesOfTheSetMade) {
    Lay(SpiritType::Beauty, TwoValueGroups);
    Activate();
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 0), StepAt(4, 1)})) << "the first place of each set, no close";

    ASSERT_FALSE(ContainsInvalid(Step({4, 1, 0})));
    // Each shrine step names the face-down tile under the shrine's place.
    EXPECT_EQ(Steps(), (std::vector{StepAt(4, 1), StepAt(4, 2), StepAt(4, 3), StepAt(4, 4), Closing}));
    EXPECT_EQ(Effects(), std::vector{Closing});
}

TEST_F(SpiritCausesTest, CunningWithNoShrineLeftToPlaceOffersOnlyTheClose) {
    Lay(SpiritType::Cunning, {{2, 1, TileId::Farmer1}, {2, 2, TileId::Farmer2}, {2, 3, TileId::Farmer3}});
    Activate();
    EXPECT_EQ(Steps(), std::vector{StepAt(2, 1)});
    ASSERT_FALSE(ContainsInvalid(Step({2, 2, 0})));
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 1), StepAt(2, 2), StepAt(2, 3), Closing}));

    // Every place taken by something other than a shrine the set may hold.
    rules->State().MutablePlayer(0).justConsolidated.clear();
    EXPECT_EQ(Steps(), std::vector{Closing});
}

TEST_F(SpiritCausesTest, ChangeOffersTheChangeableTileThenTheNeighboursThatGiveItAKind) {
    Lay(SpiritType::Change, SeasonBetweenGroups);
    Activate();
    EXPECT_EQ(Steps(), std::vector{StepAt(2, 2)});

    ASSERT_FALSE(ContainsInvalid(Step({2, 2, 0})));
    // Neighbours up, down, right, left, set by set: the Merchant set comes first in kind order.
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 3), StepAt(2, 1)}));

    ASSERT_FALSE(ContainsInvalid(Step({2, 1, 0})));
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 0), StepAt(2, 1), StepAt(2, 2), StepAt(3, 0), Closing}));
}

TEST_F(SpiritCausesTest, ChangeAfterTheFirstOfTwoShrinesOffersOnlyTheClose) {
    Lay(SpiritType::Change, WindBesideDragons);
    Activate();
    ASSERT_FALSE(ContainsInvalid(Step({2, 2, 0})));
    ASSERT_FALSE(ContainsInvalid(Step({2, 3, 0})));
    ASSERT_FALSE(ContainsInvalid(Step({2, 4, 0})));
    ASSERT_EQ(PowerState<SpiritOfChange>().spiritStepsDone, SpiritOfChange::OneShrinePlaced);
    EXPECT_EQ(Steps(), std::vector{Closing});
}

TEST_F(SpiritCausesTest, StrengthLiftsTopsBesideAnotherKindAndSetsThemDownBesideTheirOwn) {
    Lay(SpiritType::Strength, {{2, 2, TileId::Merchant1}, {2, 3, TileId::Merchant2}, {3, 3, TileId::Army1}});
    Activate();
    // Each top once, however many neighbours of another kind it has.
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 3), StepAt(3, 3)}));

    ASSERT_FALSE(ContainsInvalid(Step({2, 3, 0})));
    // No top has a neighbour of another kind now: every top, and the stop after one take.
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 2), StepAt(3, 3), Stop}));

    ASSERT_FALSE(ContainsInvalid(Send(Plain(0, CauseId::SpiritStep, {SpiritOfStrength::StopParameter}))));
    // The Merchant in hand goes beside the face-up Merchant left on the board.
    EXPECT_EQ(Steps(), (std::vector{StepAt(1, 2), StepAt(2, 1), StepAt(2, 3), StepAt(3, 2)}));
}

TEST_F(SpiritCausesTest, StrengthWithNoTopOfTheMovedKindOffersEveryPlace) {
    Lay(SpiritType::Strength, {{2, 2, TileId::Merchant1}, {3, 3, TileId::Army1}});
    Activate();
    ASSERT_FALSE(ContainsInvalid(Step({2, 2, 0})));
    ASSERT_FALSE(ContainsInvalid(Send(Plain(0, CauseId::SpiritStep, {SpiritOfStrength::StopParameter}))));
    std::vector<std::string> everyPlace;
    AIHelper::ForEachPossibleTilePlacement(
        State(), 0, [&](CellIndex place) { everyPlace.push_back(StepAt(place.x, place.y, place.z)); });
    EXPECT_EQ(everyPlace.size(), 23u);
    EXPECT_EQ(Steps(), everyPlace);
}

TEST_F(SpiritCausesTest, WindFlipsThenLiftsAShrineAndSetsItDownAnywhereButWhereItStood) {
    Lay(SpiritType::Wind, {{2, 2, TileId::Army1, false},
                           {2, 2, TileId::Shrine},
                           {3, 3, TileId::Farmer1, false},
                           {2, 0, TileId::Merchant1}});
    Activate();
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 0), Closing})) << "the face-up tops to flip";
    ASSERT_FALSE(ContainsInvalid(Step({2, 0, 0})));
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 2, 1), Closing})) << "the shrine tops to lift";
    ASSERT_FALSE(ContainsInvalid(Step({2, 2, 1})));
    EXPECT_EQ(Steps(), (std::vector{StepAt(2, 0, 1), StepAt(3, 3, 1), Closing}));
    EXPECT_TRUE(Effects().empty());
}

// Through whole matches with each stepped power: whenever the power leaves nothing else
// to send, one of the causes offered is accepted.
TEST(SpiritCauses, APaidPowerAlwaysOffersAWayThrough) {
    constexpr int kEnoughStates = 6;
    for (int spirit : {1, 2, 4, 16, 32, 512}) {
        int checked = 0;
        for (int match = 0; match < 16 && checked < kEnoughStates; ++match) {
            auto rules = Deal(Config(2, 12, spirit, 0, 40 + 10 * match + spirit));
            const AIHelper helper(*rules);
            std::mt19937 draws(static_cast<unsigned>(spirit + match));
            while (!rules->GetReadonlySnapshot().IsOver()) {
                const auto& state = rules->GetReadonlySnapshot();
                const auto& possible = state.GetPossibleCauses();
                const bool onlyThePower =
                    !possible.empty() && std::all_of(possible.begin(), possible.end(), [](CauseId id) {
                        return Tav::AI::IsSpiritCause(id) || id == CauseId::QuitConsolidation;
                    });
                if (onlyThePower) {
                    auto offered = helper.GetSpiritStepCauses(state, state.ActivePlayer());
                    for (auto& cause : helper.GetSpiritEffectCauses(state, state.ActivePlayer())) {
                        offered.push_back(cause);
                    }
                    const bool accepted =
                        std::any_of(offered.begin(), offered.end(), [&](GeneralCause cause) {
                            return !ContainsInvalid(
                                rules->CopyRulebook()->CauseManager().CauseValidator(cause));
                        });
                    EXPECT_TRUE(accepted)
                        << "spirit " << spirit << " at " << state.GetPossibleCausesAsString();
                    ++checked;
                }
                // The power is taken whenever offered, so that its steps come up.
                auto legal = LegalCauses(*rules);
                if (legal.empty()) {
                    break;
                }
                auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(draws)];
                for (const auto& option : legal) {
                    if (option.causeId == CauseId::ActivateSpirit) {
                        cause = option;
                    }
                }
                (void)rules->CauseManager().CauseValidator(cause);
            }
        }
        EXPECT_GE(checked, kEnoughStates) << "spirit " << spirit << " came up too seldom";
    }
}

TEST(SpiritCauses, AMatchWithoutASpiritHasNone) {
    auto rules = Deal(Config(2, 12, 0));
    const AIHelper helper(*rules);
    EXPECT_THROW((void)helper.GetSpiritStepCauses(rules->GetReadonlySnapshot(), 0), std::logic_error);
    EXPECT_THROW((void)helper.GetSpiritEffectCauses(rules->GetReadonlySnapshot(), 0), std::logic_error);
}
