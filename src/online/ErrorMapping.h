#pragma once

#include <QJsonObject>

#include "online/Backoff.h"
#include "online/OnlineError.h"

namespace Tav::Online {

// Turns the error object of a failed answer into one error. An object that names nothing
// known is UNKNOWN_BACKEND, never a success: only "NO_ENTRY" (nothing to find) and an
// "action_result" of "complete" with nothing else known count as success.
MaybeError CheckErrors(const QJsonObject& errors, Backoff& backoff);

}  // namespace Tav::Online
