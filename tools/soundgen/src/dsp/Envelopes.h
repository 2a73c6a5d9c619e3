#pragma once

#include "Signal.h"

namespace tav::soundgen {

// Attack, decay to a sustain level, hold for `holdSeconds` from the start, then release.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.3;

    double At(double time, double holdSeconds) const;
    // Total length of a note held for `holdSeconds`, release included.
    double Length(double holdSeconds) const { return holdSeconds + release; }
};

void ApplyAdsr(Mono& signal, const Adsr& envelope, double holdSeconds);

// Raised-cosine fades: they start and end with zero slope, so the edge itself makes no click.
void FadeIn(Mono& signal, double seconds);
void FadeOut(Mono& signal, double seconds);

// A short noise burst shaped like a strike: instant onset, exponential fall.
Mono StrikeNoise(double seconds, double decaySeconds, unsigned long long seed);

}  // namespace tav::soundgen
