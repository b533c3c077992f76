#include "Arrange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Oscillators.h"
#include "Reverb.h"

namespace synth {

void steps(Track& out, double bpm, double startBeat, double stepBeats, std::string_view pattern,
           const Track& hit, float gain) {
    const double spb = 60.0 / bpm;
    int k = 0;
    for (char c : pattern) {
        // Spaces and bars take up no step, so patterns can be grouped freely; any other character
        // moves on one step. At 120 bpm with quarter-beat steps, the third step falls at 0.25 s.
        if (c == ' ' || c == '|') continue;
        double at = (startBeat + k * stepBeats) * spb;
        if (c == 'x') out.add(hit, at, gain);
        if (c == 'o') out.add(hit, at, gain * 0.45f);
        ++k;
    }
}

Track strum(const Instrument& instrument, const std::vector<double>& chord, double seconds,
            float velocity, bool up, double spread) {
    Track out;
    for (size_t i = 0; i < chord.size(); ++i) {
        // `i` is the playing order and `string` the chord note, so the delay and the 4% drop per
        // string follow the hand in both directions.
        size_t string = up ? chord.size() - 1 - i : i;
        float v = velocity * (up ? 0.75f : 1.0f) * (1.0f - 0.04f * static_cast<float>(i));
        out.add(instrument(midiHz(chord[string]), seconds, v), spread * static_cast<double>(i));
    }
    return out;
}

void swing(std::vector<Note>& notes, double ratio) {
    for (Note& n : notes) {
        double frac = n.beat - std::floor(n.beat);
        if (std::abs(frac - 0.5) < 1e-6) {
            n.beat += ratio - 0.5;
            // Shortening by the same amount keeps the note's end in place: at ratio 0.66, a
            // half-beat note on 1.5 moves to 1.66 and lasts 0.34.
            n.beats -= ratio - 0.5;
        }
    }
}

Track mixParts(std::initializer_list<Part> parts) {
    Track out;
    for (const Part& p : parts) out.add(*p.track, 0.0, p.gain);
    return out;
}

Track finishLoop(Track music, double loopSeconds, float reverbWet) {
    Reverb room(1.0, 0.8, 0.4);
    // The room must come before the fold, or its tail would not carry over into the loop's start.
    Track wet = room.apply(music, reverbWet, 1.5);
    wet.foldLoop(loopSeconds);
    wet.finish(-3.0, 0.004, 0.006, true);
    return wet;
}

Track finishOnce(Track music, float reverbWet, double tail) {
    Reverb room(1.0, 0.8, 0.4);
    Track wet = room.apply(music, reverbWet, tail);
    // Let the last second fade gently rather than stop.
    size_t fade = std::min(wet.size(), static_cast<size_t>(samplesFor(std::min(tail, 1.0))));
    for (size_t i = 0; i < fade; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(fade);
        wet[wet.size() - fade + i] *= static_cast<float>(std::cos(0.5 * kPi * x));
    }
    wet.finish(-3.0, 0.004, 0.02);
    return wet;
}

// Evens out the loudness: note attacks are pressed down towards the level of what sustains, so
// that no stretch of the loop stands out above the rest (a loud 6 ms at the microphone is what
// the voice loop would take for a word). A look-ahead envelope of the signal's magnitude; above
// the knee the gain follows a 4:1 slope.
Track evenOut(Track t, double kneeOfPeak) {
    const size_t ahead = static_cast<size_t>(samplesFor(0.003));
    const double attack = std::exp(-1.0 / (0.002 * kRate)),
                 release = std::exp(-1.0 / (0.25 * kRate));
    std::vector<double> env(t.size());
    double e = 0, top = 0;
    for (size_t i = t.size(); i-- > 0;) {  // backwards: the envelope sees an attack coming
        double x = std::fabs(t[i]);
        e = x > e ? attack * e + (1 - attack) * x : release * e + (1 - release) * x;
        env[i] = e;
        top = std::max(top, e);
    }
    const double knee = kneeOfPeak * top;
    for (size_t i = 0; i < t.size(); ++i) {
        double level = env[std::min(t.size() - 1, i + ahead)];
        level = std::max(level, env[i]);
        if (level > knee) t[i] = static_cast<float>(t[i] * std::pow(knee / level, 0.75));
    }
    return t;
}

}  // namespace synth
