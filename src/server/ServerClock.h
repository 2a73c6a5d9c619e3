#pragma once

#include <atomic>
#include <cstdint>

namespace Tav::Server {

// Milliseconds since the epoch. Every deadline of the server (turn clocks, lock-outs, token
// expiry, throttling) reads this one clock, so tests can step time instead of waiting.
class ServerClock {
  public:
    virtual ~ServerClock() = default;
    [[nodiscard]] virtual std::int64_t NowMs() const = 0;
};

class SystemClock final : public ServerClock {
  public:
    [[nodiscard]] std::int64_t NowMs() const override;
};

// A clock that moves only when told to.
class ManualClock final : public ServerClock {
  public:
    explicit ManualClock(std::int64_t startMs) : now(startMs) {}
    [[nodiscard]] std::int64_t NowMs() const override { return now.load(); }
    void Advance(std::int64_t ms) { now += ms; }

  private:
    std::atomic<std::int64_t> now;
};

}  // namespace Tav::Server
