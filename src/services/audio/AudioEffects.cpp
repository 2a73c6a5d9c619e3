// Sound effects: the one-shot source, and parallel sounds and loops on pooled sources.
#include "services/audio/AudioManager.h"

#include <QRandomGenerator>
#include <algorithm>

#include "platform/Runtime.h"

namespace Tav::Services {

namespace {

// Moves the owning pointer out of the list and erases its slot. Null means the source is not in
// the list, which callers treat as nothing to do.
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

// Uses the single shared source, so a second call sets its clip anew instead of adding a sound
// beside the first; PlayParallel takes a source per call.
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

// done is called even when no sound plays: with sound off, an unknown key or no clip, PlayOnce
// gets null and calls it at once, before this returns. Callers may wait on it without checking the
// switch.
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
    // bounded excludes its upper limit: three clips give 0, 1 or 2. The empty list was turned away
    // above.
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
    // The raw pointer is taken before the move; busy owns the source from here, and RecycleAtEnd
    // finds it again by this address.
    AudioSource* playing = source.get();
    busy.push_back(std::move(source));
    Platform::Start(this, RecycleAtEnd(playing, clip->seconds, std::move(done)));
}

Platform::Routine AudioManager::RecycleAtEnd(AudioSource* source, double seconds, Callback done) {
    // The clip's real length: on scaled time a fast match would reuse the source mid-sound.
    co_await Platform::RealSeconds(seconds);
    co_await Platform::NextFrame();
    // The source leaves busy before done runs, so a sound started from done can reuse it from the
    // pool.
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
    // A newly made source has not been through ApplyEffectGain, so the current gain is set here.
    source->SetGain(EffectGain());
    return source;
}

void AudioManager::ReturnSource(std::unique_ptr<AudioSource> source) {
    // A fade still running holds this raw pointer; it must end before the source is pooled or
    // destroyed.
    StopFade(source.get());
    source->Stop();
    if (static_cast<int>(idle.size()) >= kMaxIdleSources) {
        return;  // dropped: the pool keeps only a few idle sources
    }
    source->SetLoop(false);
    source->SetVolume(1);
    idle.push_back(std::move(source));
}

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
    // Moving the source to endingLoops frees the key at once, so PlayLoop can start the same loop
    // again while the old one is still fading.
    endingLoops.push_back(std::move(found->second));
    loops.erase(found);
    if (fadeOut) {
        StartFade(source, kLoopFadeRate, 0, [this, source] { FinishLoop(source); });
    } else {
        FinishLoop(source);
    }
}

void AudioManager::StopAllLoops() {
    // StopLoop erases from loops, so the keys are copied first rather than erasing under the
    // running iteration.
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

// False for a loop that is fading out, since StopLoop has already taken it from the table.
bool AudioManager::IsPlayingLoop(const QString& key) const {
    const auto found = loops.find(key);
    return found != loops.end() && found->second->Loop() && found->second->IsPlaying();
}

}  // namespace Tav::Services
