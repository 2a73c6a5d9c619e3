// The move generator against hand-laid boards and against the rules themselves.
#include <algorithm>
#include <set>

#include "AITestSupport.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;
using Tav::Rules::CellIndex;
using Tav::Rules::TileId;
using Tav::Rules::Testing::Put;

namespace {

// The generator's ForEach functions report through a callback, so each is wrapped in a lambda that
// passes on the one given here. The places are kept in the order they were visited, which lets the
// tests compare whole vectors, order included.
std::vector<CellIndex> Collect(auto enumerate) {
    std::vector<CellIndex> places;
    enumerate([&](CellIndex place) { places.push_back(place); });
    return places;
}

}  // namespace

TEST(MoveGenerator, EmptyBoardOffersEveryBasePlaceInOrderAndNothingElse) {
    auto rules = Deal(Config());
    const auto& state = rules->GetReadonlySnapshot();
    const auto placements = AIHelper::GetPossibleTilePlacements(state, 0);
    // This has to be an ASSERT: front(), operator[] and back() below would be undefined on a
    // shorter vector. The three sampled places pin the order, x outermost and then y. With (1, 1,
    // 0) already at index 2, column 0 contributes just two places.
    ASSERT_EQ(placements.size(), 24U);
    EXPECT_EQ(placements.front(), (CellIndex{0, 2, 0}));
    EXPECT_EQ(placements[2], (CellIndex{1, 1, 0}));
    EXPECT_EQ(placements.back(), (CellIndex{5, 3, 0}));
    EXPECT_TRUE(Collect([&](auto f) { AIHelper::ForEachPickableCellIndex(state, 0, f); }).empty());
    EXPECT_TRUE(Collect([&](auto f) { AIHelper::ForEachShrineCellIndex(state, 0, f); }).empty());
    EXPECT_TRUE(AIHelper::GetPossibleSpiritDiscardIndices(state, 0).empty());
}

TEST(MoveGenerator, StackTopsDecideWhatEachStackOffers) {
    auto rules = Deal(Config());
    Put(*rules, 0, 2, 2, TileId::Merchant1, true);
    // Put lays each tile on top of what already stands there, so these three fill levels 0 to 2
    // and the next free place is {3, 3, 3}, as expected below.
    for (int level = 0; level < 3; ++level) {
        Put(*rules, 0, 3, 3, TileId::Army2, false);
    }
    Put(*rules, 0, 1, 2, TileId::Farmer3, false);
    Put(*rules, 0, 1, 2, TileId::Shrine, true);
    // Six face-down tiles fill a stack: the rules take no seventh.
    for (int level = 0; level <= Tav::TavConstants::MaxTileLevel; ++level) {
        // The loop bound is inclusive because MaxTileLevel is the highest level, not the number of
        // tiles. One tile fewer would leave a place open at (2, 3), and the count of zero below
        // would fail.
        Put(*rules, 0, 2, 3, TileId::Army1, false);
    }
    const auto& state = rules->GetReadonlySnapshot();
    const auto placements = AIHelper::GetPossibleTilePlacements(state, 0);
    // The Merchant at level 0 lies face up, which closes its stack: the place right above it must
    // not be offered.
    EXPECT_EQ(std::count(placements.begin(), placements.end(), CellIndex{2, 2, 1}), 0);
    EXPECT_EQ(std::count(placements.begin(), placements.end(), CellIndex{3, 3, 3}), 1);
    // Comparing x and y alone catches a place offered at any height of the full stack, not just
    // the one above its top.
    EXPECT_EQ(
        std::count_if(placements.begin(), placements.end(), [](CellIndex p) { return p.x == 2 && p.y == 3; }),
        0);
    // The shrine on top closes this stack, although the tile beneath it is face down.
    EXPECT_EQ(
        std::count_if(placements.begin(), placements.end(), [](CellIndex p) { return p.x == 1 && p.y == 2; }),
        0);
    const auto faceUp = Collect([&](auto f) { AIHelper::ForEachFaceUpCell(state, 0, f); });
    // The shrine was also laid with the face-up flag, yet it is not reported here: face-up cells
    // are tiles, and shrines have their own enumeration below.
    EXPECT_EQ(faceUp, (std::vector<CellIndex>{{2, 2, 0}}));
    const auto shrines = Collect([&](auto f) { AIHelper::ForEachShrineCellIndex(state, 0, f); });
    EXPECT_EQ(shrines, (std::vector<CellIndex>{{1, 2, 1}}));
    // A shrine is never picked, yet may be named as a discard.
    const auto pickable = Collect([&](auto f) { AIHelper::ForEachPickableCellIndex(state, 0, f); });
    EXPECT_EQ(std::count(pickable.begin(), pickable.end(), CellIndex{1, 2, 1}), 0);
    const auto discards = AIHelper::GetPossibleSpiritDiscardIndices(state, 0);
    EXPECT_EQ(std::count(discards.begin(), discards.end(), CellIndex{1, 2, 1}), 1);
    // Face-down tops not turned this turn take no shrine.
    EXPECT_TRUE(AIHelper::GetPossibleShrinePlacements(state, 0).empty());
    // The entry names the consolidated tile itself, at level 2, while the shrine goes on the place
    // above it, at level 3. The other open face-down stacks stay without an offer because they are
    // not listed as consolidated.
    rules->State().MutablePlayer(0).justConsolidated.push_back(CellIndex{3, 3, 2});
    EXPECT_EQ(AIHelper::GetPossibleShrinePlacements(rules->GetReadonlySnapshot(), 0),
              (std::vector<CellIndex>{{3, 3, 3}}));
}

TEST(MoveGenerator, ColourIndexesHeightsAndNeighbours) {
    // The index follows the kind and ignores the face value. Empty and Shrine come after the
    // colours, at 6 and 7, whereas ColorTypeIndex answers -1 for Shrine, so its result must be
    // checked before it is used as a subscript.
    EXPECT_EQ(GetTileTypeIndex(TileId::Merchant4), 0);
    EXPECT_EQ(GetTileTypeIndex(TileId::Wind2), 4);
    EXPECT_EQ(GetTileTypeIndex(TileId::Dragon3), 5);
    EXPECT_EQ(GetTileTypeIndex(TileId::Empty), 6);
    EXPECT_EQ(GetTileTypeIndex(TileId::Shrine), 7);
    EXPECT_EQ(ColorTypeIndex(Tav::Rules::TileType::Season), 3);
    EXPECT_EQ(ColorTypeIndex(Tav::Rules::TileType::Shrine), -1);

    const Tav::Rules::Cell ground{TileId::Army1, {2, 2, 0}, true, {}};
    const Tav::Rules::Cell high{TileId::Army1, {2, 2, 2}, true, {}};
    // The same tile two levels higher scores twice as much, 3.6 against 1.8. A shrine or an absent
    // cell scores zero instead of raising an error, so callers may pass an optional without
    // testing it first.
    EXPECT_FLOAT_EQ(AverageHeightScore(ground), 1.8F);
    EXPECT_FLOAT_EQ(AverageHeightScore(high), 3.6F);
    EXPECT_FLOAT_EQ(AverageHeightScore(Tav::Rules::Cell::ShrineCell({2, 2, 1})), 0.0F);
    EXPECT_FLOAT_EQ(AverageHeightScore(std::nullopt), 0.0F);

    std::vector<CellIndex> inside;
    std::vector<CellIndex> all;
    // The start is at level 1 but the spaces come back at level 0, so the result names columns of
    // the board rather than heights. The order is y + 1, y - 1, x + 1, x - 1. The flag lets
    // through spaces off the board: (0, 1), since column 0 begins at y = 2, and (-1, 2).
    ForEachNeighbouringSpace({0, 2, 1}, false, [&](CellIndex space) { inside.push_back(space); });
    ForEachNeighbouringSpace({0, 2, 1}, true, [&](CellIndex space) { all.push_back(space); });
    EXPECT_EQ(inside, (std::vector<CellIndex>{{0, 3, 0}, {1, 2, 0}}));
    EXPECT_EQ(all, (std::vector<CellIndex>{{0, 3, 0}, {0, 1, 0}, {1, 2, 0}, {-1, 2, 0}}));
}

// Over seeded matches with every spirit: the generator offers exactly the first picks
// the rules accept, every pair and placement they accept, and never leaves a seat
// without a cause it could send.
TEST(MoveGenerator, AgreesWithTheRulesThroughWholeMatches) {
    for (int spirit : AllSpirits) {
        // Both the deal and the random draws are seeded from the spirit's value, so a failure
        // reported with its spirit and step can be reproduced.
        auto rules = Deal(Config(2, 12, spirit, 0, 17 + spirit));
        std::mt19937 draws(static_cast<unsigned>(spirit + 5));
        SimulationAIEngine engine(0, *rules, Medium());
        const AIHelper helper(*rules);
        for (int step = 0; step < 400 && !rules->GetReadonlySnapshot().IsOver(); ++step) {
            const auto& state = rules->GetReadonlySnapshot();
            // This list of accepted causes is the reference for all comparisons in the step. It is
            // taken before anything is played, so the generator and the rules are asked about the
            // same position.
            const auto legal = Tav::Rules::Testing::LegalCauses(*rules);
            std::set<std::tuple<int, int, int>> firsts, pairs, placed;
            for (const auto& cause : legal) {
                // A cause may carry no index, in which case a default one stands in. The
                // conditional yields a temporary, whose life the const reference extends to the
                // end of the loop body.
                const auto& at = cause.cellIndexes.empty() ? CellIndex{} : cause.cellIndexes.front();
                auto& bucket = cause.causeId == Tav::Rules::CauseId::FirstTilePick     ? firsts
                               : cause.causeId == Tav::Rules::CauseId::PairPickClosure ? pairs
                                                                                       : placed;
                // The conditional above sends all remaining causes to placed, so without this test
                // a pass, for instance, would count as a placement.
                if (cause.causeId == Tav::Rules::CauseId::FirstTilePick ||
                    cause.causeId == Tav::Rules::CauseId::PairPickClosure ||
                    cause.causeId == Tav::Rules::CauseId::TilePlaced) {
                    bucket.insert({at.x, at.y, at.z});
                }
            }
            if (state.IsPossible(Tav::Rules::CauseId::FirstTilePick)) {
                std::set<std::tuple<int, int, int>> offered;
                for (const auto& cell : helper.GetPossibleFirstPicks(state)) {
                    offered.insert({cell.index.x, cell.index.y, cell.index.z});
                }
                // Comparing the sets checks both directions: a pick the rules refuse fails as
                // surely as one the generator missed.
                EXPECT_EQ(offered, firsts) << "spirit " << spirit << " step " << step;
            }
            if (state.IsPossible(Tav::Rules::CauseId::PairPickClosure)) {
                // This check runs one way. Erasing what is offered leaves the pairs the generator
                // missed, while an extra offer erases nothing and goes unreported.
                for (const auto& cell : helper.GetPossiblePairPicks(state)) {
                    pairs.erase({cell.index.x, cell.index.y, cell.index.z});
                }
                EXPECT_TRUE(pairs.empty()) << "spirit " << spirit << " step " << step;
            }
            if (state.IsPossible(Tav::Rules::CauseId::TilePlaced)) {
                for (const auto& place : AIHelper::GetPossibleTilePlacements(state, state.ActivePlayer())) {
                    // Erasing returns 1 only for a legal place not yet taken out, so an illegal
                    // place and one offered twice both fail here. Whatever remains afterwards was
                    // never offered.
                    EXPECT_TRUE(placed.erase({place.x, place.y, place.z}) == 1)
                        << "spirit " << spirit << " step " << step << ": " << place.ToString()
                        << " is refused";
                }
                EXPECT_TRUE(placed.empty()) << "spirit " << spirit << " step " << step;
            }
            // The position changes with each cause played, so the engine is prepared again before
            // its moves are read.
            engine.Prepare(*rules);
            if (!legal.empty()) {
                EXPECT_FALSE(engine.LegalMoves().empty())
                    << "spirit " << spirit << " step " << step << ": " << state.GetPossibleCausesAsString();
            }
            // When no cause could be played, the position would stay the same for the remaining
            // steps, so this spirit's match ends here.
            if (!PlayRandomCause(*rules, draws)) {
                break;
            }
        }
    }
}
