#pragma once

#include <memory>

#include "services/audio/AudioBackend.h"

namespace Tav::Platform {
class Clock;
}

namespace Tav::Services {

// One source of sound as the service manages it: a clip, a loop flag, a level that fades move and a
// gain (master volume, mute) on top. What it plays is known from the clip's real length on the
// unscaled clock, so it reads the same with or without a device and whatever the game's speed.
class AudioSource {
  public:
    AudioSource(AudioBackend& backend, const Platform::Clock& clock);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Another clip stops the one that plays.
    void SetClip(const AudioClip* next);
    const AudioClip* Clip() const { return clip; }
    void SetLoop(bool on) { loop = on; }
    bool Loop() const { return loop; }
    void SetVolume(float level);
    float Volume() const { return volume; }
    void SetGain(float next);

    // From the start of the clip; a sound already playing is ended first.
    void Play();
    void Stop();
    bool IsPlaying() const;

  private:
    float Output() const { return volume * gain; }

    AudioBackend& backend;
    const Platform::Clock& clock;
    std::unique_ptr<AudioVoice> voice;
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    float gain = 1;
    double startedAt = 0;
};

}  // namespace Tav::Services
