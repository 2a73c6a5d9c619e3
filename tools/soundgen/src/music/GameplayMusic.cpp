// The match loop: E minor pentatonic at 80 beats a minute. Bells carry the tune, a zither
// ripples through the chords, and light hand percussion keeps a pulse that never hurries the
// players. Twenty-four bars, one minute and twelve seconds.
#include "music/Arrangement.h"
#include "music/Music.h"
#include "music/Notation.h"
#include "music/Sequencer.h"

namespace tav::soundgen {

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kBars = 24;
constexpr int kLyricalFirstBar = 16;
constexpr int kLyricalEndBar = 20;

std::vector<Chord> Progression() {
    return {
        {2, 40, {59, 62, 66, 67}},  // Em9
        {2, 36, {59, 62, 64, 67}},  // Cmaj9
        {2, 43, {59, 62, 64, 69}},  // G6/9
        {2, 38, {57, 62, 64, 66}},  // Dsus2 with its sixth
        {2, 40, {55, 59, 62, 66}},  // Em9
        {2, 33, {55, 59, 60, 64}},  // Am9
        {2, 36, {55, 59, 64, 67}},  // Cmaj7
        {2, 35, {57, 64, 66, 71}},  // B7sus4
        {2, 36, {59, 62, 64, 67}},  // Cmaj9
        {2, 38, {57, 59, 62, 66}},  // D6
        {2, 40, {59, 62, 66, 67}},  // Em9
        {2, 35, {57, 64, 66, 71}},  // B7sus4, back to the start
    };
}

constexpr const char* kMelody =
    "r:2 E5:1 G5:1 | A5:1.5^ G5:.5 E5:2 | r:1 D5:1_ E5:1 G5:1 | B4:3^ r:1 |"
    "r:2 B4:1 D5:1 | E5:1.5^ D5:.5 B4:1 A4:1 | r:1 A4:1_ B4:1 D5:1 | E5:4^ |"
    "r:2 E5:1 G5:1 | B5:1.5^ A5:.5 G5:2 | r:1 A5:1_ B5:1 D6:1 | E6:3^ r:1 |"
    "r:1 D6:1 B5:1 A5:1 | G5:2^ E5:2 | r:1 F#5:1_ A5:1 B5:1 | B5:2^ A5:1 F#5:1 |"
    "G5:3^ E5:1 | D5:2 E5:1 G5:1 | A5:3^ B5:1 | A5:2 F#5:2 |"
    "r:1 G5:1_ B5:1 E6:1^ | D6:2 B5:2 | r:1 A5:1_ F#5:1 E5:1 | B4:2 r:2";

// A low zither answers the bells in the last eight bars, where the tune is most lyrical.
constexpr const char* kCounter = "r:64 E4:4_ D4:4_ | C4:4_ E4:4_ | B3:4_ G3:4_ | A3:4_ B3:4_";

}  // namespace

Stereo GameplayMusic() {
    const std::vector<Chord> progression = Progression();
    Piece piece;
    piece.beatsPerMinute = 80.0;
    piece.beatsPerBar = kBeatsPerBar;
    piece.bars = kBars;
    piece.seed = 2002;
    piece.peakDb = -4.0;
    piece.reverb = {.roomSize = 0.84, .damping = 0.4, .preDelaySeconds = 0.025, .wet = 0.38, .dry = 1.0};

    piece.tracks.push_back(PadTrack(progression, kBeatsPerBar, 0.05));
    piece.tracks.push_back(BassTrack(progression, kBeatsPerBar, 0.24));
    piece.tracks.push_back({Instrument::Bell, 0.65, 0.15, true, Line(0.0, kMelody)});
    piece.tracks.push_back({Instrument::Zither, 0.3, -0.35, true, Line(0.0, kCounter)});
    piece.tracks.push_back(ArpeggioTrack(progression, kBeatsPerBar, 0.5, {0, 2, 4, 2, 1, 3, 5, 3},
                                         Instrument::Zither, 0.17, -0.3));
    piece.tracks.push_back(PatternTrack(Instrument::FrameDrum, 0, kBars, kBeatsPerBar,
                                        {{0.0, 0.6, 43}, {1.5, 0.2, 43}, {2.0, 0.35, 43}}, 0.35, 0.0));
    // The blocks fall silent where the tune turns lyrical, and come back for its last lines.
    const std::vector<Hit> blocks = {{1.0, 0.3, 86}, {2.5, 0.22, 81}, {3.0, 0.3, 86}};
    piece.tracks.push_back(
        PatternTrack(Instrument::WoodBlock, 0, kLyricalFirstBar, kBeatsPerBar, blocks, 0.16, 0.35));
    piece.tracks.push_back(
        PatternTrack(Instrument::WoodBlock, kLyricalEndBar, kBars, kBeatsPerBar, blocks, 0.16, 0.35));
    piece.tracks.push_back(PatternTrack(Instrument::Shaker, 0, kBars, kBeatsPerBar,
                                        {{0.5, 0.3, 60}, {1.5, 0.35, 60}, {2.5, 0.3, 60}, {3.5, 0.4, 60}},
                                        0.4, -0.25));
    return RenderPiece(piece);
}

}  // namespace tav::soundgen
