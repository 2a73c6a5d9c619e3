#pragma once

#include <memory>

#include "services/audio/AudioClip.h"

namespace Tav::Services {

// One playback channel of the sound system. A voice plays one clip once, from its start; the audio
// service makes a fresh voice for every play and retires it when the sound is over.
class AudioVoice {
  public:
    virtual ~AudioVoice() = default;
    virtual void Start(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(float volume) = 0;
};

// What plays the sounds: the device, or nothing at all when there is none.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::unique_ptr<AudioVoice> NewVoice() = 0;
    // Ends a voice. Stopping a sound mid-way clicks, so a backend may let it fade for a moment first.
    virtual void Retire(std::unique_ptr<AudioVoice> voice) = 0;
    virtual bool IsSilent() const = 0;
};

// No device: every voice is mute, and nothing is ever asked of the sound system.
class SilentAudioBackend final : public AudioBackend {
  public:
    std::unique_ptr<AudioVoice> NewVoice() override;
    void Retire(std::unique_ptr<AudioVoice> voice) override { voice.reset(); }
    bool IsSilent() const override { return true; }
};

// The device when there is one, else silence. Asks the sound system once.
std::unique_ptr<AudioBackend> MakeDefaultAudioBackend();

}  // namespace Tav::Services
