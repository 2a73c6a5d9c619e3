/*
 * Gives a QML element its own audio source and registers it with the audio service while the
 * element lives. Registration waits until the element's properties are set, follows later key
 * changes and ends in the destructor. A non-empty registeredKey is the sign that the element is
 * registered.
 */
#include "services/audio/StandaloneSound.h"

#include "services/audio/AudioManager.h"
#include "services/audio/AudioSource.h"

namespace Tav::Services {

StandaloneSound::StandaloneSound(QObject* parent)
    : QObject(parent), source(AudioManager::Instance()->MakeSource()) {}

StandaloneSound::~StandaloneSound() {
    // This runs before the source member is destroyed, so the service is not left with a pointer
    // to a dead source.
    Deregister();
}

void StandaloneSound::SetKey(const QString& next) {
    if (next != key) {
        key = next;
        emit keyChanged();
        // While the element is still loading this is empty, and componentComplete registers it
        // later.
        if (!registeredKey.isEmpty()) {
            Register();  // under the new key
        }
    }
}

void StandaloneSound::SetClipPath(const QString& next) {
    if (next != clipPath) {
        clipPath = next;
        source->SetClip(nullptr);  // looked up at the next play
        emit clipChanged();
    }
}

void StandaloneSound::SetLoop(bool on) {
    if (on != loop) {
        loop = on;
        emit loopChanged();
    }
}

bool StandaloneSound::IsPlaying() const {
    return source->IsPlaying();
}

void StandaloneSound::componentComplete() {
    Register();
}

void StandaloneSound::Register() {
    Deregister();
    registeredKey = key.isEmpty() ? objectName() : key;
    if (registeredKey.isEmpty()) {
        // Unnamed, it still has to follow the sound switch; a key of its own keeps it from
        // replacing another unnamed sound.
        registeredKey = QStringLiteral("#unnamed-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    }
    AudioManager::Instance()->RegisterStandaloneSource(registeredKey, *source);
}

void StandaloneSound::Deregister() {
    if (registeredKey.isEmpty()) {
        return;
    }
    // Existing rather than Instance, so that a late teardown does not create the service anew.
    AudioManager* audio = AudioManager::Existing();
    // Another sound may have taken over the key since; its registration must stay.
    if (audio != nullptr && audio->StandaloneSource(registeredKey) == source.get()) {
        audio->DeregisterStandaloneSource(registeredKey);
    }
    registeredKey.clear();
}

void StandaloneSound::play() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio->SoundOn()) {
        return;
    }
    source->SetClip(audio->Clip(clipPath));
    source->SetLoop(loop);
    source->Play();
}

void StandaloneSound::stop() {
    source->Stop();
}

}  // namespace Tav::Services
