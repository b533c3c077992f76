/*
 * Turns short text melodies into timed notes and then into sound. Degrees are resolved to MIDI
 * pitches as line reads the text, and the notes collect in beats until render converts them to
 * seconds and hertz. Because line and repeat append to the same list, one score can hold several
 * overlapping phrases.
 */
#include "Score.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

// Semitones of the major pentatonic scale, which is why an octave spans five degrees.
constexpr int kSteps[5] = {0, 2, 4, 7, 9};

// strtod needs a terminated string, which a view doesn't promise, hence the copy. Text with no
// number in it yields 0.
double parseNumber(std::string_view s) {
    return std::strtod(std::string(s).c_str(), nullptr);
}

}  // namespace

double Score::degree(int d) const {
    // Plain division rounds towards zero, so negative degrees need their own branch to round down.
    // Degree -1 gives octave -1 and step 4: root - 12 + 9, three semitones below the root.
    int octave = d >= 0 ? d / 5 : -((-d + 4) / 5);
    int step = d - octave * 5;
    return root_ + 12 * octave + kSteps[step];
}

void Score::note(double beat, double beats, double midi, float velocity) {
    notes_.push_back({beat, beats, midi, velocity});
}

double Score::line(double startBeat, std::string_view text, float velocity, int octave,
                   double legato) {
    double beat = startBeat;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '|' || text[i] == '\n')) ++i;
        if (i >= text.size()) break;
        size_t end = text.find_first_of(" |\n", i);
        std::string_view token = text.substr(i, end == std::string_view::npos ? end : end - i);
        i = end == std::string_view::npos ? text.size() : end;

        size_t colon = token.find(':');
        std::string_view pitches = token.substr(0, colon);
        double beats = colon == std::string_view::npos ? 1.0 : parseNumber(token.substr(colon + 1));
        if (pitches != "r") {
            size_t p = 0;
            while (p <= pitches.size()) {
                size_t plus = pitches.find('+', p);
                std::string_view one = pitches.substr(
                    p, plus == std::string_view::npos ? std::string_view::npos : plus - p);
                int d = static_cast<int>(parseNumber(one));
                // Notes of a chord share one beat. Legato shortens or stretches only the sound;
                // the position advances by the full written length.
                note(beat, beats * legato, degree(d + 5 * octave), velocity);
                if (plus == std::string_view::npos) break;
                p = plus + 1;
            }
        }
        beat += beats;
    }
    return beat;
}

double Score::repeat(double startBeat, std::string_view text, int times, float velocity, int octave,
                     double legato) {
    double beat = startBeat;
    for (int k = 0; k < times; ++k) beat = line(beat, text, velocity, octave, legato);
    return beat;
}

Track Score::render(const Instrument& instrument, uint64_t seed, double humanise) const {
    Noise rng(seed);
    Track out;
    for (const Note& n : notes_) {
        // Two draws per note, in the order added, make a seed repeatable. At humanise 1 a note
        // moves up to 4 ms and 8% in velocity; the clamps below keep velocity at most 1 and the
        // start from going negative.
        double jitter = humanise * rng.range(-0.004, 0.004);
        float vel = static_cast<float>(n.velocity * (1.0 + humanise * rng.range(-0.08, 0.08)));
        double hz = 440.0 * std::pow(2.0, (n.midi - 69.0) / 12.0);
        Track t = instrument(hz, seconds(n.beats), std::min(vel, 1.0f));
        out.add(t, std::max(0.0, seconds(n.beat) + jitter));
    }
    return out;
}

}  // namespace synth
