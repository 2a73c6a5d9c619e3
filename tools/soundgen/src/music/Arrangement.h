#pragma once

#include <vector>

#include "music/Score.h"

namespace tav::soundgen {

// One harmony of the progression: a bass note and the pad's voicing, held for `bars` bars.
struct Chord {
    int bars = 2;
    int bass = 36;
    std::vector<int> voicing;
};

// A hit of a repeating percussion pattern, by its beat within the bar.
struct Hit {
    double beatInBar = 0.0;
    double velocity = 0.7;
    int midi = 60;  // pitch hint: drums and blocks take their tuning from it
};

// The pad holds each chord and lets it overlap the next one as it releases.
Track PadTrack(const std::vector<Chord>& progression, int beatsPerBar, double gain);
Track BassTrack(const std::vector<Chord>& progression, int beatsPerBar, double gain);

// Walks each chord's voicing by `pattern` (indices into the voicing; past its end means an
// octave up), one note per `step` beats.
Track ArpeggioTrack(const std::vector<Chord>& progression, int beatsPerBar, double step,
                    const std::vector<int>& pattern, Instrument instrument, double gain, double pan);

// The same bar of hits, repeated from `firstBar` up to (not including) `endBar`; `everyBars` 2
// plays it on every other bar.
Track PatternTrack(Instrument instrument, int firstBar, int endBar, int beatsPerBar,
                   const std::vector<Hit>& hits, double gain, double pan, int everyBars = 1);

}  // namespace tav::soundgen
