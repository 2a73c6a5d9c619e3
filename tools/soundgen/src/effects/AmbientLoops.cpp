// Keyed loops: they run for as long as something waits, so they must repeat without a seam.
#include <cmath>

#include "dsp/Filters.h"
#include "dsp/Mastering.h"
#include "dsp/Random.h"
#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Bell.h"
#include "voices/Wood.h"

namespace tav::soundgen {

namespace {

constexpr double kWindSeconds = 8.0;
constexpr double kWaitingSeconds = 6.0;
constexpr double kLoopTailSeconds = 3.0;
constexpr double kQuietSearchSeconds = 0.4;

Mono FinishedLoop(const Mono& rendered, std::size_t loopLength, double peakDb) {
    Mono loop = FoldLoop(rendered, loopLength);
    StartAtQuietPoint(loop, kQuietSearchSeconds);
    FinishLoop(loop, peakDb);
    return loop;
}

}  // namespace

Mono WindLoop() {
    // Noise is not periodic, so the wind is built from tapered gusts that overlap like tiles:
    // each gust starts and ends in silence, and those past the end wrap round to the start.
    const std::size_t length = SamplesFor(kWindSeconds);
    Mono rendered = Canvas(kWindSeconds + kLoopTailSeconds);
    Random random(301);
    const int gusts = 8;
    for (int i = 0; i < gusts; ++i) {
        const double gustSeconds = 2.5 + random.Range(0.0, 1.0);
        Mono gust = Canvas(gustSeconds);
        for (double& sample : gust) {
            sample = random.Bipolar();
        }
        for (std::size_t n = 0; n < gust.size(); ++n) {
            gust[n] *= std::sin(kPi * static_cast<double>(n) / static_cast<double>(gust.size()));
        }
        Biquad::BandPass(random.Range(500.0, 1100.0), 0.9).ProcessInPlace(gust);
        Biquad::LowPass(1800.0, 0.7).ProcessInPlace(gust);
        Place(rendered, gust, kWindSeconds * i / gusts, random.Range(0.6, 1.0));
    }
    return FinishedLoop(rendered, length, -6.0);
}

Mono WaitingLoop() {
    // A water clock in a quiet room: soft wooden drips, and once per cycle a far-off bell. No drip
    // falls on the seam, so the loop restarts in the quiet between two of them.
    const std::size_t length = SamplesFor(kWaitingSeconds);
    Mono rendered = Canvas(kWaitingSeconds + kLoopTailSeconds);
    const double drips[] = {0.375, 1.125, 1.875, 2.625, 3.375, 4.125, 4.875, 5.625};
    for (int i = 0; i < 8; ++i) {
        Place(rendered,
              WoodBlock(i % 2 == 0 ? 1250.0 : 1100.0, i % 4 == 0 ? 0.5 : 0.35,
                        static_cast<std::uint64_t>(310 + i)),
              drips[i]);
    }
    Place(rendered, Bell({.pitch = MidiToHz(81), .decay = 2.5, .brightness = 0.4, .hardness = 0.05}, 2.8),
          0.7, 0.3);
    return FinishedLoop(InRoom(rendered, 0.35), length, -12.0);
}

}  // namespace tav::soundgen
