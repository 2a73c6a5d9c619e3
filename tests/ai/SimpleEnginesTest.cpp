// The one-cause engines: the baselines of the series.
#include "AITestSupport.h"
#include "ai/SimpleEngines.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;
using Tav::Rules::CauseId;
using Tav::Rules::TileId;

TEST(SimpleEngines, OnlyThePassLeftGivesThePass) {
    auto rules = Deal(Config());
    auto& state = rules->State();
    // Replacing the whole list leaves the pass as the engines' one choice, whatever the fresh deal
    // allowed. It has to happen before Prepare, which reads the position.
    state.possibleCauses.clear();
    state.possibleCauses.push_back(CauseId::TurnPassed);
    DumbAIEngine dumb(0, *rules, 1);
    RandomAIEngine random(0, *rules, 1);
    // The casts give both list entries the same pointer type; without them the type of the braced
    // list could not be deduced.
    for (IAIEngine* engine : {static_cast<IAIEngine*>(&dumb), static_cast<IAIEngine*>(&random)}) {
        engine->Prepare(*rules);
        const auto causes = engine->ChooseCauses();
        ASSERT_EQ(causes.size(), 1U);
        EXPECT_EQ(causes[0].causeId, CauseId::TurnPassed);
        EXPECT_EQ(causes[0].playerId, 0);
    }
}

TEST(SimpleEngines, DumbPlacesBesideItsKind) {
    // The engine draws with its seed, so a single run might land beside the Merchant by chance.
    // Twelve seeds must all do so.
    for (int seed = 1; seed <= 12; ++seed) {
        auto rules = Deal(Config());
        Tav::Rules::Testing::Put(*rules, 0, 2, 2, TileId::Merchant5);
        auto& state = rules->State();
        // Sets up the middle of a turn: a Merchant is already in hand and placing it is the one
        // thing left to do.
        state.pickedCells.clear();
        state.pickedCells.push_back(Tav::Rules::Cell{TileId::Merchant1, {}, true, {}});
        state.possibleCauses.clear();
        state.possibleCauses.push_back(CauseId::TilePlaced);
        DumbAIEngine dumb(0, *rules, seed);
        dumb.Prepare(*rules);
        auto causes = dumb.ChooseCauses();
        ASSERT_EQ(causes.size(), 1U);
        const auto at = causes[0].cellIndexes.at(0);
        // The two distances add up to 1 just for the four places sharing a side with (2, 2): (2,
        // 3) gives 0 + 1, while the diagonal (3, 3) gives 2.
        EXPECT_EQ(std::abs(at.x - 2) + std::abs(at.y - 2), 1) << "seed " << seed;
        EXPECT_FALSE(Tav::Rules::ContainsInvalid(rules->CauseManager().CauseValidator(causes[0])));
    }
}

// The turn a seat plays when its planner gave none: from any point of a turn, with every
// spirit, drawn legal causes of the seat's own up to the pass, which the live match takes.
TEST(SimpleEngines, SimpleTurnEndsTheTurnFromAnyPoint) {
    for (int spirit : AllSpirits) {
        auto rules = Deal(Config(2, 12, spirit, 0, 60 + spirit));
        std::mt19937 draws(static_cast<unsigned>(spirit));
        for (int turn = 0; turn < 40 && !rules->GetReadonlySnapshot().IsOver(); ++turn) {
            const int seat = rules->GetReadonlySnapshot().ActivePlayer();
            // Plays zero to three random causes first, so that SimpleTurn is asked at varying
            // points of a turn. The inner check stops early once the seat has changed or the pass
            // is available.
            for (int i = std::uniform_int_distribution<int>(0, 3)(draws); i > 0; --i) {
                const auto& state = rules->GetReadonlySnapshot();
                if (state.ActivePlayer() != seat || state.IsPossible(CauseId::TurnPassed)) {
                    break;
                }
                PlayRandomCause(*rules, draws);
            }
            if (rules->GetReadonlySnapshot().IsOver() ||
                rules->GetReadonlySnapshot().ActivePlayer() != seat) {
                continue;
            }
            // SimpleTurn plays on this copy, so the live match still stands at the starting point
            // when the returned causes are sent to it below.
            auto copy = rules->CopyRulebook();
            const auto turnCauses = SimpleTurn(*copy, seat, turn);
            const std::string where = "spirit " + std::to_string(spirit) + " turn " + std::to_string(turn);
            ASSERT_FALSE(turnCauses.empty()) << where;
            for (auto cause : turnCauses) {
                EXPECT_EQ(cause.playerId, seat) << where;
                // The validator also carries out a cause it accepts, so each one is judged in the
                // position its predecessor left. A refusal must stop the test, as the rest of the
                // list would no longer fit.
                ASSERT_FALSE(Tav::Rules::ContainsInvalid(rules->CauseManager().CauseValidator(cause)))
                    << where;
            }
            const auto& after = rules->GetReadonlySnapshot();
            // A match that ends during the turn need not close with a pass. Otherwise the pass
            // must come last and hand the move to another seat.
            EXPECT_TRUE(after.IsOver() ||
                        (turnCauses.back().causeId == CauseId::TurnPassed && after.ActivePlayer() != seat))
                << where;
            // Replaying the list must lead to the same position SimpleTurn reached on its copy,
            // which shows that no cause it played is absent from the list.
            EXPECT_TRUE(after.SamePosition(copy->GetReadonlySnapshot())) << where;
        }
    }
}
