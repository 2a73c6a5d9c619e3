#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ai/PersonalityLoader.h"

namespace Tav::Lab {

// tav-lab series --seats hard,medium --games N --seed S [--spirit FLAG] [--dragon FLAG]
//   [--layout ID] [--jobs J] [--as KIND=PERSONALITY]...
// Prints one JSON line of series statistics; returns the process exit code.
// "KIND=PERSONALITY": the difficulty KIND plays the shipped personality of that name
// (throws when it cannot be read); false when the text is not of that form.
bool SetPersonality(AI::AIConfig& config, const std::string& value);

int RunSeries(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

}  // namespace Tav::Lab
