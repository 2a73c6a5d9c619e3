// Whole turns planned from wherever a turn stands: the plan is the seat's own, the
// rules accept every cause, and it ends with the turn pass and nothing after it.
#include <cmath>
#include <thread>

#include "AITestSupport.h"
#include "ai/AIManager.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;
using Tav::Rules::CauseId;

namespace {

// Applies a plan to the live match, checking it as the match controller would rely on.
void ExpectLegalWholeTurn(Tav::Rules::TavRules& rules, const std::vector<Tav::Rules::GeneralCause>& plan,
                          const std::string& where) {
    const int seat = rules.GetReadonlySnapshot().ActivePlayer();
    ASSERT_FALSE(plan.empty()) << where;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        auto cause = plan[i];
        EXPECT_EQ(cause.playerId, seat) << where;
        const auto consequences = rules.CauseManager().CauseValidator(cause);
        ASSERT_FALSE(Tav::Rules::ContainsInvalid(consequences)) << where << ": " << cause.ToString();
        const bool passed = cause.causeId == CauseId::TurnPassed;
        EXPECT_EQ(passed, i + 1 == plan.size()) << where << ": the pass must close the plan";
    }
    EXPECT_EQ(plan.back().causeId, CauseId::TurnPassed) << where;
}

// Plays seeded matches in which each turn is started with a few drawn causes and then
// handed to the planner, so that plans start at every point of a turn.
void PlayHandedOverTurns(int players, int spirit, int dragon, unsigned seed,
                         const AIPersonality& personality) {
    auto rules = Deal(Config(players, 12 + players - 2, spirit, dragon, static_cast<int>(seed)));
    std::mt19937 draws(seed);
    for (int turn = 0; turn < 200 && !rules->GetReadonlySnapshot().IsOver(); ++turn) {
        const int seat = rules->GetReadonlySnapshot().ActivePlayer();
        const int head = std::uniform_int_distribution<int>(0, 3)(draws);
        for (int i = 0; i < head; ++i) {
            const auto& state = rules->GetReadonlySnapshot();
            if (state.IsOver() || state.ActivePlayer() != seat || state.IsPossible(CauseId::TurnPassed)) {
                break;
            }
            PlayRandomCause(*rules, draws);
        }
        const auto& state = rules->GetReadonlySnapshot();
        if (state.IsOver() || state.ActivePlayer() != seat) {
            continue;
        }
        const std::string where = "spirit " + std::to_string(spirit) + " turn " + std::to_string(turn) +
                                  " at " + state.GetPossibleCausesAsString();
        bool searched = false;
        const auto plan = PlanTurn(*rules, personality, &searched);
        EXPECT_TRUE(searched) << where;
        ExpectLegalWholeTurn(*rules, plan, where);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    EXPECT_TRUE(rules->GetReadonlySnapshot().IsOver());
}

}  // namespace

TEST(TurnPlan, EndsTheTurnFromAnyPointWithEverySpirit) {
    for (int spirit : AllSpirits) {
        PlayHandedOverTurns(2, spirit, 0, 101U + static_cast<unsigned>(spirit), Medium());
    }
}

TEST(TurnPlan, HardPlansLegallyWithThreeAndFourSeats) {
    PlayHandedOverTurns(3, 16, 64, 7U, Hard());
    PlayHandedOverTurns(4, 2, 32, 8U, Hard());
}

TEST(TurnPlan, LookingPastThePickPlansLegally) {
    AIPersonality looking = Hard();
    looking.pickLookaheadCount = 3;
    looking.pickLookaheadWeight = 0.5F;
    PlayHandedOverTurns(2, 32, 0, 9U, looking);
}

// A personality whose stages can close nothing still ends its turn with legal causes.
TEST(TurnPlan, AFruitlessSearchStillEndsTheTurn) {
    AIPersonality blind = Medium();
    blind.recursiveSimulationMaxDepth = 0;
    for (int spirit : {0, 2, 16}) {
        auto rules = Deal(Config(2, 12, spirit, 0, 3));
        for (int turn = 0; turn < 6; ++turn) {
            bool searched = true;
            const auto plan = PlanTurn(*rules, blind, &searched);
            EXPECT_FALSE(searched);
            ExpectLegalWholeTurn(*rules, plan, "blind turn " + std::to_string(turn));
        }
    }
}

TEST(TurnPlan, TheSameStateGivesTheSamePlan) {
    auto rules = Deal(Config(3, 13, 512, 4, 11));
    for (int turn = 0; turn < 5; ++turn) {
        const auto first = PlanTurn(*rules, Hard());
        EXPECT_EQ(first, PlanTurn(*rules, Hard()));
        ExpectLegalWholeTurn(*rules, first, "turn " + std::to_string(turn));
    }
}

TEST(TurnPlan, ACancelledSearchReturnsNothing) {
    auto rules = Deal(Config());
    AIManager manager;
    const std::vector<Tav::Rules::PlayerType> seats = {Tav::Rules::PlayerType::AI_HARD,
                                                       Tav::Rules::PlayerType::Human};
    manager.Init(*rules, seats, AIConfig::Default());
    auto job = manager.BeginTurn(0);
    job->Cancel();
    job->Run();
    EXPECT_TRUE(job->IsDone());
    EXPECT_TRUE(job->TakeResult().empty());
    // The engine plans again afterwards.
    EXPECT_FALSE(manager.ChooseCauses(0).empty());
}

// With a spirit used at the end of the turn, the plan that passes instead of using it is
// a candidate too: the turn chosen is the better of the two whole turns, each the same as
// when planned on its own.
TEST(TurnPlan, TheBetterTurnWithOrWithoutTheSpiritIsChosen) {
    AIPersonality weighing = Hard();
    weighing.evaluateOpponentBlocking = false;
    ASSERT_TRUE(weighing.evaluateUsingSpiritOrNot);
    int withoutChosen = 0;
    int withChosen = 0;
    for (int spirit : {1, 4, 16, 32, 64, 512}) {
        auto rules = Deal(Config(2, 12, spirit, 0, 40 + spirit));
        for (int turn = 0; turn < 14 && !rules->GetReadonlySnapshot().IsOver(); ++turn) {
            const auto& state = rules->GetReadonlySnapshot();
            const int seat = state.ActivePlayer();
            SimulationAIEngine engine(seat, *rules, weighing);
            engine.Prepare(*rules);
            const auto with = engine.ChooseBestSample(state, true, seat);
            engine.Prepare(*rules);
            const auto without = engine.ChooseBestSample(state, false, seat);
            engine.Prepare(*rules);
            const auto chosen = engine.ChooseCauses();
            ASSERT_TRUE(with && without) << "spirit " << spirit << " turn " << turn;
            auto causesOf = [seat](const Plan& plan) {
                std::vector<Tav::Rules::GeneralCause> causes;
                for (const auto& move : plan.moves) {
                    causes.push_back(move.ToCause(seat));
                }
                return causes;
            };
            const bool usesSpirit = with->Contains(CauseId::ActivateSpirit);
            const std::string where = "spirit " + std::to_string(spirit) + " turn " + std::to_string(turn);
            if (std::abs(with->value - without->value) < 0.001F) {
                EXPECT_TRUE(chosen == causesOf(*with) || chosen == causesOf(*without)) << where;
            } else if (with->value > without->value) {
                EXPECT_EQ(chosen, causesOf(*with)) << where;
                withChosen += usesSpirit ? 1 : 0;
            } else {
                EXPECT_EQ(chosen, causesOf(*without)) << where;
                withoutChosen += usesSpirit ? 1 : 0;
            }
            ExpectLegalWholeTurn(*rules, chosen, where);
        }
    }
    // Both kinds of turn happen: the spirit is used where it pays, and passed up where not.
    EXPECT_GT(withChosen, 0);
    EXPECT_GT(withoutChosen, 0);
}

// A dragon or spirit value that is not one of the ten flags brings no power into play: the
// computer plans every turn of the match by its search, as with none.
TEST(TurnPlan, ValuesThatAreNoFlagPlayAsNoPower) {
    for (const auto& [dragon, spirit] :
         std::vector<std::pair<int, int>>{{3, 0}, {0, 3}, {1024, -1}, {3, 3}}) {
        SCOPED_TRACE("dragon " + std::to_string(dragon) + ", spirit " + std::to_string(spirit));
        PlayHandedOverTurns(2, spirit, dragon, 21U, Hard());
    }
}
