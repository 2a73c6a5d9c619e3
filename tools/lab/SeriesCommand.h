#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Tav::Lab {

// tav-lab series --seats hard,medium --games N --seed S [--spirit FLAG] [--dragon FLAG]
//   [--layout ID] [--jobs J] [--as KIND=PERSONALITY]...
// Prints one JSON line of series statistics; returns the process exit code.
int RunSeries(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

}  // namespace Tav::Lab
