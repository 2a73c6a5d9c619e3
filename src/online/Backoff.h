#pragma once

#include <chrono>

#include "online/OnlineError.h"

namespace Tav::Online {

// The one back-off of all requests: throttled requests wait 1, 2, 4 and 8 seconds, and the
// fifth throttled answer in a row is reported as TOO_MANY_TRIES. Any answer that is not
// throttled starts the count again, so a later throttle begins with the short wait.
class Backoff {
  public:
    static constexpr int kMaxResends = 4;

    [[nodiscard]] std::chrono::milliseconds NextWait() const {
        return std::chrono::milliseconds(1000LL << exponent);
    }
    [[nodiscard]] int Exponent() const { return exponent; }
    [[nodiscard]] bool Resending() const { return resending; }

    // A throttled answer: resend (BACKEND_THROTTLE) or give up (TOO_MANY_TRIES).
    OnlineError Throttled() {
        if (exponent < kMaxResends) {
            return {ErrorCode::BACKEND_THROTTLE};
        }
        Reset();
        return {ErrorCode::TOO_MANY_TRIES};
    }
    void WaitStarted() { resending = true; }
    void WaitDone() { ++exponent; }
    void Reset() {
        exponent = 0;
        resending = false;
    }

  private:
    int exponent = 0;
    bool resending = false;
};

}  // namespace Tav::Online
