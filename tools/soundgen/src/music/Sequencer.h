#pragma once

#include "dsp/Signal.h"
#include "music/Score.h"

namespace tav::soundgen {

// Plays every track of the piece into one stereo loop: voices, room, seam and level.
Stereo RenderPiece(const Piece& piece);

}  // namespace tav::soundgen
