// Plays the game's sounds through the audio service on the default output, for a few seconds, so a
// recording of the output can show that they really sound (see record-null-sink.sh).
//
//     tav-audio-proof [SECONDS]
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/Runtime.h"
#include "services/audio/AudioManager.h"
#include "services/audio/QtAudioBackend.h"

namespace {

constexpr int kDefaultSeconds = 6;
constexpr int kEffectGapMilliseconds = 700;

// A little of everything: one-shots, parallel sounds, an indexed gong and a loop over the music.
struct Cue {
    int atMilliseconds;
    void (*play)(Tav::Services::AudioManager&);
};

const Cue kCues[] = {
    {0, [](Tav::Services::AudioManager& audio) { audio.PlayMainMenuMusic(); }},
    {1 * kEffectGapMilliseconds, [](Tav::Services::AudioManager& audio) { audio.PlayOneShot("ButtonTap"); }},
    {2 * kEffectGapMilliseconds,
     [](Tav::Services::AudioManager& audio) { audio.PlayParallelWithRandom("TilePopIn"); }},
    {3 * kEffectGapMilliseconds,
     [](Tav::Services::AudioManager& audio) { audio.PlayCustomParallel("DragonToken", 0); }},
    {4 * kEffectGapMilliseconds, [](Tav::Services::AudioManager& audio) { audio.PlayLoop("WindLoop"); }},
    {6 * kEffectGapMilliseconds,
     [](Tav::Services::AudioManager& audio) { audio.StopLoop("WindLoop", true); }},
};

}  // namespace

int main(int argc, char* argv[]) {
    Tav::Platform::Runtime::PrepareProcess();
    QGuiApplication application(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : kDefaultSeconds;
    if (!Tav::Services::QtAudioBackend::HasOutputDevice()) {
        std::fprintf(stderr, "tav-audio-proof: no audio output\n");
        return 1;
    }
    QTemporaryDir dataDir;  // the proof leaves no preferences behind
    Tav::Platform::RuntimeOptions options;
    options.launch.dataDir = dataDir.path();
    Tav::Platform::Runtime runtime(options);
    Tav::Services::AudioManager audio(runtime, std::make_unique<Tav::Services::QtAudioBackend>());
    for (const Cue& cue : kCues) {
        QTimer::singleShot(cue.atMilliseconds, &audio, [&audio, &cue] { cue.play(audio); });
    }
    QTimer::singleShot(seconds * 1000, &application, &QGuiApplication::quit);
    std::printf("tav-audio-proof: playing for %d s\n", seconds);
    return QGuiApplication::exec();
}
