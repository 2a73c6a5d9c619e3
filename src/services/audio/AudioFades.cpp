// Fades of single sources, on the unscaled clock.
#include "services/audio/AudioManager.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Tav::Services {

// A source has one fade at a time: a running one is stopped first, or two routines would both move
// the volume.
void AudioManager::StartFade(AudioSource* source, double rate, float target, Callback done) {
    StopFade(source);
    fades[source] = Platform::Start(this, Fade(source, rate, target, std::move(done)));
}

void AudioManager::StopFade(AudioSource* source) {
    const auto found = fades.find(source);
    if (found != fades.end()) {
        found->second.Stop();
        fades.erase(found);
    }
}

Platform::Routine AudioManager::Fade(AudioSource* source, double rate, float target, Callback done) {
    const Platform::Clock& clock = runtime.GetClock();
    const float direction = target < source->Volume() ? -1.0f : 1.0f;
    // direction makes the remaining distance positive both ways: from 1 to 0 it is (0 - 1) * -1 =
    // 1. max and min keep the last step from passing the target.
    while ((target - source->Volume()) * direction > 0) {
        const auto step = static_cast<float>(rate * clock.UnscaledDeltaTime());
        source->SetVolume(direction < 0 ? std::max(target, source->Volume() - step)
                                        : std::min(target, source->Volume() + step));
        co_await Platform::NextFrame();
    }
    source->SetVolume(target);
    // Erased before done runs: done may reach ReturnSource, whose StopFade would otherwise find
    // and stop this very routine.
    fades.erase(source);
    if (done) {
        done();
    }
}

}  // namespace Tav::Services
