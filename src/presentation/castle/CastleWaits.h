#pragma once

namespace Tav::Presentation {

// Seconds between two columns of the castle rising at the start.
inline constexpr double kColumnRevealStep = 0.04;
// A picked tile hides at once; its castle view goes after its flight has started.
inline constexpr double kPickedTileHandOver = 0.2;
// Seconds the picked tile flies from its castle place to its slot.
inline constexpr double kPickedTileFlight = 0.45;
// How high the picked tile's arc rises, in design units.
inline constexpr double kPickedTileArc = 80;
// A spirit's destruction: the tile dissolves for 1 s and 1 s more, and is removed 2 s later.
inline constexpr double kDestructionFirstWait = 1.0;
inline constexpr double kDestructionSecondWait = 1.0;
inline constexpr double kDestructionRemoval = 2.0;
// Resetting the picked slots: a short beat, and a longer one for a local player to see them go.
inline constexpr double kPickedResetBeat = 0.1;
inline constexpr double kPickedResetLocal = 1.7;
// A side slot that is switched off hides once its "out" clip has played.
inline constexpr double kSideSlotHide = 1.0;

}  // namespace Tav::Presentation
