// Tiles: thick bevelled pieces of bone-like wood knocking against each other and the table.
#include <cstdint>

#include "dsp/Envelopes.h"
#include "dsp/Filters.h"
#include "effects/EffectKit.h"
#include "effects/Effects.h"
#include "voices/Wood.h"

namespace tav::soundgen {

namespace {

constexpr double kTileWet = 0.15;

struct PopInTake {
    double pitch;
    double bodyPitch;
    double bounceDelay;  // the tile settles with a second, faint knock
    std::uint64_t seed;
};

constexpr PopInTake kPopInTakes[kTilePopInVariants] = {
    {1650.0, 230.0, 0.045, 41},
    {1820.0, 250.0, 0.06, 42},
    {1540.0, 215.0, 0.052, 43},
    {1900.0, 240.0, 0.038, 44},
};

}  // namespace

Mono TilePick() {
    // Lifted off the stack: the tile scrapes its neighbour, then knocks it.
    Mono clip = Canvas(0.35);
    Mono scrape = StrikeNoise(0.05, 0.015, 31);
    FadeIn(scrape, 0.01);
    Biquad::BandPass(3200.0, 1.5).ProcessInPlace(scrape);
    Place(clip, scrape, 0.0, 0.25);
    Place(clip,
          Wood({.pitch = 2100.0,
                .decay = 0.04,
                .bodyPitch = 300.0,
                .bodyLevel = 0.1,
                .clickLevel = 0.3,
                .brightness = 1.1,
                .level = 0.8,
                .seed = 32}),
          0.025);
    Place(clip,
          Wood({.pitch = 1750.0,
                .decay = 0.05,
                .bodyPitch = 260.0,
                .bodyLevel = 0.2,
                .clickLevel = 0.25,
                .brightness = 0.9,
                .level = 1.0,
                .seed = 33}),
          0.05);
    return Finished(InRoom(clip, kTileWet), -3.0);
}

Mono TilePopIn(int variant) {
    const PopInTake& take = kPopInTakes[variant % kTilePopInVariants];
    Mono clip = Canvas(0.4);
    Place(clip,
          Wood({.pitch = take.pitch,
                .decay = 0.06,
                .bodyPitch = take.bodyPitch,
                .bodyLevel = 0.55,
                .clickLevel = 0.35,
                .brightness = 1.0,
                .level = 1.0,
                .seed = take.seed}),
          0.0);
    Place(clip,
          Wood({.pitch = take.pitch * 1.03,
                .decay = 0.03,
                .bodyPitch = take.bodyPitch,
                .bodyLevel = 0.2,
                .clickLevel = 0.2,
                .brightness = 0.7,
                .level = 0.18,
                .seed = take.seed + 100}),
          take.bounceDelay);
    return Finished(InRoom(clip, kTileWet), -2.0);
}

Mono TileDiscard() {
    // Slid across the table, then dropped on the discard pile.
    Mono clip = Canvas(0.55);
    Mono slide = StrikeNoise(0.22, 0.5, 36);
    FadeIn(slide, 0.08);
    FadeOut(slide, 0.06);
    // Felt and lacquer swallow the highs of a slide: only a soft hush is left.
    Biquad::BandPass(1100.0, 0.8).ProcessInPlace(slide);
    Biquad::LowPass(2800.0, 0.7).ProcessInPlace(slide);
    Place(clip, slide, 0.0, 0.14);
    Place(clip,
          Wood({.pitch = 1450.0,
                .decay = 0.06,
                .bodyPitch = 200.0,
                .bodyLevel = 0.6,
                .clickLevel = 0.3,
                .brightness = 0.8,
                .level = 1.0,
                .seed = 37}),
          0.2);
    return Finished(InRoom(clip, kTileWet), -4.0);
}

}  // namespace tav::soundgen
