// The turn machine's scoring end: sets, the shrine phase, the turn pass, the match end.
#include <algorithm>

#include "CauseManager.h"
#include "TavRules.h"
#include "spirits/SetCandidates.h"
#include "spirits/SpiritDispatch.h"

namespace Tav::Rules {

// Asks the player's board for the set around `cellRef` and returns false, before writing anything
// itself, when that set has fewer than `minSize` places. Otherwise the set is booked in the match
// statistics, the player's score and the shrine allowance, and two consequences are added to
// `list`. It leaves the possible causes alone: ManageQuitConsolidation chooses the next step from
// the result.
bool TavCauseManager::TryConsolidate(const GeneralCause& cause, ConsequenceList& list, const Cell& cellRef,
                                     int minSize) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    const PlaceList set = player.Consolidate(cellRef, -1, TileType::Empty);
    if (static_cast<int>(set.size()) < minSize) {
        return false;
    }
    const int size = static_cast<int>(set.size());
    auto& statistics = state.statistics.playerStatistics[static_cast<std::size_t>(cause.playerId)];
    statistics.AddConsolidationSize(size);
    ++statistics.consolidationCounter;
    player.playerScore.AddConsolidationSize(size);
    // The set is fixed before its tiles are turned, so the loop walks a finished list of places.
    // Face-down tiles matter later: the first tie-break in GetWinners counts them.
    for (const auto& place : set) {
        player.SetUpside(place, false);
    }
    // Kept until ManageTurnPassed clears it.
    player.justConsolidated = set;
    // The kind of the reference tile alone decides the allowance, 2 for a special tile and 1 for
    // any other; ManageQuitConsolidation reads it together with the shrines the player has left.
    player.availableToPlaceShrine = TileEnumExt::IsSpecialType(cellRef.value) ? 2 : 1;

    // A Dragon set earns the bonus point the score record counts.
    const TileType suit = TileEnumExt::GetTileType(cellRef.value);
    SetCandidates::CountSetKind(rules, cause.playerId, suit);
    // These points only feed the consequences; the score itself was booked above from the set's
    // size. A Dragon set of 4 reports the score for size 4 plus 1, a set of 4 in another suit just
    // the score for size 4.
    const int points = TavPlayerScore::GetSingleConsolidationScore(size) + (suit == TileType::Dragon ? 1 : 0);
    list.push_back(Make(cause.playerId, ConsequenceId::PointEarned, {points}));
    list.push_back(MakeWithIndexes(cause.playerId, ConsequenceId::SetConsolidated, {points},
                                   std::vector<CellIndex>(set.begin(), set.end())));
    return true;
}

// Closes the current set's phase and picks what follows: shrine placing for a second set, the
// resolving of the Strength spirit, or the turn pass. Each path ends with `placedCells` empty, so
// a later quit in the same turn finds no placed tile to try again.
void TavCauseManager::ManageQuitConsolidation(const GeneralCause& cause, ConsequenceList& list,
                                              bool isSpiritOfStrength, bool isSpiritOfStrengthSkip) {
    auto& state = rules.State();
    // The state can raise the flag but not lower it: a caller's true stands, and a caller's false
    // becomes true while a Strength spirit still has a step open.
    if (SpiritDispatch::TypeOf(state.activeSpirit) == SpiritType::Strength &&
        state.IsPossible(CauseId::SpiritStep)) {
        isSpiritOfStrength = true;
    }
    if (state.placedCells.size() >= 2 || isSpiritOfStrengthSkip) {
        // The first placed tile has formed this turn's set; the next one is tried now.
        // Past the list there is nothing left to try.
        const std::size_t entry = isSpiritOfStrengthSkip ? 0 : 1;
        // The range test must come first, because PlacedCell runs only when it holds. In the skip
        // case with an empty list, entry 0 is not below size 0, so no set is tried and control
        // drops to the ending below. A second set needs at least 4 tiles.
        if (entry < state.placedCells.size() && TryConsolidate(cause, list, state.PlacedCell(entry), 4)) {
            ++state.turnConsolidationCounter;
            const auto& player = state.Player(cause.playerId);
            // TryConsolidate has just set the allowance to 1 or 2, so what decides here is whether
            // the player still owns a shrine. Without one there is nothing to place and the phase
            // ends at once.
            if (player.availableToPlaceShrine >= 1 && player.shrinesQuantity >= 1) {
                if (isSpiritOfStrength) {
                    SetSpiritStepOrSpiritEffectCauses();
                } else {
                    SetPlaceShrineOrQuitConsolidationCauses();
                }
            } else {
                list.push_back(Make(cause.playerId, ConsequenceId::ConsolidationPhaseEnded));
                SetPassTurnPossibleCauses();
            }
            state.placedCells.clear();
            return;
        }
    }
    // Reached when no second tile was tried or when it formed no set. The list of placed tiles is
    // still filled while the spirit resolves and is cleared only afterwards.
    if (isSpiritOfStrength) {
        SpiritDispatch::DoResolveSpirit(state.activeSpirit, rules, cause, list);
    } else {
        list.push_back(Make(cause.playerId, ConsequenceId::ConsolidationPhaseEnded));
        SetPassTurnPossibleCauses();
    }
    state.placedCells.clear();
}

// Clears what belongs to the ending turn, then either ends the match or hands over to the next
// seat. The per-turn values are reset on both paths, before the end test.
void TavCauseManager::ManageTurnPassed(const GeneralCause& cause, ConsequenceList& list) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    player.justConsolidated.clear();
    state.turnConsolidationCounter = 0;
    player.exaustedSpirit = false;
    state.placedCells.clear();

    const int startingSeat = rules.GetStartingPlayer(state.matchStateConfig.randomSeed);
    // The index moves only when the starting seat passes. With three seats and seat 1 starting,
    // the passes of seats 1, 2 and 0 raise it once.
    if (cause.playerId == startingSeat) {
        ++state.turnIndex;
    }
    const int next = (state.activePlayer + 1) % state.PlayerCount();
    // The last round is played out until the turn would return to the starting seat, which gives
    // the seats equal turns. With three seats and seat 1 starting, a flag raised during seat 2's
    // turn still leaves seat 0 its turn; then next is 1 and the match ends.
    if (state.lastRoundTriggered && next == startingSeat) {
        state.winners.clear();
        for (int seat : GetWinners()) {
            state.winners.push_back(seat);
        }
        list.push_back(Make(cause.playerId, ConsequenceId::GameEnd));
        for (int seat = 0; seat < state.PlayerCount(); ++seat) {
            LogScore(seat);
        }
        SetGameOverPossibleCauses();
        // Leaving here skips NextPlayer, so the active seat stays where it was and no TurnPassed
        // is reported.
        return;
    }
    state.NextPlayer();
    SetStartTurnPossibleCauses();
    // The consequence carries the seat that passed, although the state has already moved to the
    // next one.
    list.push_back(Make(cause.playerId, ConsequenceId::TurnPassed));
}

// Narrows the seats down in three steps: best score, then two tie-breaks. The result holds at most
// one seat; an empty list means that the tie survived both tie-breaks.
std::vector<int> TavCauseManager::GetWinners() const {
    const auto& state = rules.GetReadonlySnapshot();
    int best = 0;
    for (const auto& player : state.Players()) {
        best = std::max(best, player.PlayerScore());
    }
    std::vector<int> candidates;
    for (const auto& player : state.Players()) {
        if (player.PlayerScore() == best) {
            candidates.push_back(player.LocalId());
        }
    }
    // Works on the remaining candidates only, so a seat that lost an earlier step cannot return.
    // The highest count is known before anything is erased: counts of 3, 5 and 5 drop the first
    // seat and keep the other two.
    auto keepHighest = [&](auto count) {
        int highest = 0;
        for (int seat : candidates) {
            highest = std::max(highest, count(state.Player(seat)));
        }
        std::erase_if(candidates, [&](int seat) { return count(state.Player(seat)) != highest; });
    };
    // First tie-break: stacks whose tile, looking under a shrine, lies face down.
    keepHighest([](const TavPlayer& player) {
        int faceDown = 0;
        for (const auto& column : player.GetOnlyUpperTilesCopies(false, true)) {
            for (const auto& cell : column) {
                if (cell && !cell->isUpside) {
                    ++faceDown;
                }
            }
        }
        return faceDown;
    });
    // Second tie-break: stacks topped by a shrine.
    keepHighest([](const TavPlayer& player) { return static_cast<int>(player.ShrineList().size()); });
    // A tie that is still open names no winner rather than several.
    if (candidates.size() > 1) {
        candidates.clear();
    }
    return candidates;
}

// Writes to the console only and changes no match state; the early return also saves building the
// lines when nobody reads them.
void TavCauseManager::LogScore(int localId) const {
    IRulebookConsole* console = rules.Logger();
    if (console == nullptr || !console->Enabled()) {
        return;
    }
    const auto& score = rules.GetReadonlySnapshot().Player(localId).PlayerScoreRef();
    console->Return();
    console->WL("Player " + std::to_string(localId) + " Score recap");
    console->WL("DiscardScore = " + std::to_string(score.DiscardScore()));
    console->WL("DragonConsolidationScore = " + std::to_string(score.DragonConsolidationScore()));
    console->WL("DragonTokenScore = " + std::to_string(score.DragonTokenScore()));
    console->WL("DragonScore = " + std::to_string(score.DragonScore()));
    console->WL("ConsolidationScore = " + std::to_string(score.ConsolidationScore()));
    console->WL("ShrineScore = " + std::to_string(score.ShrineScore()));
    console->WL("Total score = " + std::to_string(score.GetPlayerScore()));
}

}  // namespace Tav::Rules
