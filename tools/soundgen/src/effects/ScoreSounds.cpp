// Sets, points and shrines: wood for what the hand does, bells for what it earns.
#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Bell.h"
#include "voices/Wood.h"

namespace tav::soundgen {

namespace {

constexpr int kSetWaveTiles = 5;
constexpr double kSetWaveStep = 0.07;

}  // namespace

Mono SetConsolidate() {
    // The set flips over in a wave, tile by tile, and settles on a soft open chord.
    Mono clip = Canvas(2.7);
    for (int i = 0; i < kSetWaveTiles; ++i) {
        const double step = static_cast<double>(i);
        Place(clip,
              Wood({.pitch = 1500.0 + 130.0 * step,
                    .decay = 0.045,
                    .bodyPitch = 240.0,
                    .bodyLevel = 0.3,
                    .clickLevel = 0.3,
                    .level = 0.75,
                    .seed = static_cast<std::uint64_t>(50 + i)}),
              kSetWaveStep * step);
    }
    const double chordAt = kSetWaveStep * kSetWaveTiles;
    const int chord[] = {69, 76, 81, 83};  // A, E, A, B: an open pentatonic sonority
    for (int i = 0; i < 4; ++i) {
        Place(clip,
              Bell({.pitch = MidiToHz(chord[i]), .decay = 2.2, .brightness = 0.6, .hardness = 0.1}, 2.2),
              chordAt + 0.03 * i, 0.55);
    }
    return Finished(InRoom(clip, 0.25), -2.0);
}

Mono PointsTake() {
    // Points flying to the score: a quick rising run of small bells.
    Mono clip = Canvas(1.5);
    const int run[] = {81, 84, 86, 88};
    for (int i = 0; i < 4; ++i) {
        Place(clip, Bell({.pitch = MidiToHz(run[i]), .decay = 1.1, .brightness = 0.7, .hardness = 0.2}, 1.3),
              0.06 * i, 0.7 + 0.1 * i);
    }
    return Finished(InRoom(clip, 0.25), -5.0);
}

Mono PointsGive() {
    // Points leaving: two duller bells falling.
    Mono clip = Canvas(1.3);
    Place(clip, Bell({.pitch = MidiToHz(79), .decay = 0.9, .brightness = 0.35, .hardness = 0.05}, 1.1), 0.0);
    Place(clip, Bell({.pitch = MidiToHz(74), .decay = 1.0, .brightness = 0.3, .hardness = 0.05}, 1.1), 0.11);
    return Finished(InRoom(clip, 0.25), -6.0);
}

Mono ShrineTake() {
    // A small temple bell, struck once, over the wooden knock of the shrine being lifted.
    Mono clip = Canvas(3.2);
    Place(clip, Wood({.pitch = 1200.0, .decay = 0.06, .bodyPitch = 190.0, .bodyLevel = 0.5, .seed = 61}),
          0.0);
    Place(clip, TempleBell(MidiToHz(69), 3.0, 0.8), 0.04);
    return Finished(InRoom(clip, 0.3), -3.0);
}

Mono ShrinePlace() {
    // A heavier piece set down, answered by a short ring of the shrine's bell.
    Mono clip = Canvas(2.0);
    Place(clip,
          Wood({.pitch = 980.0,
                .decay = 0.08,
                .bodyPitch = 170.0,
                .bodyLevel = 0.8,
                .brightness = 0.7,
                .seed = 62}),
          0.0);
    Place(clip, Bell({.pitch = MidiToHz(76), .decay = 1.4, .brightness = 0.5, .hardness = 0.1}, 1.8), 0.05,
          0.5);
    return Finished(InRoom(clip, 0.3), -3.0);
}

}  // namespace tav::soundgen
