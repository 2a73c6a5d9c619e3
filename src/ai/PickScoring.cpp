// How a closed pick is judged: by the way it was closed, and for the countdown token
// by comparing the seat's remaining chances with the best opponent's.
#include <algorithm>
#include <string>

#include "SimulationAIEngine.h"

namespace Tav::AI {
namespace {

enum class PickChoice { Pair, Shrine, Discard, Summon, None };

// The order of the tests settles paths that contain several causes. Summoning outranks every
// closure, and the spirit comes last, so a path with both a spirit activation and a discard
// closure counts as a discard.
PickChoice ExtractPickChoice(const PathSummary& path) {
    if (path.Contains(CauseId::SummonTheDragon)) {
        return PickChoice::Summon;
    }
    if (path.Contains(CauseId::PairPickClosure)) {
        return PickChoice::Pair;
    }
    if (path.Contains(CauseId::DiscardPickClosure)) {
        return PickChoice::Discard;
    }
    if (path.Contains(CauseId::ShrinePickClosure)) {
        return PickChoice::Shrine;
    }
    // A pick the spirit closed counts as a pair.
    if (path.Contains(CauseId::ActivateSpirit)) {
        return PickChoice::Pair;
    }
    return PickChoice::None;
}

}  // namespace

// Each way of closing adds up its own weighted terms and then scales the sum by its preference.
// The scaling has to follow the last Add, or a later term would escape the preference; a
// preference of 0 cancels all terms of that kind of pick.
float SimulationAIEngine::ScorePickResults(const ScoreParams& params) const {
    ScoreAccumulator score;
    switch (ExtractPickChoice(params.sample)) {
        case PickChoice::Pair:
            score.Add(PickedColorsScore(params), personality.pickedColorsWeight.weight);
            score.Add(dragonStrategy->ScorePairPickResults(params),
                      personality.DragonWeight(helper.CurrentDragonType()).weight);
            score.Add(spiritStrategy->ScorePairPickResults(params),
                      personality.SpiritWeight(helper.CurrentSpiritType()).weight);
            score.total *= personality.pairPickPreference;
            break;
        case PickChoice::Shrine:
            if (!personality.canPickShrines) {
                return Forbidden;
            }
            score.Add(PickedColorsScore(params), personality.pickedColorsWeight.weight);
            score.Add(PlayerDeltaScore(params), personality.deltaScoreWeight.weight);
            score.Add(RemainingReserveScore(params), personality.shrineReserveWeight.weight);
            score.total *= personality.shrinePickPreference;
            break;
        case PickChoice::Discard:
            // Refused before anything is computed, so a disallowed pick gets the same value
            // however good its result would be.
            if (!personality.canDiscard) {
                return Forbidden;
            }
            score.Add(PlayerDeltaScore(params), personality.deltaScoreWeight.weight);
            score.total *= personality.discardPickPreference;
            break;
        case PickChoice::Summon:
            if (!personality.canSummonDragon) {
                return Forbidden;
            }
            // Both routes require the seat to be winning in the start result. They skip the
            // weighted sum and return the negated refusal value, the opposite extreme from a
            // forbidden pick.
            if ((personality.alwaysSummonDragonIfWinning && params.startResult.playerWinning) ||
                CheckHeuristicsDragonSummoning(params)) {
                return -Forbidden;
            }
            score.Add(PlayerDeltaScore(params), personality.deltaScoreWeight.weight);
            score.total *= personality.summonPickPreference;
            break;
        case PickChoice::None:
            // The pick stage closes only samples that picked one way or another.
            return Forbidden;
    }
    return score.Value();
}

// Returns true when the countdown token should be taken now. Every player gets an estimate of the
// points still within reach, and the seat's own estimate is then weighed against the best
// opponent's and the current score lead.
bool SimulationAIEngine::CheckHeuristicsDragonSummoning(const ScoreParams& params) const {
    if (!personality.summonDragonIfHeuristicallyWinning || !params.startResult.playerWinning) {
        return false;
    }
    constexpr int SetNeedsMoreThan = 3;
    constexpr int MostShrinesCounted = 2;
    float ours = 0.0F;
    float bestOpponent = 0.0F;
    // The text for each player is assembled only when it will be logged; the decision itself does
    // not depend on it.
    const bool logging = personality.verboseDragonSummoning && log.On();
    std::string chances;
    for (const auto& player : params.endState.Players()) {
        const auto& evaluation =
            params.endResult.heuristicEvaluations[static_cast<std::size_t>(player.LocalId())];
        int sum = 0;
        for (int colour = 0; colour < ColorTypesNumber; ++colour) {
            const int c = evaluation.visibleCells[colour];
            // A colour counts when the player shows at least one tile of it and the centre could
            // raise the total to four or more. Showing 2 with 1 pickable and 1 almost pickable
            // reaches 4 and adds 2, the tiles already there; with only 3 reachable it adds
            // nothing.
            const int reachable = c + params.endResult.centralBoardPickableColorCounts[colour] +
                                  params.endResult.centralBoardAlmostPickableColorCounts[colour];
            if (c != 0 && reachable > SetNeedsMoreThan) {
                sum += c;
            }
        }
        float chance = static_cast<float>(sum) * personality.summonDragonConsolidationHeuristic;
        // Shrines only improve a chance that already exists. With both heuristics at 1, a sum of 2
        // and three shrines gives 2 + 2 = 4, as shrines beyond the second are not counted; a sum
        // of 0 stays 0 whatever the shrines.
        if (chance > 0.0F) {
            chance += static_cast<float>(std::clamp(evaluation.shrines, 0, MostShrinesCounted)) *
                      personality.summonDragonShrineHeuristic;
        }
        if (logging) {
            chances += "\nPl " + std::to_string(player.LocalId()) + ": " + AILog::Number(chance);
        }
        if (player.LocalId() == params.endResult.seat) {
            ours = chance;
        } else {
            // Opponents are compared one by one, not added up, because only the strongest of them
            // matters to the decision.
            bestOpponent = std::max(bestOpponent, chance);
        }
    }
    const float bad = personality.summonDragonBadScoreValue;
    const auto delta = static_cast<float>(params.endResult.playerWinningScoreDelta);
    // The starting values are the answer when no branch below applies: an opponent can overtake,
    // the seat still has points to make, and fewer than two countdown tokens remain.
    bool close = true;
    const char* message = "They are going to surpass our points, but there is just 1 token CLOSE NOW";
    // The tests run from top to bottom and the first that holds decides. With a bad value of 2,
    // ours 3, best opponent 6 and a lead of 3, the third test gives 6 <= 6 and closes. With a lead
    // of 2 it fails, ours is above 2, and the remaining tokens decide: two or more means playing
    // on, one means closing.
    if (bestOpponent <= bad && ours <= bad) {
        message = "Nobody is doing points: CLOSE BEFORE THIS CHANGES";
    } else if (ours > bestOpponent) {
        close = false;
        message = "We can do more points and he's not going to beat us: KEEP PLAYING";
    } else if (bestOpponent <= ours + delta) {
        message = "Even if he finishes, he's not going to best our score, so we can CLOSE safely";
    } else if (ours <= bad) {
        message =
            "They are going to surpass our points, but we have no score left. CLOSE AND HOPE FOR THE BEST";
    } else if (params.endState.RemainingCountdownToken() >= 2) {
        close = false;
        message =
            "They are going to surpass our points and we cannot close soon, but we still have some points "
            "left "
            "to do. KEEP PLAYING";
    }
    if (logging) {
        log.Line(message);
        log.Line("DRAGON SUMMON HEURISTIC: " + chances);
        log.Line("Our: " + AILog::Number(ours) + " best opponent: " + AILog::Number(bestOpponent) +
                 " We have score delta: " + std::to_string(params.endResult.playerWinningScoreDelta));
    }
    return close;
}

}  // namespace Tav::AI
