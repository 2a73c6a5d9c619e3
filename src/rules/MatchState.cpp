/*
 * Holds the parts of a match state that need more than a field read: resolving this turn's placed
 * tiles, copying and comparing. A placed entry is looked up on its seat's board while attached and
 * answers from its own stored cell afterwards, so PlacedList, RemoveBoardCell and SamePosition all
 * rely on PlacedCell. Copying transfers the position but not the generator.
 */
#include "MatchState.h"

namespace Tav::Rules {

Cell TavMatchState::PlacedCell(std::size_t entry) const {
    const auto& placed = placedCells[entry];
    if (placed.attached) {
        // An attached entry whose index holds no cell falls through to its stored copy.
        if (auto onBoard = Player(placed.seat).GetCellReadOnly(placed.cell.index)) {
            return *onBoard;
        }
    }
    return placed.cell;
}

Brimwick::Utils::InlineVector<Cell, 8> TavMatchState::PlacedList() const {
    Brimwick::Utils::InlineVector<Cell, 8> cells;
    for (std::size_t i = 0; i < placedCells.size(); ++i) {
        cells.push_back(PlacedCell(i));
    }
    return cells;
}

void TavMatchState::RemoveBoardCell(int seat, CellIndex index) {
    for (std::size_t i = 0; i < placedCells.size(); ++i) {
        auto& placed = placedCells[i];
        if (placed.attached && placed.seat == seat && placed.cell.index == index) {
            // The board must be read before the entry is detached: with attached already false,
            // PlacedCell would return the stored copy and miss a tile turned face down since. The
            // discard below comes last for the same reason.
            placed.cell = PlacedCell(i);
            placed.attached = false;
        }
    }
    MutablePlayer(seat).DiscardCell(index);
}

std::string TavMatchState::GetPossibleCausesAsString() const {
    std::string text;
    for (auto cause : possibleCauses) {
        // Names are joined in list order with no separator; an empty list gives an empty string.
        text += CauseIdName(cause);
    }
    return text;
}

int TavMatchState::GetStartingPlayer(int seed) const {
    if (matchStateConfig.startingPlayer != TavRulesConfig::RandomStartingPlayer) {
        return matchStateConfig.startingPlayer;
    }
    // A temporary generator leaves the match's own generator and its draw count untouched.
    return MatchRandom(seed, 0).Next(matchStateConfig.playerCount);
}

std::shared_ptr<const TavMatchState> TavMatchState::Copy() const {
    // The new state starts without a generator, and CopyTo does not give it one.
    auto copy = std::make_shared<TavMatchState>();
    CopyTo(*copy);
    return copy;
}

void TavMatchState::CopyTo(TavMatchState& destination) const {
    // Every field but the generator is a plain value; the destination keeps its generator.
    destination.matchStateConfig = matchStateConfig;
    destination.statistics = statistics;
    destination.activeSpirit = activeSpirit;
    destination.turnIndex = turnIndex;
    destination.activePlayer = activePlayer;
    destination.pickedCells = pickedCells;
    destination.placedCells = placedCells;
    destination.turnConsolidationCounter = turnConsolidationCounter;
    destination.players = players;
    destination.centralBoard = centralBoard;
    destination.remainingCountdownToken = remainingCountdownToken;
    destination.remainingShrines = remainingShrines;
    destination.lastRoundTriggered = lastRoundTriggered;
    destination.possibleCauses = possibleCauses;
    destination.temporarySavedPossibleCauses = temporarySavedPossibleCauses;
    destination.winners = winners;
}

bool TavMatchState::SamePosition(const TavMatchState& other) const {
    // Placed tiles are compared as PlacedList resolves them, so an attached entry and a detached
    // one count as equal when they show the same cell.
    return matchStateConfig == other.matchStateConfig && statistics == other.statistics &&
           activeSpirit == other.activeSpirit && turnIndex == other.turnIndex &&
           activePlayer == other.activePlayer && pickedCells == other.pickedCells &&
           PlacedList() == other.PlacedList() && turnConsolidationCounter == other.turnConsolidationCounter &&
           players == other.players && centralBoard == other.centralBoard &&
           remainingCountdownToken == other.remainingCountdownToken &&
           remainingShrines == other.remainingShrines && lastRoundTriggered == other.lastRoundTriggered &&
           possibleCauses == other.possibleCauses &&
           temporarySavedPossibleCauses == other.temporarySavedPossibleCauses && winners == other.winners;
}

}  // namespace Tav::Rules
