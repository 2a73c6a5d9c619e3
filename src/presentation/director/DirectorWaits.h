#pragma once

namespace Tav::Presentation {

// The castle and boards take the colour of the seat to move this long into a consequence; another
// seat's pass in portrait waits until the held screen covers the boards changing.
inline constexpr double kBackgroundDelay = 0.5;
inline constexpr double kBackgroundAfterOthersPass = 3.0;
// While a person may take a first tile, the free top floor shakes this often.
inline constexpr double kFirstPickGlowEvery = 5.0;
// The start of a match: the side slots are laid out for this long before they settle.
inline constexpr double kStartSettles = 1.0;

// Picks. Another seat's pick is held this long, so the player can follow it.
inline constexpr double kOthersPick = 2.0;
// A closed pair: the board comes up, then the ghosts, then the side slots go.
inline constexpr double kBoardComesUp = 0.3;
inline constexpr double kPairSettles = 1.1;
// A shrine taken from its slot: its flight to the reserve starts after, the sequence ends after.
inline constexpr double kShrineTakeFlight = 1.55;
inline constexpr double kShrinePicked = 1.95;
// The discard slot: its point flies after, the picked tile goes after, the slot settles after.
inline constexpr double kDiscardPointFlight = 1.55;
inline constexpr double kDiscardShown = 2.0;
inline constexpr double kDiscardSettles = 1.0;
// A dragon token: its point flies after, the widget is shown for.
inline constexpr double kCountdownPointFlight = 1.0;
inline constexpr double kCountdownShown = 1.5;

// Placements: a shrine's points fly to the score after.
inline constexpr double kShrinePointFlight = 1.0;

// Sets: each tile turns this long after the one before; the set lies turned, then its points fly.
inline constexpr double kSetFlipStep = 0.07;
inline constexpr double kSetTurned = 1.0;
inline constexpr double kSetPointFlight = 0.5;
inline constexpr double kSetBadgeShown = 1.0;
// The end of a consolidation: the waiting tiles go.
inline constexpr double kConsolidationEnds = 1.0;
// Another seat's end of consolidation follows its notice after.
inline constexpr double kOthersConsolidationNotice = 0.5;

// The dragon's points of a turn: shown, flown, settled.
inline constexpr double kDragonShown = 2.0;
inline constexpr double kDragonPointFlight = 1.55;
inline constexpr double kDragonSettles = 2.0;

// A pass: the ring turns; with a board shown it first waits for the board to go.
inline constexpr double kBoardLeaves = 1.0;
inline constexpr double kTurnAnnounce = 1.0;
// Another seat's pass in portrait: the screen is held this long while the boards change behind it,
// above the table and below the options, pop-ups and flights, which stay live.
inline constexpr double kScreenFrozen = 4.0;
inline constexpr double kScreenFreezeZ = 998;

}  // namespace Tav::Presentation
