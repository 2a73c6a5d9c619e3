#pragma once

#include "rules/Causes.h"

namespace Tav::BoardView {

// What a side does with its mark of the active seat's colour: the castle's glow, or the raised
// edge of the seat's own panel.
enum class Mark { Unlit, Lit, Unchanged };

struct LitSides {
    Mark castle;
    Mark board;  // the active seat's panel; every other panel is unlit
};

// Decides both sides from the cause the next tap makes and whether that tap is on the castle.
// The side that takes the next move is lit and the other unlit; while a spirit is paid for or
// played neither is, since the spirit's own marks lead the eye. With only the pass left the
// castle marks the seat when the tap is its, and a panel keeps what the turn last showed there.
[[nodiscard]] LitSides LitSidesFor(Rules::CauseId next, bool nextTapOnCastle);

}  // namespace Tav::BoardView
