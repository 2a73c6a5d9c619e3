#pragma once

// The debug match's computer players: planned like the match screen's, and each seat's last
// search told back, so that the board can show what the computer thought.
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ai/AIManager.h"
#include "match/ITurnPlanner.h"

namespace Tav::DevTools {

// What each computer seat is doing, written on the worker and read on the main thread.
class ComputerStatus {
  public:
    static constexpr int kSeats = 4;

    void Clear();
    void Thinking(int seat);
    void Planned(int seat, std::string text);
    // Empty for a seat that has not planned yet.
    std::string Text(int seat) const;
    // Counts every change, so that a reader sees when to look again.
    unsigned Version() const;

  private:
    mutable std::mutex mutex;
    std::array<std::string, kSeats> texts;
    unsigned version = 0;
};

class DebugPlanner final : public Match::ITurnPlanner {
  public:
    DebugPlanner(AI::AIConfig config, std::shared_ptr<ComputerStatus> status);

    void Init(const Rules::GameInstance& game) override;
    bool IsAI(int seat) const override;
    std::vector<Rules::GeneralCause> ChooseCauses(Rules::TavRules& match, int seat,
                                                  std::stop_token stop) override;

  private:
    AI::AIConfig config;
    std::shared_ptr<ComputerStatus> status;
    std::vector<Rules::PlayerType> seats;
};

}  // namespace Tav::DevTools
