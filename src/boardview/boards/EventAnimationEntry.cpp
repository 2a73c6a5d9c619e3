#include "boardview/boards/EventAnimationEntry.h"

#include "platform/Animator.h"

namespace Tav::BoardView {

void EventAnimationEntry::Listen(Platform::Animator& animator) const {
    // Copies: the relay may be rewired later, the animator keeps what it was given.
    animator.OnEvent("FireShrineEvent", [entry = *this] { entry.FireShrineEvent(); });
    animator.OnEvent("FireScoreEvent", [entry = *this] { entry.FireScoreEvent(); });
    animator.OnEvent("FireDragonEvent", [entry = *this] { entry.FireDragonEvent(); });
}

}  // namespace Tav::BoardView
