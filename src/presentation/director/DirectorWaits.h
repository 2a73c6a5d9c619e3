#pragma once

namespace Tav::Presentation {

// A beat after a consequence's sequence, so one move reads apart from the next.
inline constexpr double kConsequenceBeat = 0.15;
// How long points take to land on the panels after a set or a placement.
inline constexpr double kPointsLanding = 0.35;
// A pass: the new seat's turn is announced this long after the ring has turned.
inline constexpr double kTurnAnnounce = 0.3;

}  // namespace Tav::Presentation
