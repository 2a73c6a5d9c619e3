#pragma once

#include <functional>

#include "rules/Causes.h"
#include "rules/MatchState.h"

namespace Tav::BoardView {

// How a board shows a refused move: the refused tile, and the tiles that explain the refusal.
// Every action may be empty; the match screen and the debug board each draw them their own way.
struct RefusalFeedback {
    using CellAction = std::function<void(Rules::CellIndex)>;
    using SeatCellAction = std::function<void(Rules::CellIndex, int seat)>;

    CellAction castleError;             // the refused castle tile
    CellAction castleBlocking;          // a castle tile that keeps it from being taken
    std::function<void()> pickedError;  // the tiles picked this turn
    CellAction castleGlow;              // a castle tile that could be taken instead
    SeatCellAction boardError;          // the refused place on a seat's board
    SeatCellAction boardGlow;           // a tile of the seat's set just made
};

// Calls the actions that explain `refusal`, reading the explaining tiles from the live state.
// `nextTapOnCastle` says where a refused spirit choice was made. Reasons that name no cell, and
// those no tile explains, show nothing.
void ShowRefusal(const Rules::GeneralConsequence& refusal, const Rules::TavMatchState& live,
                 bool nextTapOnCastle, const RefusalFeedback& feedback);

}  // namespace Tav::BoardView
