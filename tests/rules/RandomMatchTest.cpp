// Seeded random matches over every spirit, dragon, seat count and layout: each must
// finish, keep its invariants at every state, and replay from its causes to the same
// state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "RulesFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

constexpr int MaxCausesPerMatch = 4000;

int TilesInPlay(const TavMatchState& state) {
    int tiles = state.CentralBoard().TileCount();
    for (const auto& picked : state.PickedList()) {
        tiles += picked.IsShrine() ? 0 : 1;  // the Spirit of Strength may hold a shrine it lifted
    }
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
    for (const auto& picked : state.PickedList()) {
        shrines += picked.IsShrine() ? 1 : 0;
    }
    // The Spirit of Wind holds the shrine it lifted until it sets it down again.
    if (const auto* wind = std::get_if<SpiritOfWind>(&state.ActiveSpirit());
        wind != nullptr && wind->removedShrine) {
        ++shrines;
    }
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
            ADD_FAILURE() << "stuck: no legal cause among "
                          << rules->GetReadonlySnapshot().GetPossibleCausesAsString();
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

// A slice runs with the tests; a long run sets TAV_RANDOM_MATCHES (and, to split it
// across processes, TAV_RANDOM_MATCH_OFFSET).
int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

TavRulesConfig ConfigOfMatch(int match) {
    static const int spirits[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
    const int spirit = spirits[match % 11];
    const int players = 2 + (match / 11) % 3;
    const int layout = (match * 7 + match / 33) % 15;
    const int dragon = (match / 3) % 11 == 0 ? 0 : 1 << ((match / 3) % 11 - 1);
    const int startingPlayer = match % 2 == 0 ? -1 : match % players;
    return Config(players, layout, spirit, dragon, 1000 + match, startingPlayer);
}

TEST(RandomMatches, FinishKeepInvariantsAndReplay) {
    const int count = EnvironmentNumber("TAV_RANDOM_MATCHES", 33);
    const int offset = EnvironmentNumber("TAV_RANDOM_MATCH_OFFSET", 0);
    for (int match = offset; match < offset + count; ++match) {
        const auto config = ConfigOfMatch(match);
        std::mt19937 random(static_cast<unsigned>(match));
        auto record = PlayRandomMatch(config, random);
        if (HasFailure()) {
            FAIL() << "match " << match << ": spirit " << config.availableSpirit << ", " << config.playerCount
                   << " players, layout " << config.boardLayoutId << ", dragon " << config.availableDragons
                   << ", seed " << config.randomSeed;
        }
        // Replaying the stored causes rebuilds the same match.
        auto replay = Deal(config);
        for (auto cause : record.causes) {
            ASSERT_FALSE(ContainsInvalid(Send(*replay, cause))) << "match " << match;
        }
        EXPECT_TRUE(replay->GetReadonlySnapshot().SamePosition(*record.final)) << "match " << match;
    }
}
