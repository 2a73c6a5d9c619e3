// The turn passing to a local seat: one short bell motif per seat, so each player learns theirs.
#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Bell.h"

namespace tav::soundgen {

namespace {

struct Motif {
    int notes[3];
    int count;
    double step;
};

// All in A minor pentatonic, each with its own contour: up a fifth, up and back, a climbing
// triad, and a fall.
constexpr Motif kSeatMotifs[kSeatCount] = {
    {{69, 76, 0}, 2, 0.12},
    {{72, 79, 76}, 3, 0.1},
    {{74, 79, 81}, 3, 0.09},
    {{84, 76, 0}, 2, 0.14},
};

}  // namespace

Mono TurnStart(int seat) {
    const Motif& motif = kSeatMotifs[seat % kSeatCount];
    Mono clip = Canvas(1.8);
    for (int i = 0; i < motif.count; ++i) {
        const bool last = i == motif.count - 1;
        Place(clip,
              Bell({.pitch = MidiToHz(motif.notes[i]),
                    .decay = last ? 1.5 : 0.8,
                    .brightness = 0.6,
                    .hardness = 0.12},
                   1.6),
              motif.step * i, last ? 1.0 : 0.75);
    }
    return Finished(InRoom(clip, 0.25), -6.0);
}

}  // namespace tav::soundgen
