/*
 * Supplies voices that ignore every call, so a source runs the same code whether or not there is
 * an output device.
 */
#include "services/audio/AudioBackend.h"

namespace Tav::Services {

namespace {

class SilentVoice final : public AudioVoice {
  public:
    void Start(const AudioClip& /*clip*/, bool /*loop*/, float /*volume*/) override {}
    void SetVolume(float /*volume*/) override {}
};

}  // namespace

std::unique_ptr<AudioVoice> SilentAudioBackend::NewVoice() {
    return std::make_unique<SilentVoice>();
}

}  // namespace Tav::Services
