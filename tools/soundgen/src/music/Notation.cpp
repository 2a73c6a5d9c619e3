/*
 * Turns a string of note tokens into timed events by keeping a running beat that starts at
 * startBeat and moves on by the length of each token. Bar lines are skipped just like spaces, so a
 * miscounted bar passes here unnoticed. Pitches go through NoteNumber, and both functions report a
 * malformed token by throwing through Fail.
 */
#include "music/Notation.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace tav::soundgen {

namespace {

constexpr double kDefaultVelocity = 0.75;
constexpr double kAccentVelocity = 0.95;
constexpr double kSoftVelocity = 0.55;

[[noreturn]] void Fail(std::string_view token) {
    throw std::invalid_argument("bad note '" + std::string(token) + "'");
}

}  // namespace

int NoteNumber(std::string_view name) {
    // Semitones above C, because octave numbers change at C rather than at A.
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        Fail(name);
    }
    int semitone = kLetterSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one digit must remain. For "A#" the length test already fails, so name[at] is not
    // read past the end.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) {
        Fail(name);
    }
    const int octave = name[at] - '0';
    // A4 gives 12 * 5 + 9 = 69, the note MidiToHz maps to 440 Hz.
    return 12 * (octave + 1) + semitone;
}

std::vector<NoteEvent> Line(double startBeat, std::string_view text) {
    std::vector<NoteEvent> notes;
    double beat = startBeat;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '|') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" |", at), text.size());
        std::string_view token = text.substr(at, end - at);
        at = end;

        double velocity = kDefaultVelocity;
        // The mark has to come off before the length is parsed, or the full-length check below
        // would reject it.
        if (token.back() == '^') {
            velocity = kAccentVelocity;
            token.remove_suffix(1);
        } else if (token.back() == '_') {
            velocity = kSoftVelocity;
            token.remove_suffix(1);
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            Fail(token);
        }
        std::size_t parsed = 0;
        const std::string lengthText(token.substr(colon + 1));
        const double beats = std::stod(lengthText, &parsed);
        // std::stod stops quietly at the first character it cannot use, so comparing the count
        // catches a length like "1.5x".
        if (parsed != lengthText.size() || beats <= 0.0) {
            Fail(token);
        }
        const std::string_view pitch = token.substr(0, colon);
        if (pitch != "r") {
            notes.push_back({beat, beats, NoteNumber(pitch), velocity});
        }
        // Rests advance the beat too: "r:1 A4:1 C5:.5" from beat 0 puts A4 at 1 and C5 at 2.
        beat += beats;
    }
    return notes;
}

}  // namespace tav::soundgen
