/*
 * Plays clips through QSoundEffect, one effect per voice, and fades out a voice that is retired
 * while it still sounds. Retire moves such a voice into a list that one shared timer works down,
 * and the timer stops once the list is empty. The factory at the end probes for an output device
 * and falls back to the silent backend.
 */
#include "services/audio/QtAudioBackend.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>

#include "platform/Diagnostics.h"

namespace Tav::Services {

namespace {

class QtVoice final : public AudioVoice {
  public:
    void Start(const AudioClip& clip, bool loop, float volume) override {
        effect.setSource(clip.url);
        effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect.setVolume(volume);
        effect.play();  // waits for the clip to load if it has not yet
    }
    void SetVolume(float volume) override { effect.setVolume(volume); }
    float Volume() const { return effect.volume(); }
    bool IsPlaying() const { return effect.isPlaying(); }

  private:
    QSoundEffect effect;
};

QtMessageHandler previousHandler = nullptr;

// Qt Multimedia says on the default channel that it found no sound server; during the probe that is
// the answer we asked for, not a fault.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A fatal message ends the process, so it still reaches the handler that was in place before
    // the probe.
    if (type == QtFatalMsg && previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

QtAudioBackend::QtAudioBackend(QObject* parent) : QObject(parent) {
    declickTimer.setInterval(kDeclickMilliseconds / kDeclickSteps);
    connect(&declickTimer, &QTimer::timeout, this, &QtAudioBackend::DeclickStep);
}

QtAudioBackend::~QtAudioBackend() = default;

std::unique_ptr<AudioVoice> QtAudioBackend::NewVoice() {
    return std::make_unique<QtVoice>();
}

void QtAudioBackend::Retire(std::unique_ptr<AudioVoice> voice) {
    auto* qtVoice = dynamic_cast<QtVoice*>(voice.get());
    if (qtVoice == nullptr || !qtVoice->IsPlaying()) {
        return;  // over already: nothing to hear, nothing to fade
    }
    // The raw pointer stays good after the move because the entry now owns the same voice; the
    // fade starts from the volume it has at this moment.
    retiring.push_back({std::move(voice), qtVoice->Volume(), kDeclickSteps});
    // Starting a running timer again would restart its interval and hold up the fades already
    // under way.
    if (!declickTimer.isActive()) {
        declickTimer.start();
    }
}

void QtAudioBackend::DeclickStep() {
    for (Retiring& entry : retiring) {
        // A voice at 0.6 gets 0.5, 0.4, 0.3, 0.2, 0.1 and 0 on its six ticks, and is destroyed
        // after the last.
        --entry.stepsLeft;
        const float share = static_cast<float>(entry.stepsLeft) / static_cast<float>(kDeclickSteps);
        entry.voice->SetVolume(entry.startVolume * share);
    }
    std::erase_if(retiring, [](const Retiring& entry) { return entry.stepsLeft <= 0; });
    if (retiring.empty()) {
        declickTimer.stop();
    }
}

bool QtAudioBackend::HasOutputDevice() {
    previousHandler = qInstallMessageHandler(QuietHandler);
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    // The handler is process-wide, so it is put back before anything else is logged, the notice
    // below included.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    if (!found) {
        qCInfo(Platform::LogPlatform) << "no audio output: the game stays silent";
    }
    return found;
}

std::unique_ptr<AudioBackend> MakeDefaultAudioBackend() {
    if (QtAudioBackend::HasOutputDevice()) {
        return std::make_unique<QtAudioBackend>();
    }
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace Tav::Services
