/*
 * Turns chord progressions and bars of percussion hits into timed notes. The progression builders
 * keep a running beat count from the start of the track, and PatternTrack counts from bar numbers,
 * so tracks sharing beatsPerBar line up.
 */
#include "music/Arrangement.h"

namespace tav::soundgen {

namespace {

// Pads and bass are slightly shorter than their chord so the next one can breathe in.
constexpr double kPadOverlapBeats = 0.25;
constexpr double kPadVelocity = 0.8;

// Each full pass through the voicing adds an octave: with {57, 60, 64}, index 4 gives 60 + 12 =
// 72. Needs a non-empty voicing and an index of zero or more.
int VoicingNote(const std::vector<int>& voicing, int index) {
    const int size = static_cast<int>(voicing.size());
    return voicing[static_cast<std::size_t>(index % size)] + 12 * (index / size);
}

}  // namespace

Track PadTrack(const std::vector<Chord>& progression, int beatsPerBar, double gain) {
    Track track{Instrument::Pad, gain, 0.0, false, {}};
    double beat = 0.0;
    for (const Chord& chord : progression) {
        const double beats = static_cast<double>(chord.bars * beatsPerBar);
        for (int midi : chord.voicing) {
            track.notes.push_back({beat, beats - kPadOverlapBeats, midi, kPadVelocity});
        }
        beat += beats;
    }
    return track;
}

Track BassTrack(const std::vector<Chord>& progression, int beatsPerBar, double gain) {
    Track track{Instrument::Bass, gain, 0.0, false, {}};
    double beat = 0.0;
    for (const Chord& chord : progression) {
        const double beats = static_cast<double>(chord.bars * beatsPerBar);
        // Root on the downbeat, and a softer restatement halfway through a long chord.
        const double half = beats / 2.0;
        // Two bars of 4 beats give half = 4 and notes of 3.75 beats; a half of 0.25 or less would
        // leave no length.
        track.notes.push_back({beat, half - kPadOverlapBeats, chord.bass, 0.8});
        track.notes.push_back({beat + half, half - kPadOverlapBeats, chord.bass, 0.6});
        beat += beats;
    }
    return track;
}

Track ArpeggioTrack(const std::vector<Chord>& progression, int beatsPerBar, double step,
                    const std::vector<int>& pattern, Instrument instrument, double gain, double pan) {
    Track track{instrument, gain, pan, true, {}};
    double beat = 0.0;
    for (const Chord& chord : progression) {
        const double beats = static_cast<double>(chord.bars * beatsPerBar);
        // Rounds down, so a step that does not divide the chord evenly leaves a gap at its end.
        const int steps = static_cast<int>(beats / step);
        for (int i = 0; i < steps; ++i) {
            const int index = pattern[static_cast<std::size_t>(i) % pattern.size()];
            // Stronger on the beat, lighter between: the pattern breathes.
            const double onBeat = (i * step) - static_cast<int>(i * step) == 0.0 ? 0.75 : 0.55;
            // Lasting two steps, each note rings over the one after it, even across a chord
            // change.
            track.notes.push_back({beat + i * step, step * 2.0, VoicingNote(chord.voicing, index), onBeat});
        }
        beat += beats;
    }
    return track;
}

Track PatternTrack(Instrument instrument, int firstBar, int endBar, int beatsPerBar,
                   const std::vector<Hit>& hits, double gain, double pan, int everyBars) {
    Track track{instrument, gain, pan, true, {}};
    // everyBars must be at least 1 for the loop to advance; from bar 0 to 4 with 2, hits land in
    // bars 0 and 2.
    for (int bar = firstBar; bar < endBar; bar += everyBars) {
        for (const Hit& hit : hits) {
            track.notes.push_back(
                {static_cast<double>(bar * beatsPerBar) + hit.beatInBar, 0.5, hit.midi, hit.velocity});
        }
    }
    return track;
}

}  // namespace tav::soundgen
