#pragma once

// Paces a match played by computer seats so that a developer can follow it: it listens to the
// match's notifications, holds the computer back until a key where its settings say, shows a
// status line and writes timing lines. It drives nothing: each frame it tells whether the
// computer may take its next action.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tav::DevTools {

enum class PaceStep { EveryStep = 0, EveryTurn = 1, EveryTurnCycle = 2, EveryMatch = 3 };

struct PaceSettings {
    PaceStep step = PaceStep::EveryTurn;
    bool waitForKey = false;
    // Write how long each action and each whole turn took.
    bool timeIt = false;
};

class TrainingPace {
  public:
    // `now` gives the time in seconds.
    TrainingPace(PaceSettings settings, std::function<double()> now);

    void TurnEnded();
    void GameEnded() { gameEnded = true; }
    void WaitingForComputer() { needsAction = true; }
    void PressKey() { keyPressed = true; }

    // One frame. True when the computer may take its next action now.
    bool Frame(int activeSeat, const std::string& computerStatus);

    [[nodiscard]] const std::string& Status() const { return status; }
    [[nodiscard]] bool Ended() const { return where == Where::Ended; }
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

  private:
    enum class Where { Start, Top, AtTurnCheck, AtAction, Ended };
    bool WaitingForKey();
    bool TurnCheck(int activeSeat, const std::string& computerStatus);
    bool Action(const std::string& computerStatus);

    PaceSettings settings;
    std::function<double()> now;
    Where where = Where::Start;
    bool turnEnded = false;
    bool gameEnded = false;
    bool needsAction = false;
    bool keyPressed = false;
    double turnStart = 0.0;
    double actionStart = 0.0;
    // The length of the turn that just ended, written with the next action.
    std::optional<double> endedTurn;
    std::string status;
    std::vector<std::string> lines;
};

}  // namespace Tav::DevTools
