#include "services/audio/AudioManager.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <algorithm>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace Tav::Services {

namespace {

AudioManager* current = nullptr;

std::unique_ptr<AudioSource> TakeFrom(std::vector<std::unique_ptr<AudioSource>>& list,
                                      const AudioSource* source) {
    const auto found =
        std::find_if(list.begin(), list.end(), [source](const auto& entry) { return entry.get() == source; });
    if (found == list.end()) {
        return nullptr;
    }
    std::unique_ptr<AudioSource> taken = std::move(*found);
    list.erase(found);
    return taken;
}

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
        new AudioManager(*platform, MakeDefaultAudioBackend(), platform);
    }
    return current;
}

AudioManager* AudioManager::create(QQmlEngine* /*engine*/, QJSEngine* /*scripts*/) {
    AudioManager* instance = Instance();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Music ------------------------------------------------------------------------------------------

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

void AudioManager::SetMusicOn(bool on) {
    runtime.GetPreferences().SetBool(QLatin1String(kMusicPreference), on);
    const bool changed = on != musicOn;
    musicOn = on;
    if (!on) {
        StopFade(music.get());
        music->Stop();
    } else if (!music->IsPlaying()) {
        if (runtime.GetScenes().IsLoaded(kGameplayScene)) {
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
    ApplyEffectGain();
    if (changed) {
        emit soundOnChanged();
    }
}

bool AudioManager::SwitchMusicState() {
    SetMusicOn(!musicOn);
    return musicOn;
}

bool AudioManager::SwitchSoundState() {
    SetSoundOn(!soundOn);
    return soundOn;
}

void AudioManager::SetBackgroundMusicPlay(bool play) {
    backgroundMusicPlay = play;
    if (!play) {
        StopMainMusic();
    }
}

void AudioManager::AdjustMusicVolume(float volume) {
    musicVolume = volume;
    music->SetGain(volume);
}

void AudioManager::AdjustSoundVolume(float volume) {
    soundVolume = volume;
    ApplyEffectGain();
}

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
}

// Effects ----------------------------------------------------------------------------------------

void AudioManager::PlayOneShot(const QString& key) {
    if (!soundOn || !configuration.oneShot.contains(key)) {
        return;
    }
    if (const AudioClip* clip = clips.Get(configuration.oneShot.value(key))) {
        oneShot->SetClip(clip);
        oneShot->SetLoop(false);
        oneShot->SetVolume(1);
        oneShot->Play();
    }
}

void AudioManager::PlayParallel(const QString& key, Callback done) {
    const AudioClip* clip = nullptr;
    if (soundOn && configuration.oneShot.contains(key)) {
        clip = clips.Get(configuration.oneShot.value(key));
    }
    PlayOnce(clip, std::move(done));
}

void AudioManager::PlayParallelWithRandom(const QString& key) {
    const QStringList list = configuration.random.value(key);
    if (!soundOn || list.isEmpty()) {
        return;
    }
    // The general generator, never a match's seeded one: a sound must not change a deal.
    const auto pick =
        static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<int>(list.size())));
    PlayOnce(clips.Get(list[pick]), {});
}

void AudioManager::PlayCustomParallel(const QString& key, int index) {
    const QStringList list = configuration.indexed.value(key);
    if (!soundOn || index < 0 || index >= list.size()) {
        return;
    }
    PlayOnce(clips.Get(list[index]), {});
}

void AudioManager::PlayOnce(const AudioClip* clip, Callback done) {
    if (clip == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    std::unique_ptr<AudioSource> source = TakeSource();
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetVolume(1);
    source->Play();
    AudioSource* playing = source.get();
    busy.push_back(std::move(source));
    Platform::Start(this, RecycleAtEnd(playing, clip->seconds, std::move(done)));
}

Platform::Routine AudioManager::RecycleAtEnd(AudioSource* source, double seconds, Callback done) {
    // The clip's real length: on scaled time a fast match would reuse the source mid-sound.
    co_await Platform::RealSeconds(seconds);
    co_await Platform::NextFrame();
    Recycle(source);
    if (done) {
        done();
    }
}

void AudioManager::Recycle(AudioSource* source) {
    if (std::unique_ptr<AudioSource> taken = TakeFrom(busy, source)) {
        ReturnSource(std::move(taken));
    }
}

std::unique_ptr<AudioSource> AudioManager::TakeSource() {
    std::unique_ptr<AudioSource> source;
    if (idle.empty()) {
        source = std::make_unique<AudioSource>(*backend, runtime.GetClock());
    } else {
        source = std::move(idle.back());
        idle.pop_back();
    }
    source->SetGain(EffectGain());
    return source;
}

void AudioManager::ReturnSource(std::unique_ptr<AudioSource> source) {
    StopFade(source.get());
    source->Stop();
    if (static_cast<int>(idle.size()) >= kMaxIdleSources) {
        return;  // dropped: the pool keeps only a few idle sources
    }
    source->SetLoop(false);
    source->SetVolume(1);
    idle.push_back(std::move(source));
}

// Loops ------------------------------------------------------------------------------------------

void AudioManager::PlayLoop(const QString& key) {
    if (!soundOn || loops.contains(key) || !configuration.loops.contains(key)) {
        return;
    }
    const AudioClip* clip = clips.Get(configuration.loops.value(key));
    if (clip == nullptr) {
        return;
    }
    std::unique_ptr<AudioSource> source = TakeSource();
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(1);
    source->Play();
    loops.emplace(key, std::move(source));
}

void AudioManager::StopLoop(const QString& key, bool fadeOut) {
    const auto found = loops.find(key);
    if (found == loops.end()) {
        return;
    }
    AudioSource* source = found->second.get();
    endingLoops.push_back(std::move(found->second));
    loops.erase(found);
    if (fadeOut) {
        StartFade(source, kLoopFadeRate, 0, [this, source] { FinishLoop(source); });
    } else {
        FinishLoop(source);
    }
}

void AudioManager::StopAllLoops() {
    std::vector<QString> keys;
    for (const auto& [key, source] : loops) {
        keys.push_back(key);
    }
    for (const QString& key : keys) {
        StopLoop(key, true);
    }
}

void AudioManager::FinishLoop(AudioSource* source) {
    if (std::unique_ptr<AudioSource> taken = TakeFrom(endingLoops, source)) {
        ReturnSource(std::move(taken));
    }
}

bool AudioManager::IsPlayingLoop(const QString& key) const {
    const auto found = loops.find(key);
    return found != loops.end() && found->second->Loop() && found->second->IsPlaying();
}

// Fades ------------------------------------------------------------------------------------------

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
    while ((target - source->Volume()) * direction > 0) {
        const auto step = static_cast<float>(rate * clock.UnscaledDeltaTime());
        source->SetVolume(direction < 0 ? std::max(target, source->Volume() - step)
                                        : std::min(target, source->Volume() + step));
        co_await Platform::NextFrame();
    }
    source->SetVolume(target);
    fades.erase(source);
    if (done) {
        done();
    }
}

}  // namespace Tav::Services
