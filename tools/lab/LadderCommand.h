#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Tav::Lab {

// tav-lab ladder [--games N] [--seed S] [--jobs J] [--axis spirit|dragon|both] [--only TEXT]
//   [--as KIND=PERSONALITY]...
// Plays hard against medium, medium against easy and easy against random in every spirit
// and dragon setting and prints the table of wins; exit code 0 when the ladder holds.
int RunLadder(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

}  // namespace Tav::Lab
