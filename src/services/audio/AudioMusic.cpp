// The background music: one looping source, menu or match, faded out between scenes.
#include "services/audio/AudioManager.h"

namespace Tav::Services {

void AudioManager::PlayMainMenuMusic() {
    PlayMusic(configuration.menuMusic);
}

void AudioManager::PlayGamePlayMusic() {
    PlayMusic(configuration.gameplayMusic);
}

void AudioManager::PlayMusic(const QString& path) {
    const AudioClip* clip = clips.Get(path);
    if (clip == nullptr) {
        return;
    }
    music->SetClip(clip);
    if (!musicOn) {
        return;  // the clip waits, silent, for the switch
    }
    // Only the music's own fade: loops and parallel sounds keep fading and recycling.
    StopFade(music.get());
    music->SetVolume(1);
    if (!music->IsPlaying()) {
        music->Play();
    }
}

void AudioManager::StopMainMusic() {
    if (music->IsPlaying()) {
        AudioSource* source = music.get();
        StartFade(source, kMusicFadeRate, 0, [source] { source->Stop(); });
    }
}

}  // namespace Tav::Services
