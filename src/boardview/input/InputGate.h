#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/Causes.h"
#include "rules/MatchState.h"

namespace Tav::BoardView {

// What a tutorial step lets the player touch, as flags.
enum class InteractionFilter : unsigned {
    None = 0,
    TurnPass = 1,
    ShrinePick = 2,
    DiscardPick = 4,
    SummonDragon = 16,
    SpiritPopup = 32,
    DragonPopup = 64,
    CentralBoard = 128,
    PersonalBoard = 256,
    SpiritSacrifice = 512,
};

// One tutorial step's limits: the filters, and the castle tiles and first seat's board places
// (tiles or ghosts) it opens. Empty index lists open none.
struct TutorialGate {
    unsigned filters = 0;
    std::vector<Rules::CellIndex> centralBoardIndexes;
    std::vector<Rules::CellIndex> playerBoardIndexes;

    [[nodiscard]] bool Allows(InteractionFilter filter) const {
        return (filters & static_cast<unsigned>(filter)) != 0;
    }
};

// The input side's modes while a spirit is paid for or played.
struct InputModes {
    bool tileDiscarding = false;  // the next board tap names the own tile that pays the spirit
    bool spiritStep = false;      // the next tap is a step of the activated spirit
    bool spiritStepParameterOne = false;
};

// The cause a plain tap builds next: the first possible of the board moves, else a pass.
[[nodiscard]] Rules::CauseId ExpectedCause(const Rules::TavMatchState& state);

// Whether the next tap belongs on the castle (true) or on a board.
[[nodiscard]] bool NextTapOnCastle(const InputModes& modes, Rules::CauseId expected, Rules::SpiritType spirit,
                                   bool tryingSpirit = false);

// The cause that skips the current optional spirit step from the Done button, when the shown
// state has one for a local seat.
[[nodiscard]] std::optional<Rules::GeneralCause> SpiritSkipCause(const Rules::TavMatchState& state,
                                                                 bool local);

// What may be touched after a consequence, for the state shown.
struct Gate {
    bool castle = false;           // castle tiles
    std::array<bool, 4> boards{};  // each seat's board tiles
    bool ghosts = false;
    bool shrinePick = false;
    bool discardPick = false;
    bool pass = false;
    bool passIn = false;  // the pass plaque is raised
    bool quit = false;    // Done: ends the consolidation, or skips the spirit's optional step
    std::optional<Rules::GeneralCause> quitSkips;
    bool summon = false;
    bool spiritPopup = false;
    bool dragonPopup = false;
    bool avatars = false;  // portrait: the avatars that choose a seat's board
    bool cancelDiscard = false;
    bool shrinePayment = false;  // a shrine instead of a tile pays the spirit, until one is sent
    bool goToMove = false;       // portrait: the move waits on the seat's own board while the castle shows
};

struct GateFacts {
    const Rules::TavMatchState* shown = nullptr;
    bool local = false;  // the shown state's active seat plays at this device
    InputModes modes;
    Rules::CauseId expected = Rules::CauseId::TurnPassed;
    bool navigation = true;                  // the avatars may switch boards
    bool paymentSent = false;                // the spirit's payment has gone to the rules
    bool castleShown = false;                // portrait: the castle is on screen rather than a board
    const TutorialGate* tutorial = nullptr;  // in a lesson, the current step
};

[[nodiscard]] Gate ComputeGate(const GateFacts& facts);

}  // namespace Tav::BoardView
