#pragma once

namespace Tav::Platform {

// Makes the platform's QML types available as "import Tav.Platform".
void RegisterQmlTypes();

}  // namespace Tav::Platform
