// How a placement is judged: one pass over the seat's board gathering nine per-tile
// features, each a bounded mean, next to the set size and the objectives' own values.
#include <algorithm>
#include <cmath>

#include "SimulationAIEngine.h"

namespace Tav::AI {
namespace {

// `value` has two lives: a running sum while the board is scanned, then the finished weighted mean
// after Evaluate. Evaluate must therefore run exactly once, after the last addition.
struct CellScorer {
    float value = 0.0F;
    void Evaluate(int count, float weight) {
        // A sum of 3 over 4 tiles with weight 2 gives 0.75 * 2 = 1.5, while a sum of 6 is capped
        // at a mean of 1 and gives 2. A count of 0 yields 0 and avoids the division.
        value = count == 0 ? 0.0F : std::clamp(value / static_cast<float>(count), -1.0F, 1.0F) * weight;
    }
};

// Tiles turned down in the current turn are left out, so they still go through the full scoring.
bool FaceDownFromEarlierTurns(const Cell& cell, const TavPlayer& player) {
    return IsConsolidated(cell) && !IsJustConsolidated(cell, player);
}

}  // namespace

// Sides closed by the edge or by other kinds, and mixed face-up neighbours.
void EvaluateBlockedNeighs(const BoardTops& player, const Cell& target, float* blocking, float* obstacle) {
    int blocked = 0;
    ColorCounter colours;
    ForEachNeighbouringSpace(target.index, true, [&](CellIndex space) {
        // Being outside the layout is settled first, since only spaces inside it are looked up in
        // the board.
        if (!IsCellIndexInPlayerLayout(space)) {
            ++blocked;
            return;
        }
        const auto& top = player.At(space);
        // An empty space is neither a blocked side nor a colour, as something fitting may still be
        // placed there.
        if (!top) {
            return;
        }
        if (!CellTypesMatch(*top, target)) {
            ++blocked;
        }
        if (!IsShrine(*top) && top->isUpside) {
            ++colours[GetTileTypeIndex(*top)];
        }
    });
    // One repeated kind is enough, and the penalty stays at 1 however many repeat: neighbours A,
    // A, B cost 1, while A, B, C cost nothing.
    if (obstacle != nullptr &&
        std::any_of(colours.counts.begin(), colours.counts.end(), [](int c) { return c > 1; })) {
        *obstacle -= 1.0F;
    }
    constexpr int MostlyBlocked = 3;
    constexpr int AllBlocked = 4;
    // Two blocked sides or fewer cost nothing. Either output may be null, which lets a caller ask
    // for one of the two measures alone.
    if (blocking != nullptr) {
        if (blocked == MostlyBlocked) {
            *blocking -= 0.5F;
        } else if (blocked == AllBlocked) {
            *blocking -= 1.0F;
        }
    }
}

// Judges the end state for the evaluating seat. The scan collects raw sums, Evaluate turns them
// into weighted means, and the set size and the strategies' own results are added last.
float SimulationAIEngine::ScorePlacementResults(const ScoreParams& params) const {
    const auto& player = params.endState.Player(evaluatingPlayerId);
    // The strategy has to be pointed at this player before any of its scoring calls below. It is
    // given a pointer into params.endState, so that state must stay alive while the strategy uses
    // it.
    dragonStrategy->SetCurrentState(&player);
    const BoardTops& tops = params.endResult.seatTops;
    CellScorer spiritLayout, dragonLayout, middleCell, tallTower, neighCell, blockedCell, laterConsolidation,
        neighSpiritAndDragon, consolidationObstacle;
    int scored = 0;
    for (const auto& base : PlayerCellIndices()) {
        const auto& top = tops.At(base);
        if (!top || !IsColorType(*top)) {
            continue;
        }
        const Cell& cell = *top;
        // Counts face-down tiles too, although they skip most features, so they dilute the means.
        // With two face-down and two face-up tiles, a tall-tower sum of 1 becomes 0.25, not 0.5.
        ++scored;
        // A set finished earlier earns one full neighbour point per tile and nothing else.
        if (FaceDownFromEarlierTurns(cell, player)) {
            neighCell.value += 1.0F;
            continue;
        }
        dragonLayout.value += dragonStrategy->ScorePlacedTile(cell);
        spiritLayout.value += spiritStrategy->ScorePlacedTile(cell);
        if (!dragonStrategy->DisableTallTowerScore()) {
            tallTower.value += AverageHeightScore(top);
        }
        if (!dragonStrategy->DisableMiddleCellScore()) {
            // Falls off with the distance from the board's centre at 2.5, 2.5: a tile at 2, 3
            // scores 1 - 1/5 = 0.8 and one at 0, 0 scores 0.
            middleCell.value += (std::abs(static_cast<float>(cell.index.x) - 2.5F) +
                                 std::abs(static_cast<float>(cell.index.y) - 2.5F)) /
                                    -5.0F +
                                1.0F;
        }
        EvaluateBlockedNeighs(tops, cell, &blockedCell.value, &consolidationObstacle.value);
        ForEachNeighbouringSpace(cell.index, false, [&](CellIndex space) {
            const auto& next = tops.At(space);
            if (!next || FaceDownFromEarlierTurns(*next, player)) {
                return;
            }
            const Cell& neighbour = *next;
            neighSpiritAndDragon.value += dragonStrategy->ScoreNeighTile(cell, neighbour);
            neighSpiritAndDragon.value += spiritStrategy->ScoreNeighTile(cell, neighbour);
            // A matching pair of face-up coloured tiles is counted from both ends, once for each
            // tile. Several matches around one tile can make up for tiles without any, until the
            // mean reaches its cap of 1.
            if (CellTypesMatch(neighbour, cell)) {
                neighCell.value += 1.0F;
            }
        });
        // Looks two steps away for tiles of the same kind that could be joined later. The space
        // between must be empty or topped by a face-down tile; a shrine or a face-up tile closes
        // that route.
        ForEachNeighbouringSpace(cell.index, false, [&](CellIndex between) {
            const auto& link = tops.At(between);
            if (link && (IsShrine(*link) || link->isUpside)) {
                return;
            }
            ForEachNeighbouringSpace(between, false, [&](CellIndex far) {
                const auto& t = tops.At(far);
                // The second step can lead back to the starting tile, which must not count as its
                // own partner.
                if (!t || t->index == cell.index || FaceDownFromEarlierTurns(*t, player)) {
                    return;
                }
                if (CellTypesMatch(*t, cell)) {
                    // From 2, 2 the space 4, 2 is in line and 3, 3 is diagonal. A diagonal tile
                    // can be reached through two different spaces and adds its weight once for
                    // each open one.
                    const bool inLine = far.x == cell.index.x || far.y == cell.index.y;
                    laterConsolidation.value +=
                        inLine ? personality.orthogonalLaterWeight : personality.diagonalLaterWeight;
                }
            });
        });
    }
    // These weights apply twice, to the mean of the per-tile layout scores and to the strategy's
    // own result for the placement. The neighbour scores have a weight of their own.
    const float dragonWeight = personality.DragonWeight(helper.CurrentDragonType()).weight;
    const float spiritWeight = personality.SpiritWeight(helper.CurrentSpiritType()).weight;
    spiritLayout.Evaluate(scored, spiritWeight);
    dragonLayout.Evaluate(scored, dragonWeight);
    middleCell.Evaluate(scored, personality.middleCellWeight);
    tallTower.Evaluate(scored, personality.tallTowerWeight);
    blockedCell.Evaluate(scored, personality.blockedCellsWeight);
    consolidationObstacle.Evaluate(scored, personality.consolidationObstacleWeight);
    neighCell.Evaluate(scored, personality.neighCellsWeight);
    neighSpiritAndDragon.Evaluate(scored, personality.neighSpiritAndDragonWeight);
    laterConsolidation.Evaluate(scored, personality.laterConsolidationWeight);

    ScoreAccumulator score;
    for (float feature : {spiritLayout.value, dragonLayout.value, middleCell.value, tallTower.value,
                          neighCell.value, blockedCell.value, laterConsolidation.value,
                          neighSpiritAndDragon.value, consolidationObstacle.value}) {
        score.Add(feature);
    }
    score.Add(ConsolidationScore(params, player), personality.consolidationWeight.weight);
    score.Add(dragonStrategy->ScorePlacementResults(params), dragonWeight);
    score.Add(spiritStrategy->ScorePlacementResults(params), spiritWeight);
    return score.Value();
}

// Every shrine on top of the seat's board takes part, not just the one placed last, so the means
// describe the whole set of shrines.
float SimulationAIEngine::ScoreShrinePlacementResults(const ScoreParams& params) const {
    const auto& player = params.endState.Player(evaluatingPlayerId);
    dragonStrategy->SetCurrentState(&player);
    ScoreAccumulator score;
    score.Add(PlayerDeltaScore(params), personality.deltaScoreWeight.weight);
    score.Add(RemainingReserveScore(params), personality.shrineReserveWeight.weight);
    CellScorer dragonCell, shrineSide, shrineObstacle;
    int shrines = 0;
    const BoardTops& tops = params.endResult.seatTops;
    for (const auto& base : PlayerCellIndices()) {
        const auto& top = tops.At(base);
        if (!top || !IsShrine(*top)) {
            continue;
        }
        if (top->index.z < personality.minimumShrineHeight) {
            // A single shrine that is too low refuses the whole result. The assignment overwrites
            // the terms already added, and the remaining shrines are not examined.
            score.total = Forbidden;
            return score.Value();
        }
        ++shrines;
        dragonCell.value += dragonStrategy->ScorePlacedShrine(*top);
        ForEachNeighbouringSpace(top->index, true, [&](CellIndex space) {
            // A side counts as open at the edge, over an empty space, or next to a top that is not
            // face up. With one shrine, a single open side already reaches the cap of 1; with two
            // shrines, one open side in total gives 0.5.
            if (!IsCellIndexInPlayerLayout(space)) {
                shrineSide.value += 1.0F;
                return;
            }
            const auto& side = tops.At(space);
            if (!side || !side->isUpside) {
                shrineSide.value += 1.0F;
            }
        });
        // Only the obstacle measure is wanted for shrines, so the blocking output is left null.
        EvaluateBlockedNeighs(tops, *top, nullptr, &shrineObstacle.value);
    }
    shrineSide.Evaluate(shrines, personality.shrineSideWeight);
    shrineObstacle.Evaluate(shrines, personality.shrineObstacleWeight);
    dragonCell.Evaluate(shrines, personality.DragonWeight(helper.CurrentDragonType()).weight);
    score.Add(dragonCell.value);
    score.Add(shrineSide.value);
    score.Add(shrineObstacle.value);
    return score.Value();
}

// Judges the board after the spirit was used. The spirit's weight covers both the strategy's view
// and the change in board value, while spiritUse is a flat amount added whatever the outcome, so
// it shifts the balance towards or away from using the spirit.
float SimulationAIEngine::ScoreSpiritResults(const ScoreParams& params) const {
    ScoreAccumulator score;
    score.Add(PlayerDeltaScore(params), personality.deltaScoreWeight.weight);
    score.Add(RemainingReserveScore(params), personality.shrineReserveWeight.weight);
    score.Add(spiritStrategy->ScoreSpiritUse(params) + BoardPromiseGain(params),
              personality.SpiritWeight(helper.CurrentSpiritType()).weight);
    score.Add(personality.spiritUse);
    return score.Value();
}

// Leaves out the score delta and the spirit strategy, and weighs the board gain with
// planBoardWeight instead of the spirit's weight.
float SimulationAIEngine::ScoreSpiritActivation(const ScoreParams& params) const {
    ScoreAccumulator score;
    score.Add(RemainingReserveScore(params), personality.shrineReserveWeight.weight);
    score.Add(BoardPromiseGain(params), personality.planBoardWeight);
    return score.Value();
}

// Measures a change, not a level: a board worth 0.4 at the start and 1.1 at the end gives 0.7. The
// start value is computed once and reused, so stageStartBoard must be emptied whenever the start
// state changes, or gains would be measured against an old board.
float SimulationAIEngine::BoardPromiseGain(const ScoreParams& params) const {
    if (!stageStartBoard) {
        // The start result and state also fill the end positions, because ScorePlacementResults
        // reads the end members. Scoring the start before the end also leaves the dragon strategy
        // pointed at the end state's player.
        const ScoreParams start{params.sample, params.startResult, params.startResult, params.startState,
                                params.startState};
        stageStartBoard = ScorePlacementResults(start);
    }
    return ScorePlacementResults(params) - *stageStartBoard;
}

}  // namespace Tav::AI
