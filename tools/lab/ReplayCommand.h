#pragma once

#include <iosfwd>
#include <string>

namespace Tav::Lab {

// Replays one saved-game text and describes the result as one JSON line:
// {"scores":[..],"winners":[..],"over":bool,"refused":[cause indexes]} or {"error":".."}.
std::string ReplayLine(const std::string& savedGame);

// Replays every line of `input`, writing one JSON line each to `output`.
int RunReplay(std::istream& input, std::ostream& output);

}  // namespace Tav::Lab
