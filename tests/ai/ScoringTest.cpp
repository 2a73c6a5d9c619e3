// The shared heuristics, the choice among equally good candidates, the personality
// lookups and the objective cues, each on the figures that tell a fault.
#include "AITestSupport.h"
#include "ai/Strategies.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;
using Tav::Rules::TileId;
using Tav::Rules::Testing::Put;

namespace {

// Holds a fresh deal, an editable personality and the engine built from both. The engine is
// declared last and is therefore destroyed first, before the rules it was built on.
struct Fixture {
    std::unique_ptr<Tav::Rules::TavRules> rules = Deal(Config());
    AIPersonality personality = Medium();
    std::unique_ptr<SimulationAIEngine> engine;

    // Call this after editing the personality and before Reserve or Consolidation: both go through
    // the engine pointer, which is null until then.
    void Build() {
        engine = std::make_unique<SimulationAIEngine>(0, *rules, personality);
        engine->Prepare(*rules);
    }
    // Scores a change in available shrines alone. The same state serves as the position before and
    // after, and the path is empty, so nothing else separates start from end.
    float Reserve(int from, int to) {
        SimResult start;
        SimResult end;
        start.nAvailableShrines = from;
        end.nAvailableShrines = to;
        const PathSummary path;
        const auto& state = rules->GetReadonlySnapshot();
        return engine->RemainingReserveScore(ScoreParams{path, start, end, state, state});
    }
    // One result is passed as both start and end, so the score can rest on the consolidation size
    // but not on a difference between the two.
    float Consolidation(int consolidated) {
        SimResult result;
        result.nConsolidated = consolidated;
        const PathSummary path;
        const auto& state = rules->GetReadonlySnapshot();
        return engine->ConsolidationScore(ScoreParams{path, result, result, state, state}, state.Player(0));
    }
};

}  // namespace

TEST(Scoring, ShrineReserveRewardsClosingTheShortfall) {
    Fixture f;
    // With equal minimum and maximum, the target stays 2 however far the match has progressed.
    f.personality.targetShrineReserveDynamic = {2, 2, {}};
    f.Build();
    struct Case {
        int from, to;
        float expected;
    };
    // The score is the shortfall before minus the shortfall after, measured against 2. From 1 to 2
    // the shortfall falls from 1 to 0, giving 1. From 3 to 1 it rises from 0 to 1, giving -1
    // although two shrines are gone, because a surplus does not count. For the same reason 2 to 3
    // gives 0.
    for (const auto& c :
         {Case{1, 2, 1.0F}, Case{3, 1, -1.0F}, Case{0, 1, 1.0F}, Case{2, 3, 0.0F}, Case{1, 0, -1.0F}}) {
        EXPECT_FLOAT_EQ(f.Reserve(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(Scoring, ConsolidationSizeAgainstTargetAndMinimum) {
    Fixture f;
    f.personality.consolidationTargetDynamic = {5, 5, {}};
    f.personality.consolidationMinimum = 4;
    f.personality.wrongConsolidationMalus = -1.0F;
    f.personality.consolidationAboveTargetBonus = 0.2F;
    f.Build();
    struct Case {
        int size;
        float expected;
    };
    // The target itself earns 1, and the tile beyond it adds the bonus: 1 + 0.2 = 1.2 for six.
    // Four reaches the minimum but misses the target of five, and still gets the malus. Zero means
    // nothing was consolidated, which is neither rewarded nor punished.
    for (const auto& c : {Case{6, 1.2F}, Case{5, 1.0F}, Case{4, -1.0F}, Case{2, -1.0F}, Case{0, 0.0F}}) {
        EXPECT_FLOAT_EQ(f.Consolidation(c.size), c.expected) << c.size;
    }
}

TEST(Scoring, MatchProgressInterpolatesTheTarget) {
    Fixture f;
    f.Build();
    const auto& state = f.rules->GetReadonlySnapshot();
    // A freshly dealt match stands at the very start of its progress, so the lower end of the
    // range comes back.
    EXPECT_EQ(f.engine->GetWeightedByGameEndRatio(state, {2, 4, {}}), 2);
    // The curve reshapes the progress: a flat curve at 1 means "as at the end".
    EXPECT_EQ(f.engine->GetWeightedByGameEndRatio(state, {2, 4, {1.0F, 1.0F}}), 4);
    EXPECT_FALSE(SimulationAIEngine::IsAtEndPhase(state));
}

TEST(Scoring, BestSampleKeepsEquallyGoodOnesOnly) {
    Fixture f;
    f.personality.evaluateSubOptimalStrategies = false;
    f.Build();
    struct Case {
        std::vector<float> values;
        std::set<int> acceptable;
    };
    // A lower value within the tolerance joins the best one found so far, while a higher one
    // replaces it, so order matters: 0.5004 then 0.5 leaves both, but 0.5 then 0.5004 leaves the
    // second alone. The last case shows that a very low score is still chosen, which keeps -1 for
    // the empty list.
    const std::vector<Case> cases = {
        {{0.5004F, 0.5F}, {0, 1}},
        {{0.5F, 0.5004F}, {1}},
        {{0.5F, 0.5008F, 0.5016F}, {2}},
        {{-1000.0F}, {0}},
    };
    for (const auto& c : cases) {
        // The choice among ties is drawn at random, so one call could pass by luck. Each draw must
        // fall in the set, but both members need not turn up.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_TRUE(c.acceptable.contains(f.engine->FindBestSample(c.values)));
        }
    }
    EXPECT_EQ(f.engine->FindBestSample({}), -1);

    Fixture ranged;
    ranged.personality.evaluateSubOptimalStrategies = true;
    // Measured from the best value, 1.0, the second lies 0.05 below and is inside the range; the
    // third lies 0.1 below and is outside.
    ranged.personality.suboptimalStrategyRange = 0.074F;
    ranged.Build();
    std::set<int> seen;
    for (int draw = 0; draw < 64; ++draw) {
        seen.insert(ranged.engine->FindBestSample({1.0F, 0.95F, 0.9F}));
    }
    // Equality asks for more than the loop above: both acceptable candidates must have been drawn
    // at least once in the 64 tries.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(Scoring, PersonalityLookupsRefuseCombinedFlags) {
    AIPersonality personality;
    // Comparing addresses, not values, proves that both lookups return the same shared entry for
    // None.
    EXPECT_EQ(&personality.DragonWeight(Tav::Rules::DragonType::None),
              &personality.SpiritWeight(Tav::Rules::SpiritType::None));
    EXPECT_THROW((void)personality.DragonWeight(static_cast<Tav::Rules::DragonType>(3)), std::out_of_range);
    // Here the value is a single bit, yet it is refused too: being a power of two is not enough to
    // be a known flag.
    EXPECT_THROW((void)personality.SpiritWeight(static_cast<Tav::Rules::SpiritType>(1024)),
                 std::out_of_range);
    personality.lowColors.Merchant = 1.0F;
    personality.highColors.Merchant = 3.0F;
    // Halfway between 1 and 3 gives 1 + 0.5 * 2 = 2. A progress of 2.7 would extrapolate to 6.4,
    // so the expected 3 shows that it is capped at the upper end.
    EXPECT_FLOAT_EQ(personality.GetColorPreference(Tav::Rules::TileType::Merchant, 0.5F), 2.0F);
    EXPECT_FLOAT_EQ(personality.GetColorPreference(Tav::Rules::TileType::Merchant, 2.7F), 3.0F);
    EXPECT_THROW((void)personality.GetColorPreference(Tav::Rules::TileType::Shrine, 0.0F), std::out_of_range);
}

TEST(Scoring, ObjectiveCuesForSingleTiles) {
    auto rules = Deal(Config());
    Put(*rules, 0, 4, 2, TileId::Army1);
    Put(*rules, 0, 1, 3, TileId::Army1);
    Put(*rules, 0, 4, 3, TileId::Army1);
    const auto& player = rules->GetReadonlySnapshot().Player(0);
    const Tav::Rules::Cell tile{TileId::Merchant1, {1, 2, 0}, true, {}};
    // The tile at (1, 2) is mirrored by column 5 - 1 = 4 in the same row. Merchant1 facing Army1
    // breaks nothing, since the face values agree and the kind is ignored. Army2, laid there next,
    // makes the one break.
    EXPECT_EQ(HarmonyMirrorBreaks(player, tile), 0);
    Put(*rules, 0, 4, 2, TileId::Army2);
    EXPECT_EQ(HarmonyMirrorBreaks(rules->GetReadonlySnapshot().Player(0), tile), 1);

    const auto righteousness = MakeDragonStrategy(Tav::Rules::DragonType::Righteousness);
    EXPECT_FLOAT_EQ(righteousness->ScorePlacedTile({TileId::Army1, {2, 5, 0}, true, {}}), 1.0F);
    EXPECT_FLOAT_EQ(righteousness->ScorePlacedTile({TileId::Army1, {3, 3, 0}, true, {}}), 0.0F);
    EXPECT_TRUE(righteousness->DisableMiddleCellScore());
    const auto fortitude = MakeDragonStrategy(Tav::Rules::DragonType::Fortitude);
    EXPECT_FLOAT_EQ(fortitude->ScorePlacedTile({TileId::Army1, {2, 2, 0}, true, {}}), 0.2F);
    EXPECT_FLOAT_EQ(fortitude->ScorePlacedTile({TileId::Army1, {0, 2, 0}, true, {}}), 0.6F);
    const auto devotion = MakeDragonStrategy(Tav::Rules::DragonType::Devotion);
    const Tav::Rules::Cell dragon{TileId::Dragon1, {2, 3, 0}, true, {}};
    // A tile of another kind beside the Dragon scores, while a second Dragon beside it does not.
    EXPECT_FLOAT_EQ(devotion->ScoreNeighTile({TileId::Farmer1, {2, 2, 0}, true, {}}, dragon), 1.0F);
    EXPECT_FLOAT_EQ(devotion->ScoreNeighTile({TileId::Dragon2, {2, 2, 0}, true, {}}, dragon), 0.0F);
    const auto beauty = MakeSpiritStrategy(Tav::Rules::SpiritType::Beauty);
    // Equal face values of different kinds score, and a shared kind with different values does
    // not. The cells keep default indexes, so this cue cannot rest on their position.
    EXPECT_FLOAT_EQ(
        beauty->ScoreNeighTile({TileId::Merchant3, {}, true, {}}, {TileId::Farmer3, {}, true, {}}), 1.0F);
    EXPECT_FLOAT_EQ(
        beauty->ScoreNeighTile({TileId::Merchant3, {}, true, {}}, {TileId::Merchant4, {}, true, {}}), 0.0F);
    // An unknown value gets the strategy that scores nothing.
    EXPECT_FLOAT_EQ(MakeDragonStrategy(static_cast<Tav::Rules::DragonType>(3))->ScorePlacedTile(tile), 0.0F);
}
