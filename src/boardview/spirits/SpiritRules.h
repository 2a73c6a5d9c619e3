#pragma once

#include <optional>
#include <vector>

#include "rules/Causes.h"
#include "rules/MatchState.h"
#include "rules/Powers.h"
#include "rules/spirits/SpiritPower.h"

namespace Tav::BoardView::Spirits {

// What the match screen shows of the match's spirit power, read from a state's step fields only:
// where its steps are made, which ghosts they offer and which step the panel shows.

[[nodiscard]] Rules::SpiritType MatchSpirit(const Rules::TavMatchState& state);
// 1 to 10 for the spirit of the match, 0 without one: the index of its pictures and texts.
[[nodiscard]] int SpiritIndex(const Rules::TavMatchState& state);
// The powers whose steps are taps on the castle; the others work on the seat's own board.
[[nodiscard]] bool ActsOnCastle(Rules::SpiritType spirit);
// The power has been paid for and waits for a step or its effect.
[[nodiscard]] bool IsUnderway(const Rules::TavMatchState& state);

// The castle places the power's current step may take, for the dimming of the rest. Elegance's
// first pick keeps them in its own lists rather than the shared one.
[[nodiscard]] std::vector<Rules::CellIndex> CastlePlacesInPlay(const Rules::TavMatchState& state);

// Paying with a shrine is offered: Faith needs one shrine of its own to place afterwards.
[[nodiscard]] bool OffersShrinePayment(const Rules::TavMatchState& state);

enum class Ghosts { None, Tiles, Shrines, WindShrines };
// The ghosts the power's current step places on the active seat's board.
[[nodiscard]] Ghosts GhostsFor(const Rules::TavMatchState& state);

// A ghost of a spirit step names its own place; the step's cause names the place above it
// (Wind's shrine, Strength's tiles, which go there), the place itself (Faith's effect) or the
// tile below (a shrine crowning a set), as a board tap on that place would.
[[nodiscard]] Rules::CellIndex GhostTapPlace(const Rules::TavMatchState& state, Rules::CellIndex ghost);

// While the Spirit of Change waits for the set its chosen tile joins: every place of the candidate
// sets that hold `place`, the chosen tile left out. Empty at any other time.
[[nodiscard]] std::vector<Rules::CellIndex> ChangeSetsHolding(const Rules::TavMatchState& state,
                                                              Rules::CellIndex place);
// Whether one candidate set of the Spirit of Change holds both places (it then waits for its set).
[[nodiscard]] bool ChangeSetHoldsBoth(const Rules::TavMatchState& state, Rules::CellIndex first,
                                      Rules::CellIndex second);

// The step the panel shows for a state mid-power: 0 the first step after payment, then 1, 2.
[[nodiscard]] int PanelStep(const Rules::TavMatchState& state);

}  // namespace Tav::BoardView::Spirits
