/*
 * Reads the system's wall clock as whole milliseconds, so the value can jump when that clock is
 * set.
 */
#include "server/ServerClock.h"

#include <chrono>

namespace Tav::Server {

std::int64_t SystemClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Tav::Server
