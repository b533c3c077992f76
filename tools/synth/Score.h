// Tunes written as text in degrees of a major pentatonic scale, so every tune stays friendly:
// degree 0 is the root, 1..4 the second, third, fifth and sixth, 5 the root an octave up, -1 the
// sixth below. A token is "degree:beats", a chord "0+2+3:2", a rest "r:1"; beats default to 1.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Noise.h"
#include "Track.h"

namespace synth {

/// Renders one note: frequency in Hz, held length in seconds, velocity 0..1.
using Instrument = std::function<Track(double hz, double seconds, float velocity)>;

struct Note {
    double beat = 0;   // start, in beats
    double beats = 1;  // held length, in beats
    double midi = 60;  // pitch
    float velocity = 0.8f;
};

class Score {
  public:
    Score(double bpm, int rootMidi) : bpm_(bpm), root_(rootMidi) {}

    /// MIDI note of a pentatonic degree.
    double degree(int d) const;

    /// Appends the tokens of `text` from `startBeat`; returns the beat after the last token.
    /// `legato` scales each note's held length (below 1 detaches the notes).
    double line(double startBeat, std::string_view text, float velocity = 0.8f, int octave = 0,
                double legato = 1.0);
    /// Repeats `text` `times` times.
    double repeat(double startBeat, std::string_view text, int times, float velocity = 0.8f,
                  int octave = 0, double legato = 1.0);
    void note(double beat, double beats, double midi, float velocity = 0.8f);

    double secondsPerBeat() const { return 60.0 / bpm_; }
    double seconds(double beats) const { return beats * secondsPerBeat(); }
    const std::vector<Note>& notes() const { return notes_; }
    std::vector<Note>& mutableNotes() { return notes_; }

    /// Every note through `instrument`, slightly humanised (timing within 4 ms, velocity
    /// within 8 percent) with a fixed seed.
    Track render(const Instrument& instrument, uint64_t seed, double humanise = 1.0) const;

  private:
    double bpm_;
    int root_;
    std::vector<Note> notes_;
};

}  // namespace synth
