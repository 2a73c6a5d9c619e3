// Buttons, toggles, pop-ups and badges: quiet enough to be pressed a hundred times.
#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Bell.h"
#include "voices/Wood.h"

namespace tav::soundgen {

namespace {

// InRoom swaps this in for wet and leaves dry at 1, so it sets the room's share without changing
// the direct knock's setting.
constexpr double kUiWet = 0.12;

}  // namespace

Mono ButtonTap() {
    // The canvas has to outlast its parts, because Place throws when one would run past the end:
    // 0.12 s placed at 0 fits in 0.16 s.
    Mono clip = Canvas(0.16);
    Place(clip,
          Wood({.pitch = 2300.0,
                .decay = 0.035,
                .bodyPitch = 300.0,
                .bodyLevel = 0.15,
                .clickLevel = 0.25,
                .brightness = 0.7,
                .level = 1.0,
                .seed = 21},
               0.12),
          0.0);
    return Finished(InRoom(clip, kUiWet), -7.0);
}

Mono ButtonClick() {
    // Press and release: two ticks, the second softer and a little lower.
    Mono clip = Canvas(0.2);
    Place(clip,
          Wood({.pitch = 2900.0,
                .decay = 0.025,
                .bodyPitch = 350.0,
                .bodyLevel = 0.1,
                .clickLevel = 0.3,
                .brightness = 0.8,
                .level = 1.0,
                .seed = 22},
               0.1),
          0.0);
    // Starts 55 ms in, inside the first tick's 0.1 s, so the two add where they overlap; it ends
    // at 0.155 s of the 0.2 s canvas.
    Place(clip,
          Wood({.pitch = 2500.0,
                .decay = 0.02,
                .bodyPitch = 350.0,
                .bodyLevel = 0.05,
                .clickLevel = 0.2,
                .brightness = 0.6,
                .level = 0.55,
                .seed = 23},
               0.1),
          0.055);
    return Finished(InRoom(clip, kUiWet), -8.0);
}

Mono PopupClose() {
    Mono clip = Canvas(0.9);
    Place(clip,
          Bell({.pitch = MidiToHz(86), .decay = 0.6, .brightness = 0.4, .hardness = 0.05, .level = 0.8}, 0.8),
          0.0);
    // A fifth below the first bell and overlapping it. It ends at 0.86 s, so a start more than
    // 0.04 s later needs a longer canvas.
    Place(clip,
          Bell({.pitch = MidiToHz(79), .decay = 0.7, .brightness = 0.4, .hardness = 0.05, .level = 1.0}, 0.8),
          0.06);
    return Finished(InRoom(clip, 0.2), -11.0);
}

Mono Achievement() {
    // A bright major-pentatonic sparkle landing on a held chord.
    Mono clip = Canvas(2.8);
    const int notes[] = {76, 79, 81, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Place(clip,
              Bell({.pitch = MidiToHz(notes[i]),
                    .decay = 1.8,
                    .brightness = 0.8,
                    .hardness = 0.15,
                    .level = 0.8},
                   2.2),
              0.07 * i);
    }
    // Enters one 0.07 s step after the last run note (5 * 0.07 = 0.35), an octave below the first.
    // Ending at 2.75 s, it is the part that sets the canvas length.
    Place(clip,
          Bell({.pitch = MidiToHz(64), .decay = 2.0, .brightness = 0.5, .hardness = 0.05, .level = 0.6}, 2.4),
          0.35);
    return Finished(InRoom(clip, 0.3), -4.0);
}

}  // namespace tav::soundgen
