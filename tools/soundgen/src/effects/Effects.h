#pragma once

#include "dsp/Signal.h"

namespace tav::soundgen {

// Buttons, toggles and pop-ups: short, quiet, woody.
Mono ButtonTap();
Mono ButtonClick();
Mono PopupClose();
Mono Achievement();

// Tiles: picked from the castle, placed on a board (several takes), discarded.
Mono TilePick();
inline constexpr int kTilePopInVariants = 4;
Mono TilePopIn(int variant);
Mono TileDiscard();

// Sets and score: a set consolidating, points won and lost, shrines taken and placed.
Mono SetConsolidate();
Mono PointsTake();
Mono PointsGive();
Mono ShrineTake();
Mono ShrinePlace();

// Turns: the start of a local seat's turn, one motif per seat.
inline constexpr int kSeatCount = 4;
Mono TurnStart(int seat);

// Dragon countdown: one gong per token taken, growing deeper as the end nears, and the last turn.
inline constexpr int kDragonTokenClips = 7;  // a four-player match has seven tokens
Mono DragonToken(int tokensTakenBefore);
Mono DragonLastTurn();
Mono GameEnd();

// Spirits, in their configuration order: Beauty, Elegance, Wind, Deception, Strength, Change,
// Faith, Destruction, Deep, Cunning.
inline constexpr int kSpiritCount = 10;
Mono SpiritNotification(int spirit);

// Keyed loops, seamless.
Mono WindLoop();
Mono WaitingLoop();

}  // namespace tav::soundgen
