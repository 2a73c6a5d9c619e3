#pragma once

namespace Tav::DevTools {

// Makes the developer scene's C++ objects known as "import Tav.DevTools", before its templates load.
void RegisterQmlTypes();

}  // namespace Tav::DevTools
