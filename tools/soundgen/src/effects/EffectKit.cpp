#include "effects/EffectKit.h"

#include <stdexcept>
#include <string>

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
    // A part cut short by the canvas would end in a step, and that step is a click.
    const std::size_t offset = SamplesFor(atSeconds);
    if (offset + part.size() > canvas.size()) {
        throw std::logic_error("a part runs past the end of its clip at " + std::to_string(atSeconds) + " s");
    }
    MixInto(canvas, part, offset, gain);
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
