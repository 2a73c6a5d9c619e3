#pragma once

#include <functional>

namespace Tav::Platform {
class Animator;
}

namespace Tav::BoardView {

// Relays the moments a clip shows points or shrines arriving to whoever draws those numbers:
// numbers on screen change only when the animation says so.
struct EventAnimationEntry {
    std::function<void()> shrineAction;
    std::function<void()> scoreAction;
    std::function<void()> dragonAction;

    void FireShrineEvent() const {
        if (shrineAction) {
            shrineAction();
        }
    }
    void FireScoreEvent() const {
        if (scoreAction) {
            scoreAction();
        }
    }
    void FireDragonEvent() const {
        if (dragonAction) {
            dragonAction();
        }
    }

    // Listens to an animator's clip events of the same names.
    void Listen(Platform::Animator& animator) const;
};

}  // namespace Tav::BoardView
