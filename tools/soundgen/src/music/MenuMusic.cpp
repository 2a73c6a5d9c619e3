// The menu loop: D dorian at a walking 60 beats a minute, a zither singing over a slow pad,
// with a heartbeat of frame drum. Sixteen bars, one minute and four seconds.
#include "music/Arrangement.h"
#include "music/Music.h"
#include "music/Notation.h"
#include "music/Sequencer.h"

namespace tav::soundgen {

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr int kMiddleFirstBar = 8;
constexpr int kMiddleEndBar = 12;

std::vector<Chord> Progression() {
    return {
        {2, 38, {57, 60, 64, 65}},  // Dm9
        {2, 34, {53, 57, 62, 64}},  // Bbmaj9
        {2, 41, {57, 60, 64, 67}},  // Fmaj9
        {2, 36, {55, 57, 62, 64}},  // C6/9
        {2, 43, {53, 57, 58, 62}},  // Gm9
        {2, 45, {55, 60, 64, 69}},  // Am7
        {2, 34, {53, 57, 62, 65}},  // Bbmaj7
        {2, 33, {55, 62, 64, 69}},  // A7sus4, leaning back to the start
    };
}

// Four phrases of four bars: a statement, its answer a step higher, a wider middle, and a
// descent that hands over to the first phrase again.
constexpr const char* kMelody =
    "r:1 A4:1 C5:.5 D5:1.5^ | E5:1.5 D5:.5 C5:1 A4:1 | r:1 F4:1_ G4:1 A4:1 | D5:2^ C5:1 A4:1 |"
    "r:1 C5:1 D5:.5 F5:1.5^ | G5:1.5 F5:.5 D5:1 C5:1 | r:1 D5:1_ E5:1 G5:1 | A5:3^ r:1 |"
    "D6:2^ C6:1 A5:1 | G5:2 F5:1 D5:1 | r:1 E5:1_ G5:1 A5:1 | C6:1.5^ A5:.5 G5:2 |"
    "r:1 F5:1 D5:1 C5:1 | D5:2^ A4:2 | r:1 G4:1_ A4:1 C5:1 | D5:1 E5:1 A4:2";

// Bells answer the ends of the zither's phrases, an octave or two above.
constexpr const char* kBells = "r:14 A5:2_ | r:12 E6:2_ r:2 | r:4 r:8 G6:2_ D6:2_ | r:12 A5:4_";

}  // namespace

Stereo MenuMusic() {
    const std::vector<Chord> progression = Progression();
    Piece piece;
    piece.beatsPerMinute = 60.0;
    piece.beatsPerBar = kBeatsPerBar;
    piece.bars = kBars;
    piece.seed = 1001;
    piece.peakDb = -4.0;
    piece.reverb = {.roomSize = 0.88, .damping = 0.35, .preDelaySeconds = 0.03, .wet = 0.45, .dry = 1.0};

    piece.tracks.push_back(PadTrack(progression, kBeatsPerBar, 0.06));
    piece.tracks.push_back(BassTrack(progression, kBeatsPerBar, 0.26));
    piece.tracks.push_back({Instrument::Zither, 0.7, -0.2, true, Line(0.0, kMelody)});
    piece.tracks.push_back({Instrument::Bell, 0.22, 0.35, true, Line(0.0, kBells)});
    // A soft rising figure on the off-beats keeps the long chords from standing still.
    piece.tracks.push_back(ArpeggioTrack(progression, kBeatsPerBar, 1.0, {0, 2, 1, 3, 4, 2, 3, 1},
                                         Instrument::Zither, 0.16, 0.4));
    // The drum steps back to a single soft stroke under the wide middle phrase, then returns.
    const std::vector<Hit> drum = {{0.0, 0.6, 40}, {2.5, 0.25, 40}};
    piece.tracks.push_back(
        PatternTrack(Instrument::FrameDrum, 0, kMiddleFirstBar, kBeatsPerBar, drum, 0.35, 0.0));
    piece.tracks.push_back(PatternTrack(Instrument::FrameDrum, kMiddleFirstBar, kMiddleEndBar, kBeatsPerBar,
                                        {{0.0, 0.35, 40}}, 0.35, 0.0));
    piece.tracks.push_back(
        PatternTrack(Instrument::FrameDrum, kMiddleEndBar, kBars, kBeatsPerBar, drum, 0.35, 0.0));
    piece.tracks.push_back(
        PatternTrack(Instrument::WoodBlock, 1, kBars, kBeatsPerBar, {{3.0, 0.35, 84}}, 0.25, 0.3, 2));
    piece.tracks.push_back(PatternTrack(Instrument::Shaker, 0, kBars, kBeatsPerBar,
                                        {{1.5, 0.3, 60}, {3.5, 0.35, 60}}, 0.45, -0.3));
    return RenderPiece(piece);
}

}  // namespace tav::soundgen
