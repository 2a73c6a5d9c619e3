#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Causes.h"
#include "CentralBoard.h"
#include "MatchRandom.h"
#include "Player.h"
#include "RulesConfig.h"
#include "Statistics.h"
#include "spirits/SpiritPower.h"
#include "util/InlineVector.h"

namespace Tav::Rules {

using CauseList = Brimwick::Utils::InlineVector<CauseId, 16>;
using WinnerList = Brimwick::Utils::InlineVector<std::int32_t, TavConstants::MaxPlayerCount>;
using PickedCellList = Brimwick::Utils::InlineVector<Cell, 4>;

// A tile placed this turn. While it stands on its board the entry reads the board, so
// it sees the tile turn face down; a tile taken off the board again keeps the state it
// had when it left.
struct PlacedEntry {
    Cell cell;
    std::int8_t seat = 0;
    bool attached = true;
    friend bool operator==(const PlacedEntry&, const PlacedEntry&) = default;
};
using PlacedEntryList = Brimwick::Utils::InlineVector<PlacedEntry, 8>;

// The whole state of one match, as a plain value: copying it allocates nothing, so
// snapshots, the sandbox and the search all work on copies. Only the live state of a
// rules object carries the generator. Everything outside the rules reads a match
// through a const reference to this class.
class TavMatchState {
  public:
    // Read-only view.
    [[nodiscard]] const std::optional<MatchRandom>& Random() const { return random; }
    [[nodiscard]] const TavStatistics& Statistics() const { return statistics; }
    [[nodiscard]] int TurnIndex() const { return turnIndex; }
    [[nodiscard]] int ActivePlayer() const { return activePlayer; }
    [[nodiscard]] int PlayerCount() const { return matchStateConfig.playerCount; }
    [[nodiscard]] std::span<const TavPlayer> Players() const {
        return {players.data(), static_cast<std::size_t>(PlayerCount())};
    }
    [[nodiscard]] const TavPlayer& Player(int seat) const { return players[static_cast<std::size_t>(seat)]; }
    [[nodiscard]] const TavCentralBoard& CentralBoard() const { return centralBoard; }
    [[nodiscard]] PickedCellList PickedList() const { return pickedCells; }
    [[nodiscard]] Brimwick::Utils::InlineVector<Cell, 8> PlacedList() const;
    [[nodiscard]] const CauseList& GetPossibleCauses() const { return possibleCauses; }
    [[nodiscard]] bool IsPossible(CauseId id) const { return possibleCauses.Contains(id); }
    // A tile or shrine waits to be placed on the active seat's board.
    [[nodiscard]] bool PlacementPending() const {
        return IsPossible(CauseId::ShrinePlaced) || IsPossible(CauseId::TilePlaced);
    }
    [[nodiscard]] const WinnerList& Winners() const { return winners; }
    [[nodiscard]] int RemainingCountdownToken() const { return remainingCountdownToken; }
    [[nodiscard]] int RemainingShrines() const { return remainingShrines; }
    [[nodiscard]] bool LastRoundTriggered() const { return lastRoundTriggered; }
    [[nodiscard]] std::string GetPossibleCausesAsString() const;
    [[nodiscard]] TavRulesConfig MatchStateConfig() const { return matchStateConfig; }
    [[nodiscard]] const SpiritPower& ActiveSpirit() const { return activeSpirit; }
    [[nodiscard]] bool HasSpirit() const { return !std::holds_alternative<std::monostate>(activeSpirit); }
    [[nodiscard]] bool IsOver() const { return possibleCauses.empty(); }

    // A deep copy without the generator.
    [[nodiscard]] std::shared_ptr<const TavMatchState> Copy() const;
    // Makes `destination` equal to this state in place; it keeps its own generator.
    void CopyTo(TavMatchState& destination) const;

    // For the rules.
    TavPlayer& ActivePlayerRef() { return players[static_cast<std::size_t>(activePlayer)]; }
    TavPlayer& MutablePlayer(int seat) { return players[static_cast<std::size_t>(seat)]; }
    void NextPlayer() { activePlayer = (activePlayer + 1) % PlayerCount(); }
    // The tile at `index` leaves the seat's board: placed entries naming it keep its state.
    void RemoveBoardCell(int seat, CellIndex index);
    [[nodiscard]] Cell PlacedCell(std::size_t entry) const;
    // Returns the configured seat, or the first draw of a new generator from `seed`.
    [[nodiscard]] int GetStartingPlayer(int seed) const;

    TavRulesConfig matchStateConfig{};
    std::optional<MatchRandom> random;
    TavStatistics statistics{};
    SpiritPower activeSpirit{};
    std::int32_t turnIndex = -1;
    std::int32_t activePlayer = 0;
    PickedCellList pickedCells;
    PlacedEntryList placedCells;
    std::int32_t turnConsolidationCounter = 0;
    std::array<TavPlayer, TavConstants::MaxPlayerCount> players{};
    TavCentralBoard centralBoard{};
    std::int32_t remainingCountdownToken = 0;
    std::int32_t remainingShrines = 0;
    bool lastRoundTriggered = false;
    CauseList possibleCauses;
    CauseList temporarySavedPossibleCauses;
    WinnerList winners;

    // Equal match positions; the generator is not compared.
    [[nodiscard]] bool SamePosition(const TavMatchState& other) const;
};

}  // namespace Tav::Rules
