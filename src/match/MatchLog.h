#pragma once

#include <QLoggingCategory>

namespace Tav::Match {

// Saves skipped, refused or not written, replays that stopped: what a developer reads afterwards.
Q_DECLARE_LOGGING_CATEGORY(LogMatch)

}  // namespace Tav::Match
