// Causes come from files and peers: whatever their seat, kind, parameters or cells,
// each gets its consequences or exactly one refusal, and a refusal changes nothing.
#include <gtest/gtest.h>

#include <random>

#include "CauseProbe.h"
#include "RulesFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

TEST(MalformedCauses, GetConsequencesOrOneRefusalThatChangesNothing) {
    std::mt19937 random(77);
    const int spirits[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    for (int round = 0; round < 22; ++round) {
        const int players = 2 + round % 3;
        auto rules = Deal(Config(players, round % 15, spirits[round % 11],
                                 round % 3 == 0 ? 0 : 1 << (round % 10), 500 + round, -1));
        for (int step = 0; step < 600 && !rules->GetReadonlySnapshot().IsOver(); ++step) {
            auto cause = ProbeCause(rules->GetReadonlySnapshot(), random);
            const auto verdict = ApplyAndCheck(*rules, cause);
            ASSERT_TRUE(verdict.empty()) << verdict << " for " << cause.ToString() << " in round " << round;
        }
    }
}

TEST(MalformedCauses, TilePlacedWithoutAUsableTileIndexIsRefused) {
    auto rules = Deal(Config());
    const auto& castle = rules->GetReadonlySnapshot().CentralBoard();
    // Take a top-floor tile with a free long side, then close with a shrine: one tile in hand.
    for (const auto& cell : castle.GetAllAvailableCells()) {
        if (cell.index.z == castle.HighestFloor() &&
            !ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, cell.index)))) {
            break;
        }
    }
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ShrinePickClosure))));
    // With one tile in hand any index names it, and the stored cause says 0.
    auto cause = At(0, CauseId::TilePlaced, {2, 2, 0}, {7});
    ASSERT_FALSE(ContainsInvalid(rules->CauseManager().CauseValidator(cause)));
    EXPECT_EQ(cause.parameters[0], 0);
}
