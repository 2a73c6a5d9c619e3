#pragma once

#include <string_view>
#include <vector>

#include "music/Score.h"

namespace tav::soundgen {

// Reads a line of notes written one after another, such as "r:1 A4:1 C5:.5 D5:1.5^":
// a pitch (letter, optional # or b, octave) or "r" for a rest, a colon and a length in beats,
// then "^" for an accent or "_" for a soft note. Throws on anything it cannot read, so a typo
// fails the build rather than playing a wrong note.
std::vector<NoteEvent> Line(double startBeat, std::string_view text);

int NoteNumber(std::string_view name);

}  // namespace tav::soundgen
