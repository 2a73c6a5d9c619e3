#pragma once

namespace Tav::Rules {
class TavRules;
}

namespace Tav::Match {

// The player's input as the controller sees it: taps become causes elsewhere and arrive through
// MatchController::EnqueueCause.
class IInteractionManager {
  public:
    virtual ~IInteractionManager() = default;

    // Binds the cause builder to the rules of a new set-up.
    virtual void Bind(const Rules::TavRules& rules) = 0;
    // Before every cause; the view re-arms the input after each consequence it plays.
    virtual void BlockAllInteractions(bool avatarsInteractable) = 0;
};

}  // namespace Tav::Match
