#pragma once

#include <QString>

#include "services/audio/AudioManager.h"

namespace Tav::Presentation {

// The moments a sound marks; without an audio device the service stays silent.
inline void Play(const char* key) {
    if (auto* audio = Services::AudioManager::Instance()) {
        audio->PlayOneShot(QString::fromLatin1(key));
    }
}

inline void PlayRandom(const char* key) {
    if (auto* audio = Services::AudioManager::Instance()) {
        audio->PlayParallelWithRandom(QString::fromLatin1(key));
    }
}

inline void PlayIndexed(const char* key, int index) {
    if (auto* audio = Services::AudioManager::Instance()) {
        audio->PlayCustomParallel(QString::fromLatin1(key), index);
    }
}

}  // namespace Tav::Presentation
