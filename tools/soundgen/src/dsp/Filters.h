#pragma once

#include "Signal.h"

namespace tav::soundgen {

// Second-order section with the usual cookbook designs; direct form I in double precision.
class Biquad {
  public:
    static Biquad LowPass(double frequency, double q);
    static Biquad HighPass(double frequency, double q);
    // Unity gain at the centre frequency, so a resonant mode's level does not depend on its Q.
    static Biquad BandPass(double frequency, double q);

    double Process(double input);
    void ProcessInPlace(Mono& signal);

  private:
    Biquad(double b0, double b1, double b2, double a1, double a2);

    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

// Removes the DC offset left by asymmetric envelopes; the corner is far below anything audible.
void RemoveDc(Mono& signal);

}  // namespace tav::soundgen
