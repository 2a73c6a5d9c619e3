#include "music/Sequencer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "dsp/Mastering.h"
#include "dsp/Random.h"
#include "dsp/Reverb.h"
#include "voices/Bell.h"
#include "voices/Drum.h"
#include "voices/Pad.h"
#include "voices/Pluck.h"
#include "voices/Wood.h"

namespace tav::soundgen {

namespace {

// Long enough for the last chord's release and the room's tail to wrap round to the start.
constexpr double kTailSeconds = 8.0;
constexpr double kTimingDriftSeconds = 0.008;
constexpr double kVelocityDrift = 0.08;
constexpr double kQuietSearchSeconds = 0.4;

// The pad is rendered in stereo; every other voice is mono and panned where it is mixed.
using VoiceSound = std::variant<Mono, Stereo>;

VoiceSound Voice(const Track& track, const NoteEvent& note, double secondsPerBeat, std::uint64_t seed) {
    const double pitch = MidiToHz(note.midi);
    const double hold = note.beats * secondsPerBeat;
    const double velocity = note.velocity;
    switch (track.instrument) {
        case Instrument::Pad:
            // Darker than the pad's default, so the tune sits clear above it.
            return Pad({.pitch = pitch, .holdSeconds = hold, .warmth = 2.8, .level = velocity, .seed = seed});
        case Instrument::Bass:
            return SoftBass(pitch, hold, velocity);
        case Instrument::Zither:
            // Higher notes of a zither are brighter but shorter.
            return Pluck({.pitch = pitch,
                          .decay = std::clamp(2.6 - (note.midi - 60) * 0.04, 1.0, 3.0),
                          .brightness = 0.8,
                          .level = velocity},
                         3.2);
        case Instrument::Bell:
            return Bell(
                {.pitch = pitch, .decay = 2.4, .brightness = 0.6, .hardness = 0.08, .level = velocity}, 3.0);
        case Instrument::FrameDrum:
            return FrameDrum(pitch, velocity, seed);
        case Instrument::WoodBlock:
            return WoodBlock(pitch, velocity, seed);
        case Instrument::Shaker:
            return Shaker(velocity, seed);
    }
    return Mono{};
}

}  // namespace

Stereo RenderPiece(const Piece& piece) {
    const double secondsPerBeat = piece.SecondsPerBeat();
    const std::size_t loopLength = SamplesFor(piece.Seconds());
    Stereo mix(loopLength + SamplesFor(kTailSeconds));
    Random random(piece.seed);
    for (const Track& track : piece.tracks) {
        for (const NoteEvent& note : track.notes) {
            // A note past the end would be folded onto the start: almost surely a miscounted bar.
            if (note.beat < 0.0 || note.beat >= piece.Beats()) {
                throw std::out_of_range("note outside the loop at beat " + std::to_string(note.beat));
            }
            NoteEvent played = note;
            double start = note.beat * secondsPerBeat;
            if (track.humanise) {
                start = std::max(0.0, start + kTimingDriftSeconds * random.Bipolar());
                played.velocity *= 1.0 + kVelocityDrift * random.Bipolar();
            }
            const std::size_t offset = SamplesFor(start);
            const VoiceSound voice = Voice(track, played, secondsPerBeat, random.Next());
            if (const auto* mono = std::get_if<Mono>(&voice)) {
                MixPanned(mix, *mono, offset, track.gain, track.pan);
            } else {
                const auto& stereo = std::get<Stereo>(voice);
                MixInto(mix.left, stereo.left, offset, track.gain);
                MixInto(mix.right, stereo.right, offset, track.gain);
            }
        }
    }
    Stereo wet = ApplyReverb(mix, piece.reverb);
    Stereo loop = FoldLoop(wet, loopLength);
    StartAtQuietPoint(loop, kQuietSearchSeconds);
    FinishLoop(loop, piece.peakDb);
    return loop;
}

}  // namespace tav::soundgen
