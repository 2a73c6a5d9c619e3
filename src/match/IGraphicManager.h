#pragma once

#include <cstdint>

#include "match/MatchProblem.h"
#include "platform/Routine.h"
#include "rules/Causes.h"

namespace Tav::Rules {
class TavRules;
class TavMatchState;
struct PlayerInstance;
}  // namespace Tav::Rules

namespace Tav::Match {

// The view of a match scene as the controller sees it: the match screen, the developer board, or
// a test's recorder. Consequences come one at a time, each with the snapshot of the match right
// after its cause; the view tells the controller when it may send the next
// (MatchController::GiveConsequenceClearance).
class IGraphicManager {
  public:
    virtual ~IGraphicManager() = default;

    // Before any consequence of a new set-up.
    virtual void Init(const Rules::TavRules& rules, bool isNewGame) = 0;
    // False before the start consequences of a rebuilt match.
    virtual void SetInitDone(bool done) = 0;
    // Plays one consequence; the routine ends when it has been played.
    virtual Platform::Routine ApplyConsequence(Rules::GeneralConsequence consequence) = 0;
    // Redraws everything from a state at once.
    virtual void ApplyMatchStateSnapshot(const Rules::TavMatchState& state) = 0;
    // Shows a pop-up about the match's record; one that leaves the match calls Quit.
    virtual void ShowProblem(const MatchProblem& problem) = 0;

    // The castle's build-up at a set-up, and its skip for a lesson.
    virtual void BuildCentralBoard(const Rules::TavMatchState& state, bool animated) {
        (void)state;
        (void)animated;
    }
    virtual void SkipCentralBoardAnimation() {}
    virtual void SetTurnOrderSummaryVisible(bool visible) { (void)visible; }
    virtual void HideClocks() {}
    // An online seat's turn clock: the seconds it has left; only the seat to move runs.
    virtual void UpdateClock(int seat, std::int64_t seconds, bool paused, bool expired) {
        (void)seat;
        (void)seconds;
        (void)paused;
        (void)expired;
    }
    // Someone else plays a seat from now on (an online seat the computer took over): its name
    // and picture change on every view at once, the game-over summary's included.
    virtual void ShowSeat(int seat, const Rules::PlayerInstance& player) {
        (void)seat;
        (void)player;
    }
    // The developer board plays each consequence as one step and needs no pacing.
    virtual bool IsDeveloperView() const { return false; }
};

}  // namespace Tav::Match
