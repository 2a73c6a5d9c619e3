// A spirit wakes: each of the ten has a short cue of its own, told apart by contour and timbre.
#include <cstdint>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "dsp/Random.h"
#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Bell.h"
#include "voices/Drum.h"
#include "voices/Gong.h"
#include "voices/Pluck.h"
#include "voices/Wood.h"

namespace tav::soundgen {

namespace {

constexpr double kSpiritSeconds = 3.2;
constexpr double kSpiritWet = 0.3;

void SoftBell(Mono& clip, int midi, double at, double gain, double decay = 2.0) {
    Place(clip,
          Bell({.pitch = MidiToHz(midi), .decay = decay, .brightness = 0.6, .hardness = 0.1}, decay + 0.3),
          at, gain);
}

void Zither(Mono& clip, int midi, double at, double gain) {
    Place(clip, Pluck({.pitch = MidiToHz(midi), .decay = 1.8, .brightness = 0.85}, 2.2), at, gain);
}

// Beauty: a shimmering major-pentatonic arpeggio that blooms upward.
Mono Beauty() {
    Mono clip = Canvas(kSpiritSeconds);
    const int notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        SoftBell(clip, notes[i], 0.08 * i, 0.6);
    }
    return clip;
}

// Elegance: two long, unhurried zither notes with a grace note.
Mono Elegance() {
    Mono clip = Canvas(kSpiritSeconds);
    Zither(clip, 74, 0.0, 0.5);
    Zither(clip, 76, 0.06, 0.8);
    Zither(clip, 83, 0.55, 0.9);
    SoftBell(clip, 88, 0.55, 0.25);
    return clip;
}

// Wind: a gust of filtered noise carrying scattered chimes.
Mono Wind() {
    Mono clip = Canvas(kSpiritSeconds);
    Mono gust = StrikeNoise(2.2, 100.0, 201);
    FadeIn(gust, 0.7);
    FadeOut(gust, 1.2);
    Biquad::BandPass(900.0, 0.7).ProcessInPlace(gust);
    Biquad::LowPass(2500.0, 0.7).ProcessInPlace(gust);
    Place(clip, gust, 0.0, 0.5);
    Random random(202);
    const int chimes[] = {86, 88, 91, 93, 96};
    for (int i = 0; i < 7; ++i) {
        SoftBell(clip, chimes[random.Below(5)], 0.3 + 0.18 * i + random.Range(0.0, 0.08), 0.25, 1.2);
    }
    return clip;
}

// Deception: a bell answered by its own slightly wrong twin, beating against it.
Mono Deception() {
    Mono clip = Canvas(kSpiritSeconds);
    SoftBell(clip, 76, 0.0, 0.7);
    Place(clip, Bell({.pitch = MidiToHz(76.5), .decay = 2.0, .brightness = 0.5, .hardness = 0.05}, 2.3), 0.25,
          0.55);
    SoftBell(clip, 71, 0.55, 0.5);
    return clip;
}

// Strength: a low drum and a short, heavy gong.
Mono Strength() {
    Mono clip = Canvas(kSpiritSeconds);
    Place(clip, FrameDrum(70.0, 1.0, 210), 0.0);
    Place(clip, FrameDrum(70.0, 0.8, 211), 0.22);
    Place(clip, Gong({.pitch = 110.0, .decay = 2.5, .bloom = 0.2, .density = 0.8, .seed = 212}, 2.7), 0.22,
          0.7);
    return clip;
}

// Change: the same two notes trading places, up then down.
Mono Change() {
    Mono clip = Canvas(kSpiritSeconds);
    const int notes[] = {79, 84, 79, 84, 81, 76};
    for (int i = 0; i < 6; ++i) {
        SoftBell(clip, notes[i], 0.11 * i, 0.55, 1.4);
    }
    return clip;
}

// Faith: a deep temple bell with its fifth sounding above it.
Mono Faith() {
    Mono clip = Canvas(kSpiritSeconds);
    Place(clip, TempleBell(MidiToHz(57), 3.1, 0.9), 0.0);
    SoftBell(clip, 76, 0.3, 0.35, 2.4);
    return clip;
}

// Destruction: a heavy thud and a spill of tiles knocking as they fall.
Mono Destruction() {
    Mono clip = Canvas(kSpiritSeconds);
    Place(clip, FrameDrum(58.0, 1.2, 220), 0.0);
    Random random(221);
    double at = 0.05;
    for (int i = 0; i < 9; ++i) {
        Place(clip,
              Wood({.pitch = random.Range(1300.0, 2300.0),
                    .decay = 0.05,
                    .bodyLevel = 0.3,
                    .level = 0.7 - 0.05 * i,
                    .seed = static_cast<std::uint64_t>(230 + i)}),
              at);
        at += random.Range(0.03, 0.09);
    }
    Place(clip, Gong({.pitch = 95.0, .decay = 2.0, .bloom = 0.15, .density = 0.7, .seed = 240}, 2.5), 0.0,
          0.4);
    return clip;
}

// Deep: a low bowl hum with slow bells surfacing from below.
Mono Deep() {
    Mono clip = Canvas(kSpiritSeconds);
    Place(clip, TempleBell(MidiToHz(45), 3.1, 0.8), 0.0);
    SoftBell(clip, 64, 0.4, 0.35, 2.0);
    SoftBell(clip, 69, 0.9, 0.3, 1.8);
    return clip;
}

// Cunning: quick zither notes darting up and down.
Mono Cunning() {
    Mono clip = Canvas(kSpiritSeconds);
    const int notes[] = {81, 76, 84, 79, 86, 81};
    for (int i = 0; i < 6; ++i) {
        Zither(clip, notes[i], 0.075 * i, 0.6);
    }
    return clip;
}

}  // namespace

Mono SpiritNotification(int spirit) {
    using Cue = Mono (*)();
    static constexpr Cue kCues[kSpiritCount] = {Beauty, Elegance, Wind,        Deception, Strength,
                                                Change, Faith,    Destruction, Deep,      Cunning};
    return Finished(InRoom(kCues[spirit % kSpiritCount](), kSpiritWet), -3.0);
}

}  // namespace tav::soundgen
