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

  private:
    double rate;
    double burst;
    double tokens;
    std::int64_t lastMs = 0;
};

}  // namespace Tav::Server
