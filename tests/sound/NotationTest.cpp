// The music is written as text; a misread note would play out of key without anyone noticing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "music/Notation.h"

namespace tav::soundtest {
namespace {

using soundgen::Line;
using soundgen::NoteNumber;

// The table covers the lowest and highest notes used here, a sharp, a flat and a natural, with
// middle C as C4 = 60.
TEST(Notation, NamesMapToNoteNumbers) {
    const std::pair<const char*, int> cases[] = {{"A4", 69},  {"C4", 60},  {"C#5", 73},
                                                 {"Bb3", 58}, {"F#5", 78}, {"B0", 23}};
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(NoteNumber(name), number) << name;
    }
}

TEST(Notation, LineAdvancesThroughNotesAndRestsWithAccents) {
    // Counting starts at beat 4, so the one-beat rest puts A4 at 5, its length puts C5 at 6 and
    // the half beat puts D5 at 6.5. The rest yields no note and the bar line takes no time.
    const auto notes = Line(4.0, "r:1 A4:1 C5:.5^ | D5:1.5_");
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_DOUBLE_EQ(notes[0].beat, 5.0);
    EXPECT_EQ(notes[0].midi, 69);
    EXPECT_DOUBLE_EQ(notes[1].beat, 6.0);
    EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
    EXPECT_GT(notes[1].velocity, notes[0].velocity);
    EXPECT_DOUBLE_EQ(notes[2].beat, 6.5);
    EXPECT_LT(notes[2].velocity, notes[0].velocity);
}

TEST(Notation, RejectsWhatItCannotRead) {
    // One fault each: an unknown letter, no length, a length that is no number, a zero length, no
    // octave, octave 44, and characters left after the length.
    for (const char* text : {"H4:1", "A4", "A4:x", "A4:0", "A:1", "A44:1", "A4:1.5q"}) {
        EXPECT_THROW(Line(0.0, text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace tav::soundtest
