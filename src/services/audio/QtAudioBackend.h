#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

#include "services/audio/AudioBackend.h"

class QSoundEffect;

namespace Tav::Services {

// Plays through Qt Multimedia's sound effects on the default output. WAV clips are decoded once and
// shared by every voice that plays them.
class QtAudioBackend final : public QObject, public AudioBackend {
    Q_OBJECT
  public:
    // A cut sound clicks; this short fade on the wall clock hides it.
    static constexpr int kDeclickMilliseconds = 30;
    static constexpr int kDeclickSteps = 6;

    explicit QtAudioBackend(QObject* parent = nullptr);
    ~QtAudioBackend() override;

    std::unique_ptr<AudioVoice> NewVoice() override;
    void Retire(std::unique_ptr<AudioVoice> voice) override;
    bool IsSilent() const override { return false; }

    // Whether the sound system has an output. Its own complaints about a missing server are
    // swallowed: no device is an ordinary case, reported once as information.
    static bool HasOutputDevice();

  private:
    void DeclickStep();

    struct Retiring {
        std::unique_ptr<AudioVoice> voice;
        float startVolume = 1;
        int stepsLeft = 0;
    };
    std::vector<Retiring> retiring;
    QTimer declickTimer;
};

}  // namespace Tav::Services
