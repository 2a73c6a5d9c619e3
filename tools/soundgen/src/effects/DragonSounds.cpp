// The dragon's countdown and the end of the match: gongs.
#include <cstdint>

#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Bell.h"
#include "voices/Drum.h"
#include "voices/Gong.h"

namespace tav::soundgen {

namespace {

constexpr double kFirstTokenPitch = 150.0;
constexpr double kPitchStepPerToken = 0.92;  // each token a little deeper than the last
constexpr double kGongWet = 0.2;

}  // namespace

Mono DragonToken(int tokensTakenBefore) {
    const double step = static_cast<double>(tokensTakenBefore);
    double pitch = kFirstTokenPitch;
    for (int i = 0; i < tokensTakenBefore; ++i) {
        pitch *= kPitchStepPerToken;
    }
    const double seconds = 3.6 + 0.35 * step;
    Mono clip = Canvas(seconds + 0.5);
    Place(clip,
          Gong({.pitch = pitch,
                .decay = 3.2 + 0.4 * step,
                .bloom = 0.45 + 0.05 * step,
                .density = 0.8 + 0.07 * step,
                .malletLevel = 0.5,
                .seed = static_cast<std::uint64_t>(70 + tokensTakenBefore)},
               seconds),
          0.0);
    return Finished(InRoom(clip, kGongWet), -2.0);
}

Mono DragonLastTurn() {
    // The last token: the deepest gong, struck hard, with a drum under it.
    Mono clip = Canvas(8.0);
    Place(clip,
          Gong({.pitch = 62.0, .decay = 7.0, .bloom = 0.9, .density = 1.5, .malletLevel = 0.7, .seed = 79},
               7.5),
          0.0);
    Place(clip, FrameDrum(55.0, 1.2, 80), 0.0);
    return Finished(InRoom(clip, kGongWet), -1.0);
}

Mono GameEnd() {
    // A gong, then bells climbing to a calm, resolved chord.
    Mono clip = Canvas(7.0);
    Place(clip, Gong({.pitch = 84.0, .decay = 6.0, .bloom = 0.4, .density = 1.1, .seed = 90}, 6.5), 0.0, 0.8);
    const int run[] = {69, 72, 76, 79, 81, 84};
    for (int i = 0; i < 6; ++i) {
        Place(clip, Bell({.pitch = MidiToHz(run[i]), .decay = 2.8, .brightness = 0.6, .hardness = 0.1}, 4.0),
              0.6 + 0.16 * i, 0.45);
    }
    const int chord[] = {57, 64, 69, 76};
    for (int i = 0; i < 4; ++i) {
        Place(clip,
              Bell({.pitch = MidiToHz(chord[i]), .decay = 4.0, .brightness = 0.4, .hardness = 0.05}, 5.0),
              1.7 + 0.02 * i, 0.4);
    }
    return Finished(InRoom(clip, 0.3), -1.0);
}

}  // namespace tav::soundgen
