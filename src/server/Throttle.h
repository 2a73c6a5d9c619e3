#pragma once

#include <algorithm>
#include <cstdint>

namespace Tav::Server {

// A token bucket per connection: a burst of `capacity` requests, refilled at `perSecond`.
class Throttle {
  public:
    Throttle(double perSecond, double capacity) : rate(perSecond), burst(capacity), tokens(capacity) {}

    bool Allow(std::int64_t nowMs) {
        if (lastMs != 0) {
            tokens = std::min(burst, tokens + static_cast<double>(nowMs - lastMs) * rate / 1000.0);
        }
        lastMs = nowMs;
        if (tokens < 1.0) {
            return false;
        }
        tokens -= 1.0;
        return true;
    }

    // Takes more for a request whose answer cost more than one: the requests after it wait
    // until the bucket has refilled, however long that takes, up to one whole burst.
    void Charge(double extra) { tokens = std::max(-burst, tokens - extra); }

  private:
    double rate;
    double burst;
    double tokens;
    std::int64_t lastMs = 0;
};

}  // namespace Tav::Server
