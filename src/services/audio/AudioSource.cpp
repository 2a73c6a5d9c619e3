/*
 * Drives at most one backend voice for a clip and works out from the clip's length and the
 * unscaled clock whether it still sounds. Play, a change of clip and destruction all go through
 * Stop, which hands the voice over to the backend.
 */
#include "services/audio/AudioSource.h"

#include "platform/Clock.h"

namespace Tav::Services {

AudioSource::AudioSource(AudioBackend& output, const Platform::Clock& time) : backend(output), clock(time) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(const AudioClip* next) {
    if (next != clip) {
        Stop();
        clip = next;
    }
}

void AudioSource::SetVolume(float level) {
    volume = level;
    if (voice) {
        voice->SetVolume(Output());
    }
}

void AudioSource::SetGain(float next) {
    gain = next;
    if (voice) {
        voice->SetVolume(Output());
    }
}

void AudioSource::Play() {
    Stop();
    if (clip == nullptr) {
        return;
    }
    voice = backend.NewVoice();
    voice->Start(*clip, loop, Output());
    startedAt = clock.UnscaledTime();
}

void AudioSource::Stop() {
    if (voice) {
        backend.Retire(std::move(voice));
    }
}

bool AudioSource::IsPlaying() const {
    if (!voice || clip == nullptr) {
        return false;
    }
    // A 2.5-second clip started at 10 plays until the clock reads 12.5; a loop plays until Stop.
    return loop || clock.UnscaledTime() < startedAt + clip->seconds;
}

}  // namespace Tav::Services
