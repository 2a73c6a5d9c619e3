#pragma once

#include <cstdint>
#include <vector>

#include "dsp/Reverb.h"

namespace tav::soundgen {

enum class Instrument { Pad, Bass, Zither, Bell, FrameDrum, WoodBlock, Shaker };

// A note in musical time. Percussion ignores `midi` except as a pitch hint.
struct NoteEvent {
    double beat = 0.0;
    double beats = 1.0;
    int midi = 60;
    double velocity = 0.8;
};

struct Track {
    Instrument instrument = Instrument::Zither;
    double gain = 1.0;
    double pan = 0.0;
    bool humanise = true;  // small timing and velocity drift; off for pads and bass, which must stay put
    std::vector<NoteEvent> notes;
};

// A whole loop: its length is `bars` bars, and notes that ring past the end are heard at the start.
struct Piece {
    double beatsPerMinute = 60.0;
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<Track> tracks;
    ReverbSettings reverb;
    double peakDb = -3.0;
    std::uint64_t seed = 1;

    double SecondsPerBeat() const { return 60.0 / beatsPerMinute; }
    double Beats() const { return static_cast<double>(beatsPerBar * bars); }
    double Seconds() const { return Beats() * SecondsPerBeat(); }
};

}  // namespace tav::soundgen
