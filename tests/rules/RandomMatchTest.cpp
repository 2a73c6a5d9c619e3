// Seeded random matches over every spirit, dragon, seat count and layout: each must
// finish, keep its invariants at every state, and replay from its causes to the same
// state.
#include <gtest/gtest.h>

#include <random>

#include "RulesFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

constexpr int MaxCausesPerMatch = 4000;

int TilesInPlay(const TavMatchState& state) {
    int tiles = state.CentralBoard().TileCount() + static_cast<int>(state.PickedList().size());
    for (const auto& player : state.Players()) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < std::max(0, player.GetCellListSize({x, y, 0})); ++z) {
                    tiles += player.GetCellValue({x, y, z}) == TileId::Shrine ? 0 : 1;
                }
            }
        }
    }
    return tiles;
}

int ShrinesInPlay(const TavMatchState& state) {
    int shrines = state.RemainingShrines();
    for (const auto& player : state.Players()) {
        shrines += player.ShrinesQuantity() + static_cast<int>(player.ShrineList().size());
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z + 1 < std::max(0, player.GetCellListSize({x, y, 0})); ++z) {
                    shrines += player.GetCellValue({x, y, z}) == TileId::Shrine ? 1 : 0;
                }
            }
        }
    }
    return shrines;
}

struct MatchRecord {
    TavRulesConfig config;
    std::vector<GeneralCause> causes;
    std::shared_ptr<const TavMatchState> final;
};

// Plays random legal causes; checks invariants after each. Discards and spirit
// payments take tiles and shrines out of play, so those are counted as they go.
MatchRecord PlayRandomMatch(const TavRulesConfig& config, std::mt19937& random) {
    auto rules = Deal(config);
    MatchRecord record{config, {}, nullptr};
    int tilesGone = 0;
    int shrinesGone = 0;
    const int tilesAtStart = TilesInPlay(rules->GetReadonlySnapshot());
    const int shrinesAtStart = ShrinesInPlay(rules->GetReadonlySnapshot());
    for (int step = 0; step < MaxCausesPerMatch && !rules->GetReadonlySnapshot().IsOver(); ++step) {
        auto legal = LegalCauses(*rules);
        if (legal.empty()) {
            ADD_FAILURE() << "stuck: no legal cause among " << rules->GetReadonlySnapshot().GetPossibleCausesAsString();
            break;
        }
        auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
        const int tilesBefore = TilesInPlay(rules->GetReadonlySnapshot());
        const int shrinesBefore = ShrinesInPlay(rules->GetReadonlySnapshot());
        auto consequences = Send(*rules, cause);
        EXPECT_FALSE(ContainsInvalid(consequences)) << cause.ToString();
        record.causes.push_back(cause);
        const auto& state = rules->GetReadonlySnapshot();
        const int tilesLost = tilesBefore - TilesInPlay(state);
        const int shrinesLost = shrinesBefore - ShrinesInPlay(state);
        EXPECT_GE(tilesLost, 0) << "tiles appeared after " << cause.ToString();
        EXPECT_GE(shrinesLost, 0) << "shrines appeared after " << cause.ToString();
        tilesGone += tilesLost;
        shrinesGone += shrinesLost;
        EXPECT_EQ(TilesInPlay(state) + tilesGone, tilesAtStart);
        EXPECT_EQ(ShrinesInPlay(state) + shrinesGone, shrinesAtStart);
        EXPECT_LE(state.PickedList().size(), 2u);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_TRUE(rules->GetReadonlySnapshot().IsOver()) << "match did not finish";
    record.final = rules->CreateSnapshot();
    return record;
}

}  // namespace

TEST(RandomMatches, FinishKeepInvariantsAndReplay) {
    std::mt19937 random(20261229);
    const int spirits[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    int played = 0;
    for (int spirit : spirits) {
        for (int players = 2; players <= 4; ++players) {
            const int layout = (played * 7) % 15;
            const int dragon = played % 11 == 0 ? 0 : 1 << (played % 10);
            auto config = Config(players, layout, spirit, dragon, 1000 + played, played % 2 == 0 ? -1 : 0);
            auto record = PlayRandomMatch(config, random);
            ++played;
            if (HasFailure()) {
                FAIL() << "spirit " << spirit << " players " << players << " layout " << layout << " seed "
                       << config.randomSeed;
            }
            // Replaying the stored causes rebuilds the same match.
            auto replay = Deal(config);
            for (auto cause : record.causes) {
                ASSERT_FALSE(ContainsInvalid(Send(*replay, cause)));
            }
            EXPECT_TRUE(replay->GetReadonlySnapshot().SamePosition(*record.final));
        }
    }
}
