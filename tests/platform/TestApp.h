#pragma once

#include "harness/AppHarness.h"

namespace Tav::Testing {

// The harness with the platform tests' own assets in front of the app's.
inline AppHarness::Options TestAssets(AppHarness::Options options = {}) {
    options.assetRoots.prepend(QStringLiteral(TAV_TEST_ASSETS_DIR));
    return options;
}

}  // namespace Tav::Testing
