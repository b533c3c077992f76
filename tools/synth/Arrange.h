// Helpers for putting pieces together: a step sequencer for drums, strummed chords, swing, and
// the finishing of loops and one-off pieces.
#pragma once

#include <string_view>
#include <vector>

#include "Score.h"
#include "Track.h"

namespace synth {

/// Places `hit` on every step of `pattern` ('x' full, 'o' soft, '.' rest), one step every
/// `stepBeats` beats from `startBeat`, at `bpm`.
void steps(Track& out, double bpm, double startBeat, double stepBeats, std::string_view pattern,
           const Track& hit, float gain = 1.0f);

/// One strum of `chord` (MIDI notes, low to high) through `instrument`, `spread` seconds between
/// strings; an up-strum plays high to low.
Track strum(const Instrument& instrument, const std::vector<double>& chord, double seconds,
            float velocity, bool up, double spread = 0.012);

/// Delays notes on the off-beat eighths so that they fall at `ratio` of the beat (0.5 = straight).
void swing(std::vector<Note>& notes, double ratio);

/// Mixes `parts` (track, gain) into one.
struct Part {
    const Track* track;
    float gain;
};
Track mixParts(std::initializer_list<Part> parts);

/// Presses note attacks down towards the level of what sustains (a look-ahead envelope, 4:1
/// above `kneeOfPeak` of the loudest), so that no few milliseconds stand out: for music that
/// plays under the microphone.
Track evenOut(Track music, double kneeOfPeak = 0.2);
/// A piece that loops: adds a room, folds its tail round to the start, finishes it.
Track finishLoop(Track music, double loopSeconds, float reverbWet = 0.18f);
/// A piece that plays once: adds a room and lets the ending ring out.
Track finishOnce(Track music, float reverbWet = 0.18f, double tail = 1.2);

}  // namespace synth
