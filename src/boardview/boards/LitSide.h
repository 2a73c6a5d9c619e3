#pragma once

#include "rules/Causes.h"

namespace Tav::BoardView {

// Where the active seat's colour shows: on the castle's glow or on the edge of its own panel,
// whichever takes its next move, and on neither while a spirit is paid for or played, whose own
// marks lead the eye then. The castle and the boards both ask here, so one side is lit at most.
enum class LitSide { None, Castle, Board };

[[nodiscard]] LitSide LitSideFor(Rules::CauseId next, bool nextTapOnCastle);

}  // namespace Tav::BoardView
