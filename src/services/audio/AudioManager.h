#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "services/audio/AudioBackend.h"
#include "services/audio/AudioConfiguration.h"
#include "services/audio/AudioSource.h"
#include "services/audio/ClipCache.h"

namespace Tav::Platform {
class Runtime;
}

namespace Tav::Services {

// The app's sounds: the looping background music (menu or match), one-shot sounds on one source
// (a new one cuts the last), parallel sounds on pooled sources, keyed loops, and sounds picked at
// random or by index from a list. The music and sound switches of the options are kept in the
// preference store as "MSC" and "SFX". One per app, reached through Instance(); QML sees it as the
// singleton "Sound" (Sound.playOneShot("ButtonTap"), Sound.musicOn = false).
//
// Every wait here is on the unscaled clock: sound plays in real time whatever the game's speed, so a
// faster match never cuts a clip short. Each source has its own fade, so starting the music leaves
// loops and parallel sounds to end as they should.
class AudioManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_SINGLETON
    Q_PROPERTY(bool musicOn READ MusicOn WRITE SetMusicOn NOTIFY musicOnChanged)
    Q_PROPERTY(bool soundOn READ SoundOn WRITE SetSoundOn NOTIFY soundOnChanged)

  public:
    static constexpr char kMusicPreference[] = "MSC";
    static constexpr char kSoundPreference[] = "SFX";
    static constexpr int kMaxIdleSources = 4;
    static constexpr double kMusicFadeRate = 1.0;  // volume per second
    static constexpr double kLoopFadeRate = 1.5;

    using Callback = std::function<void()>;

    AudioManager(Platform::Runtime& runtime, std::unique_ptr<AudioBackend> backend,
                 QObject* parent = nullptr);
    ~AudioManager() override;

    // The app's one service; made on first use with the device (or silence) and owned by the
    // running platform, so it goes with it.
    static AudioManager* Instance();
    // The service if it was made, without making it.
    static AudioManager* Existing();
    static AudioManager* create(QQmlEngine* engine, QJSEngine* scripts);

    // Music. A start while the same music plays only brings it back to full volume.
    void PlayMainMenuMusic();
    void PlayGamePlayMusic();
    // Fades the music out and then stops it.
    void StopMainMusic();
    bool IsMusicPlaying() const { return music->IsPlaying(); }
    const AudioClip* MusicClip() const { return music->Clip(); }

    bool MusicOn() const { return musicOn; }
    // Off stops the music at once; on starts the music of the scene on screen if none plays.
    void SetMusicOn(bool on);
    bool SoundOn() const { return soundOn; }
    // Off mutes what plays and starts nothing new until it is on again.
    void SetSoundOn(bool on);
    // False fades the music out.
    void SetBackgroundMusicPlay(bool play);

    // Effects by key of the configuration. A missing key, index or clip plays nothing and takes no
    // source. The callback of a parallel sound runs when its source is free again, or at once when
    // nothing plays.
    void PlayOneShot(const QString& key);
    void PlayParallel(const QString& key, Callback done = {});
    void PlayParallelWithRandom(const QString& key);
    void PlayCustomParallel(const QString& key, int index);
    void PlayLoop(const QString& key);
    void StopLoop(const QString& key, bool fadeOut);
    void StopAllLoops();
    bool IsPlayingLoop(const QString& key) const;

    // Sounds a screen keeps of its own (StandaloneSound): the sound switch mutes them too. A second
    // registration of a key replaces the first.
    void RegisterStandaloneSource(const QString& key, AudioSource& source);
    void DeregisterStandaloneSource(const QString& key);
    AudioSource* StandaloneSource(const QString& key) const;
    // A source on the service's sound system and clock, and a clip from its cache, for such sounds.
    std::unique_ptr<AudioSource> MakeSource();
    const AudioClip* Clip(const QString& path) { return clips.Get(path); }

    // What a test or a diagnosis may want to know.
    int IdleSourceCount() const { return static_cast<int>(idle.size()); }
    int BusySourceCount() const { return static_cast<int>(busy.size() + endingLoops.size() + loops.size()); }
    bool IsSilent() const { return backend->IsSilent(); }
    const AudioConfiguration& Configuration() const { return configuration; }

    // The entry for scene data, animation events and buttons; the match's own sounds start from
    // its sequences in C++.
    Q_INVOKABLE void playOneShot(const QString& key) { PlayOneShot(key); }
    Q_INVOKABLE void playParallel(const QString& key) { PlayParallel(key); }
    Q_INVOKABLE void playRandom(const QString& key) { PlayParallelWithRandom(key); }
    Q_INVOKABLE void playLoop(const QString& key) { PlayLoop(key); }
    Q_INVOKABLE void stopLoop(const QString& key) { StopLoop(key, true); }

  signals:
    void musicOnChanged();
    void soundOnChanged();

  private:
    void PlayMusic(const QString& path);
    void PlayOnce(const AudioClip* clip, Callback done);
    std::unique_ptr<AudioSource> TakeSource();
    void ReturnSource(std::unique_ptr<AudioSource> source);
    void Recycle(AudioSource* source);
    void FinishLoop(AudioSource* source);
    float EffectGain() const { return soundOn ? 1.0f : 0.0f; }
    void ApplyEffectGain();

    // One fade per source: a new fade of a source replaces its own older one and nothing else.
    void StartFade(AudioSource* source, double rate, float target, Callback done);
    void StopFade(AudioSource* source);
    Platform::Routine Fade(AudioSource* source, double rate, float target, Callback done);
    Platform::Routine RecycleAtEnd(AudioSource* source, double seconds, Callback done);

    Platform::Runtime& runtime;
    std::unique_ptr<AudioBackend> backend;
    AudioConfiguration configuration;
    ClipCache clips;
    std::unique_ptr<AudioSource> oneShot;
    std::unique_ptr<AudioSource> music;
    std::vector<std::unique_ptr<AudioSource>> idle;  // a stack: the last returned is reused first
    std::vector<std::unique_ptr<AudioSource>> busy;  // one-time sounds until their clip ends
    std::map<QString, std::unique_ptr<AudioSource>> loops;
    std::vector<std::unique_ptr<AudioSource>> endingLoops;  // fading out after StopLoop
    std::map<const AudioSource*, Platform::RoutineHandle> fades;
    std::map<QString, AudioSource*> standalone;  // owned by their screens, which deregister them
    bool musicOn = true;
    bool soundOn = true;
    bool backgroundMusicPlay = true;
};

}  // namespace Tav::Services
