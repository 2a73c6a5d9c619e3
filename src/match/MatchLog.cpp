/*
 * Defines the one logging category that the match code writes to.
 */
#include "match/MatchLog.h"

namespace Tav::Match {

Q_LOGGING_CATEGORY(LogMatch, "tav.match")

}  // namespace Tav::Match
