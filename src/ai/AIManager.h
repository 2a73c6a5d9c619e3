#pragma once

// The door between a match and its computer seats: one engine per computer seat, and
// the hand-off of a turn's search to another thread.
//
// Use from the match controller (main thread):
//   manager.Init(rules, seatTypes, AIConfig::Default());      // at the deal and after each turn
//   if (manager.IsAI(seat)) { auto job = manager.BeginTurn(seat); pool.Run([job] { job->Run(); }); }
//   each frame: if (job->IsDone()) { for (auto& cause : job->TakeResult()) enqueue(cause); }
// BeginTurn copies the live match, so the worker never reads it; the live match must
// still not change before the result is taken (its causes start from that copy).
#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "AILog.h"
#include "IAIEngine.h"
#include "PersonalityLoader.h"

namespace Tav::AI {

class TurnJob {
  public:
    TurnJob(int seat, std::shared_ptr<IAIEngine> engine);

    // Plans the turn; never throws. Call once, on any thread.
    void Run();
    // Asks a running search to stop; its result is then empty.
    void Cancel() { cancel.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool IsDone() const { return done.load(std::memory_order_acquire); }
    // The causes of the seat's turn, once IsDone(); each is the seat's own.
    std::vector<Rules::GeneralCause> TakeResult();
    [[nodiscard]] int Seat() const { return seat; }
    [[nodiscard]] const std::string& StatusText() const { return status; }

  private:
    int seat;
    std::shared_ptr<IAIEngine> engine;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::vector<Rules::GeneralCause> result;
    std::string status;
};

class AIManager {
  public:
    // Builds an engine for each computer seat of `seatTypes` (one entry per seat of the
    // match). Engines of seats whose kind is unchanged are kept for the same match.
    void Init(const Rules::TavRules& rules, std::span<const Rules::PlayerType> seatTypes,
              const AIConfig& config);
    // Turns the "[AI] " commentary on for the engines built from now on. Every line goes
    // to the live rules' console and is written only while that console is enabled.
    void SetVerbose(bool on) { verbose = on; }
    // Puts a given engine on a seat (developer seats, tests).
    void SetEngine(int seat, std::shared_ptr<IAIEngine> engine);
    // Seats whose players left an online match are played by the medium personality
    // until the next Init.
    void ChangePlayerTypeAI(std::span<const bool> isAis);

    [[nodiscard]] bool IsAI(int seat) const;
    // Main thread: copies the live match for the seat's engine and returns the job to
    // run. Only one job of a manager may run at a time.
    std::shared_ptr<TurnJob> BeginTurn(int seat);
    // The same, run at once on the calling thread.
    std::vector<Rules::GeneralCause> ChooseCauses(int seat);

    [[nodiscard]] std::string GeneralStatusText() const { return "[AIManager]"; }
    [[nodiscard]] std::string PlayerStatusText(int seat) const;

  private:
    const Rules::TavRules* rules = nullptr;
    const AIConfig* config = nullptr;
    std::vector<Rules::PlayerType> types;
    std::vector<std::shared_ptr<IAIEngine>> engines;
    bool verbose = false;
};

}  // namespace Tav::AI
