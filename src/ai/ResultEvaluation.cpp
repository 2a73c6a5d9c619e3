// How a match state becomes the picture a scorer reads, and the heuristics that
// several stage scorers share.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "SimulationAIEngine.h"

namespace Tav::AI {

// Measures the state from the evaluating seat's side in one pass: the picked tiles, the seat's own
// tops, all players' scores, then the castle. The order matters in one place: the loop over the
// players reuses the colour counts that the loop over the tops has filled.
SimResult SimulationAIEngine::EvaluateResult(const TavMatchState& state) const {
    SimResult result;
    const auto& seat = state.Player(evaluatingPlayerId);
    result.seat = evaluatingPlayerId;
    result.nAvailableShrines = seat.ShrinesQuantity();
    result.nConsolidated = static_cast<int>(seat.JustConsolidated().size());
    // The picked tiles belong to the match state and not to a player, so they are credited to the
    // evaluating seat whoever is on the move.
    for (const auto& cell : state.pickedCells) {
        if (IsColorType(cell)) {
            ++result.playerPickedColorCounts[GetTileTypeIndex(cell)];
        }
    }
    float heightSum = 0.0F;
    result.seatTops = BoardTops(seat);
    for (const auto& place : PlayerCellIndices()) {
        const auto& top = result.seatTops.At(place);
        heightSum += AverageHeightScore(top);
        // A face-down or colourless top has already counted towards the height but adds nothing to
        // the colours.
        if (top && IsColorType(*top) && top->isUpside) {
            ++result.nColorCells;
            ++result.playerBoardColorCounts[GetTileTypeIndex(*top)];
        }
    }
    // The divisor is the number of all places, empty ones included, so this is a mean over the
    // whole board and not over the built places.
    result.heightRatio = heightSum / static_cast<float>(PlayerCellIndices().size());

    result.playerScore = seat.PlayerScore();
    // Starting from the lowest int lets even a negative rival score become the best one.
    int bestOther = std::numeric_limits<int>::min();
    for (const auto& player : state.Players()) {
        const bool self = player.LocalId() == evaluatingPlayerId;
        if (!self) {
            bestOther = std::max(bestOther, player.PlayerScore());
        }
        auto& heuristic = result.heuristicEvaluations[static_cast<std::size_t>(player.LocalId())];
        heuristic.score = player.PlayerScore();
        heuristic.shrines = player.ShrinesQuantity();
        // The evaluating seat takes the counts made above, while the others go through the
        // per-seat cache.
        heuristic.visibleCells = self ? result.playerBoardColorCounts : FaceUpColours(player);
        if (!self) {
            for (int colour = 0; colour < ColorTypesNumber; ++colour) {
                // The rivals are added together: two opponents showing 2 and 3 tops of a colour
                // give 5.
                result.opponentBoardColorCounts[colour] += heuristic.visibleCells[colour];
            }
        }
    }
    // A tie counts as winning: 20 against a best rival of 20 gives true with a delta of 0.
    result.playerWinning = result.playerScore >= bestOther;
    result.playerWinningScoreDelta = result.playerScore - bestOther;
    result.dragonPoints = seat.PlayerScoreRef().DragonScoreRO();
    result.isAtEndPhase = IsAtEndPhase(state);

    // This refers into the castle cache, which the next call with a different castle overwrites,
    // so the counters are copied into the result.
    const auto& counts = CastleCounts(state.CentralBoard());
    result.centralBoardVisibleColorCounts = counts.visible;
    result.centralBoardPickableColorCounts = counts.pickable;
    result.centralBoardAlmostPickableColorCounts = counts.almostPickable;
    if (personality.verboseSimulation && log.On()) {
        LogResult(result);
    }
    return result;
}

void SimulationAIEngine::LogResult(const SimResult& result) const {
    auto block = [](const char* heading, const ColorCounter& counts) {
        // Names is read by colour index, so its order must match the indices GetTileTypeIndex
        // gives.
        static constexpr std::array<const char*, ColorTypesNumber> Names{"Merchant", "Soldier", "Farmer",
                                                                         "Season",   "Wind",    "Dragon"};
        std::string text = std::string("\n -- ") + heading;
        for (int colour = 0; colour < ColorTypesNumber; ++colour) {
            text += std::string("\n ") + Names[static_cast<std::size_t>(colour)] + ": " +
                    std::to_string(counts[colour]);
        }
        return text;
    };
    log.Line("AIResults: \n Shrine Pool: " + std::to_string(result.nAvailableShrines) +
             "\n Upside Cells: " + std::to_string(result.nColorCells) + "\n Consolidated This Turn: " +
             std::to_string(result.nConsolidated) + block("PICKED", result.playerPickedColorCounts) +
             block("PLACED", result.playerBoardColorCounts) +
             block("OPPONENT", result.opponentBoardColorCounts) +
             block("CENTRAL", result.centralBoardVisibleColorCounts));
}

// Keeps one slot per seat, holding a copy of the player and the counts made from it. An equal
// player gets the stored counts and any difference leads to a recount. The method is const but
// writes its cache without a lock, so an engine must not be used by two threads at once.
ColorCounter SimulationAIEngine::FaceUpColours(const TavPlayer& player) const {
    // The other seats' boards stay as they are through a seat's whole turn.
    auto& cache = boardCache[static_cast<std::size_t>(player.LocalId())];
    if (cache && cache->player == player) {
        return cache->colours;
    }
    if (!cache) {
        cache = std::make_unique<BoardCache>();
    }
    cache->player = player;
    // The slot is reused, so the old counts must be cleared before the loop adds to them.
    cache->colours = ColorCounter{};
    for (const auto& place : PlayerCellIndices()) {
        auto top = player.GetTopCellReadOnly(place);
        if (top && IsColorType(*top) && top->isUpside) {
            ++cache->colours[GetTileTypeIndex(*top)];
        }
    }
    return cache->colours;
}

// Looks only at the top tile of each column and remembers the counts for the last castle seen. The
// returned reference shows new figures as soon as another castle is counted, so callers must not
// hold on to it.
const SimulationAIEngine::CastleColorCounts& SimulationAIEngine::CastleCounts(
    const Rules::TavCentralBoard& castle) const {
    // Most candidates of a stage leave the castle as the stage found it.
    if (castleCache && castleCache->castle == castle) {
        return castleCache->counts;
    }
    if (!castleCache) {
        castleCache = std::make_unique<CastleCache>();
    }
    castleCache->castle = castle;
    auto& counts = castleCache->counts;
    counts = CastleColorCounts{};
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            // Searches down from the highest floor. A column filled on floors 0 and 1 stops at 1,
            // and an empty one ends at -1, which is tested before the cell is read.
            int z = Rules::TavCentralBoard::Floors - 1;
            while (z >= 0 && castle.IsCellNull({x, y, z})) {
                --z;
            }
            if (z < 0) {
                continue;
            }
            const CellIndex place{x, y, z};
            const int colour = GetTileTypeIndex(castle.GetCellValue(place));
            // A top without a colour has no counter, and ColorCounter would throw on its index.
            if (colour >= ColorTypesNumber) {
                continue;
            }
            ++counts.visible[colour];
            // A visible tile is either pickable or almost pickable, never both, so ScoreColor does
            // not reward it under both headings.
            if (castle.IsLongSideAvailable(place)) {
                ++counts.pickable[colour];
                continue;
            }
            for (int dx : {1, -1}) {
                const CellIndex ground{x + dx, y, 0};
                if (!castle.IsCellNull(ground) && castle.IsLongSideAvailable(ground)) {
                    ++counts.almostPickable[colour];
                    // One free neighbour is enough. Without the break a tile with two would be
                    // counted twice.
                    break;
                }
            }
        }
    }
    return counts;
}

// Weighs the supply of a colour and scales it by the personality's preference. With a preference
// of 2, every delta at 0.5, and b=2, v=3, p=1, a=0, o=2, the sum is 1+1+1.5+0.5+0-1 = 4, so the
// value is 8. The constant 1 leaves a colour with no tiles anywhere at its bare preference.
float SimulationAIEngine::ScoreColor(const SimResult& result, int colour) const {
    const auto kind = ColorTypes[static_cast<std::size_t>(colour)];
    const float preference = personality.GetColorPreference(kind, result.heightRatio);
    const auto b = static_cast<float>(result.playerBoardColorCounts[colour]);
    const auto v = static_cast<float>(result.centralBoardVisibleColorCounts[colour]);
    const auto p = static_cast<float>(result.centralBoardPickableColorCounts[colour]);
    const auto a = static_cast<float>(result.centralBoardAlmostPickableColorCounts[colour]);
    const auto o = static_cast<float>(result.opponentBoardColorCounts[colour]);
    const float value =
        preference *
        ((((b * personality.playerBoardColorsDelta + 1.0F) + v * personality.centralBoardColorsDelta) +
          p * personality.centralBoardPickableDelta) +
         a * personality.centralBoardAlmostPickableDelta - o * personality.opponentBoardColorsDelta);
    // Matters only in the end phase, where a colour needs at least four tiles between the seat's
    // board and the castle: 1+2 scores 0, while 2+2 keeps its value.
    const bool enough =
        result.playerBoardColorCounts[colour] + result.centralBoardVisibleColorCounts[colour] > 3;
    return enough || !result.isAtEndPhase ? value : 0.0F;
}

// Mean times count is the plain sum, so more tiles weigh more: two tiles worth 6 and one worth 3
// give 3 * 5 = 15.
float SimulationAIEngine::PickedColorsScore(const ScoreParams& params) const {
    const auto& picked = params.endResult.playerPickedColorCounts;
    const int count = picked.Total();
    if (count == 0) {
        return 0.0F;
    }
    float total = 0.0F;
    for (int colour = 0; colour < ColorTypesNumber; ++colour) {
        total += ScoreColor(params.endResult, colour) * static_cast<float>(picked[colour]);
    }
    return static_cast<float>(count) * (total / static_cast<float>(count));
}

float SimulationAIEngine::PlayerDeltaScore(const ScoreParams& params) {
    return static_cast<float>(params.endResult.playerScore - params.startResult.playerScore);
}

// Compares the shortage of shrines before and after the path, both against the target of the end
// state. With a target of 3, going from 1 to 2 gives 2-1 = 1, and going from 3 to 1 gives 0-2 =
// -2.
float SimulationAIEngine::RemainingReserveScore(const ScoreParams& params) const {
    int target = GetWeightedByGameEndRatio(params.endState, personality.targetShrineReserveDynamic);
    if (helper.CurrentSpiritType() == SpiritType::Faith) {
        ++target;
    }
    const int endShort = std::min(params.endResult.nAvailableShrines - target, 0);
    const int startShort = std::min(params.startResult.nAvailableShrines - target, 0);
    // Closing the gap completely pays a flat 1, even when three shrines were missing.
    if (endShort == 0 && startShort != 0) {
        return 1.0F;
    }
    return static_cast<float>(std::abs(startShort) - std::abs(endShort));
}

// Rates the size of the set. With a target of 6, a minimum of 4, a bonus of 0.5 and a malus of -1,
// seven tiles give 1.5, six give 1, five give -0.5, three give -1 and none gives 0.
float SimulationAIEngine::ConsolidationScore(const ScoreParams& params, const TavPlayer& player) const {
    const int n = params.endResult.nConsolidated;
    int target = GetWeightedByGameEndRatio(params.endState, personality.consolidationTargetDynamic);
    int minimum = personality.consolidationMinimum;
    constexpr int SmallestSet = 4;
    constexpr int FewLeftVisible = 2;
    if (IsAtEndPhase(params.endState) && !player.JustConsolidated().empty()) {
        if (auto first = player.GetTopCellReadOnly(player.JustConsolidated().front());
            first && IsColorType(*first)) {
            // When few tiles of the colour are left to see in the castle, waiting for a bigger set
            // is pointless, so a set of four already meets the target and earns 1.
            if (params.endResult.centralBoardVisibleColorCounts[GetTileTypeIndex(*first)] <= FewLeftVisible) {
                minimum = SmallestSet;
                target = SmallestSet;
            }
        }
    }
    if (n >= target) {
        return static_cast<float>(n - target) * personality.consolidationAboveTargetBonus + 1.0F;
    }
    if (n >= 1 && n < minimum) {
        return personality.wrongConsolidationMalus;
    }
    if (n < minimum) {
        return 0.0F;
    }
    // Only sizes from the minimum up to just below the target get here, so the divisor is above
    // zero.
    return static_cast<float>(target - n) / static_cast<float>(target - minimum) *
           personality.wrongConsolidationMalus;
}

// Slides from value.min to value.max as the upper floors empty. With 10 of 40 upper tiles left,
// the ratio is 0.25 and t is 0.75, so a range of 2 to 6 gives 5.
int SimulationAIEngine::GetWeightedByGameEndRatio(const TavMatchState& state,
                                                  const WeightedValue& value) const {
    const auto& floors = state.CentralBoard().FloorCounter();
    const int upper = floors[1] + floors[2];
    // A castle with no upper places counts as having them all gone.
    const float ratio =
        helper.BoardLayoutAboveLevelOne() == 0
            ? 0.0F
            : std::clamp(static_cast<float>(upper) / static_cast<float>(helper.BoardLayoutAboveLevelOne()),
                         0.0F, 1.0F);
    float t = 1.0F - ratio;
    if (!value.curve.empty()) {
        t = value.CurveAt(t);
    }
    // The curve may return something outside 0 to 1, and the clamp keeps the result between min
    // and max.
    t = std::clamp(t, 0.0F, 1.0F);
    const float interpolated = static_cast<float>(value.min) + static_cast<float>(value.max - value.min) * t;
    // In the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(interpolated));
}

// True once both upper floors are empty, however many tiles still lie on the ground.
bool SimulationAIEngine::IsAtEndPhase(const TavMatchState& state) {
    const auto& floors = state.CentralBoard().FloorCounter();
    return floors[1] + floors[2] == 0;
}

}  // namespace Tav::AI
