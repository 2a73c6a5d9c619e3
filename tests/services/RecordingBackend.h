#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "services/audio/AudioBackend.h"

namespace Tav::Testing {

// What the sound system was asked to do, with unscaled clock times, so a test can see which clip
// sounded when, how loud, and when it was cut.
struct VoiceRecord {
    QString clip;
    bool loop = false;
    double startedAt = 0;
    double retiredAt = -1;       // -1 while it plays
    std::vector<float> volumes;  // every volume it was given, the first at the start

    bool Retired() const { return retiredAt >= 0; }
};

class RecordingBackend final : public Services::AudioBackend {
  public:
    explicit RecordingBackend(const Platform::Clock& time) : clock(time) {}

    std::unique_ptr<Services::AudioVoice> NewVoice() override {
        return std::make_unique<Voice>(*this, records.size());
    }
    void Retire(std::unique_ptr<Services::AudioVoice> voice) override {
        auto* recorded = static_cast<Voice*>(voice.get());
        if (recorded->started) {
            records[recorded->index].retiredAt = clock.UnscaledTime();
        }
    }
    bool IsSilent() const override { return false; }

    std::vector<VoiceRecord> records;  // one per started voice, in start order

    // The voices still playing.
    std::vector<const VoiceRecord*> Playing() const {
        std::vector<const VoiceRecord*> playing;
        for (const VoiceRecord& record : records) {
            if (!record.Retired()) {
                playing.push_back(&record);
            }
        }
        return playing;
    }

  private:
    struct Voice final : Services::AudioVoice {
        Voice(RecordingBackend& owner, std::size_t slot) : backend(owner), index(slot) {}
        void Start(const Services::AudioClip& clip, bool loop, float volume) override {
            backend.records.push_back({clip.path, loop, backend.clock.UnscaledTime(), -1, {volume}});
            index = backend.records.size() - 1;
            started = true;
        }
        void SetVolume(float volume) override {
            if (started) {
                backend.records[index].volumes.push_back(volume);
            }
        }
        RecordingBackend& backend;
        std::size_t index;
        bool started = false;
    };

    const Platform::Clock& clock;
};

}  // namespace Tav::Testing
