#pragma once

#include <vector>

#include "Signal.h"

namespace tav::soundgen {

// A small hall: parallel damped combs into series all-passes, with slightly different delay
// lengths per channel so that the tail spreads across the stereo field. Linear and time-invariant,
// which is what lets a music loop be folded onto itself afterwards.
struct ReverbSettings {
    double roomSize = 0.84;  // comb feedback: longer tails as it nears 1
    double damping = 0.3;    // high frequencies fade faster, like a wooden room
    double preDelaySeconds = 0.02;
    double wet = 0.3;
    double dry = 1.0;
};

Stereo ApplyReverb(const Stereo& input, const ReverbSettings& settings);
Mono ApplyReverbMono(const Mono& input, const ReverbSettings& settings);

}  // namespace tav::soundgen
