// The service itself: made once per app, with the switches and volumes of the options.
#include "services/audio/AudioManager.h"

#include "platform/Runtime.h"
#include "platform/SceneIds.h"

namespace Tav::Services {

namespace {

// Set by the first manager constructed and cleared by that one's destructor; a further manager
// leaves it alone.
AudioManager* current = nullptr;

}  // namespace

AudioManager::AudioManager(Platform::Runtime& platform, std::unique_ptr<AudioBackend> output, QObject* parent)
    : QObject(parent),
      runtime(platform),
      backend(std::move(output)),
      configuration(AudioConfiguration::Load(platform.GetAssets()).value_or(AudioConfiguration{})),
      clips(platform.GetAssets()),
      oneShot(std::make_unique<AudioSource>(*backend, platform.GetClock())),
      music(std::make_unique<AudioSource>(*backend, platform.GetClock())) {
    if (current == nullptr) {
        current = this;
    }
    Platform::Preferences& preferences = runtime.GetPreferences();
    musicOn = preferences.GetBool(QLatin1String(kMusicPreference), true);
    soundOn = preferences.GetBool(QLatin1String(kSoundPreference), true);
    music->SetLoop(true);
    ApplyEffectGain();
}

AudioManager::~AudioManager() {
    // The platform may already have dropped its scheduler, and with it these routines.
    if (Platform::Scheduler* scheduler = Platform::Scheduler::Current()) {
        scheduler->StopAll(this);
    }
    if (current == this) {
        current = nullptr;
    }
}

AudioManager* AudioManager::Instance() {
    if (current == nullptr) {
        Platform::Runtime* platform = Platform::Runtime::Instance();
        Q_ASSERT_X(platform != nullptr, "AudioManager", "the platform runs first");
        // The constructor stores itself in current, and the platform, as its QObject parent,
        // deletes it, so the pointer is not kept here.
        new AudioManager(*platform, MakeDefaultAudioBackend(), platform);
    }
    return current;
}

AudioManager* AudioManager::Existing() {
    return current;
}

AudioManager* AudioManager::create(QQmlEngine* /*engine*/, QJSEngine* /*scripts*/) {
    AudioManager* instance = Instance();
    // Without this the QML engine could take ownership and delete an object the platform owns.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Saves the choice on every call but signals only a real change. Switching on while music already
// plays leaves the track running; otherwise the loaded scene decides between gameplay and menu
// music.
void AudioManager::SetMusicOn(bool on) {
    runtime.GetPreferences().SetBool(QLatin1String(kMusicPreference), on);
    const bool changed = on != musicOn;
    musicOn = on;
    if (!on) {
        StopFade(music.get());
        music->Stop();
    } else if (!music->IsPlaying()) {
        if (runtime.GetScenes().IsLoaded(Platform::kGameplayScene)) {
            PlayGamePlayMusic();
        } else {
            PlayMainMenuMusic();
        }
    }
    if (changed) {
        emit musicOnChanged();
    }
}

void AudioManager::SetSoundOn(bool on) {
    runtime.GetPreferences().SetBool(QLatin1String(kSoundPreference), on);
    const bool changed = on != soundOn;
    soundOn = on;
    // Pushes the gain to sources already playing, since the play methods check soundOn only when a
    // sound starts.
    ApplyEffectGain();
    if (changed) {
        emit soundOnChanged();
    }
}

// Only switching off acts at once; switching on records the flag and starts no music.
void AudioManager::SetBackgroundMusicPlay(bool play) {
    backgroundMusicPlay = play;
    if (!play) {
        StopMainMusic();
    }
}

// Walks the containers that hold effect sources; a new container has to be added here too, or its
// sources keep their old gain. music is left out.
void AudioManager::ApplyEffectGain() {
    const float gain = EffectGain();
    oneShot->SetGain(gain);
    for (auto* list : {&idle, &busy, &endingLoops}) {
        for (const auto& source : *list) {
            source->SetGain(gain);
        }
    }
    for (const auto& [key, source] : loops) {
        source->SetGain(gain);
    }
    for (const auto& [key, source] : standalone) {
        source->SetGain(gain);
    }
}

// Stores only the address: the caller keeps ownership and has to deregister before the source is
// destroyed, or ApplyEffectGain would follow a dangling pointer. Registering a key again replaces
// the earlier source.
void AudioManager::RegisterStandaloneSource(const QString& key, AudioSource& source) {
    standalone[key] = &source;
    source.SetGain(EffectGain());
}

void AudioManager::DeregisterStandaloneSource(const QString& key) {
    standalone.erase(key);
}

AudioSource* AudioManager::StandaloneSource(const QString& key) const {
    const auto found = standalone.find(key);
    return found == standalone.end() ? nullptr : found->second;
}

// The caller owns the result. It stays outside the pool, and ApplyEffectGain reaches it only once
// it is registered.
std::unique_ptr<AudioSource> AudioManager::MakeSource() {
    return std::make_unique<AudioSource>(*backend, runtime.GetClock());
}

}  // namespace Tav::Services
