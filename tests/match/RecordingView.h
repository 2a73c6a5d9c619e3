#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/IGraphicManager.h"
#include "rules/GameRecord.h"
#include "rules/MatchState.h"

namespace Tav::Match {
class MatchController;
}

namespace Tav::Match::Testing {

// A view that shows nothing: it records every consequence it is given, holds it for a few frames
// as a real view would while it plays, then gives the controller clearance for the next one.
class RecordingView final : public IGraphicManager {
  public:
    // Frames a consequence takes to "play": enough that the rules run ahead of the view.
    static constexpr int kPlayFrames = 2;

    struct Played {
        Rules::ConsequenceId id;
        int playerId;
        std::shared_ptr<const Rules::TavMatchState> snapshot;
    };

    void Attach(MatchController* owner) { controller = owner; }

    void Init(const Rules::TavRules& rules, bool isNewGame) override;
    void SetInitDone(bool done) override { initDone = done; }
    Platform::Routine ApplyConsequence(Rules::GeneralConsequence consequence) override;
    void ApplyMatchStateSnapshot(const Rules::TavMatchState& state) override;
    void ShowProblem(const MatchProblem& problem) override { problems.push_back(problem); }
    void UpdateClock(int seat, std::int64_t seconds, bool paused, bool expired) override {
        clocks.push_back({seat, seconds, paused, expired});
    }
    void ShowSeat(int seat, const Rules::PlayerInstance& player) override { seats.push_back({seat, player}); }

    int Count(Rules::ConsequenceId id) const;
    bool Saw(Rules::ConsequenceId id) const { return Count(id) > 0; }

    std::vector<Played> played;
    std::vector<MatchProblem> problems;
    struct ClockShown {
        int seat;
        std::int64_t seconds;
        bool paused;
        bool expired;
    };
    std::vector<ClockShown> clocks;
    struct SeatShown {
        int seat;
        Rules::PlayerInstance player;
    };
    std::vector<SeatShown> seats;
    int inits = 0;
    int redraws = 0;
    bool initDone = true;
    // Set by a view that must not release the next consequence (a test that checks the gate).
    bool holdClearance = false;

  private:
    MatchController* controller = nullptr;
};

}  // namespace Tav::Match::Testing
