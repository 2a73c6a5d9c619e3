#include "effects/EffectKit.h"

#include "dsp/Mastering.h"
#include "dsp/Reverb.h"

namespace tav::soundgen {

namespace {

constexpr ReverbSettings kRoom{0.72, 0.45, 0.008, 0.0, 1.0};

}  // namespace

Mono Canvas(double seconds) {
    return Mono(SamplesFor(seconds), 0.0);
}

void Place(Mono& canvas, const Mono& part, double atSeconds, double gain) {
    MixInto(canvas, part, SamplesFor(atSeconds), gain);
}

Mono InRoom(const Mono& dry, double wet) {
    ReverbSettings settings = kRoom;
    settings.wet = wet;
    return ApplyReverbMono(dry, settings);
}

Mono Finished(Mono clip, double peakDb) {
    FinishEffect(clip, peakDb);
    return clip;
}

}  // namespace tav::soundgen
