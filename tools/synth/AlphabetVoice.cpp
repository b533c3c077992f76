/*
 * Sings a letter's name by laying a formant voice and shaped noise on one time line. letterOf
 * turns a character and a duration into a recipe: a lead, a chain of voiced parts and a list of
 * noises. sungLetter adds up the parts to size the track, gives voice() functions that look up the
 * part sounding at a given time, then mixes the noises on top. Parts follow one another after the
 * lead, but noises are timed from the track's start, so changing a lead or a length can mean
 * moving the noises too.
 */
#include "AlphabetVoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Biquad.h"
#include "Noise.h"
#include "VoiceSynth.h"

namespace synth {
namespace {

// Sounds of the letters' names beside the vowels of VoiceSynth.h.
constexpr Vowel kEe{300, 2700, 3400};  // a bright "ee"
constexpr Vowel kAy{500, 2100, 2900};  // the start of "ay"
constexpr Vowel kN{300, 1700, 2600};   // "n" hummed through the nose
constexpr Vowel kR{520, 1200, 1650};   // "r" with its low third formant
constexpr Vowel kW{320, 800, 2300};    // "w", lips rounded
constexpr Vowel kB{280, 900, 2300};    // the voiced murmur before "b"

// One stretch of the voice: from `from` to `to` in formants, at a level, over a share of the
// syllable's time.
struct Voiced {
    double length;  // seconds
    Vowel from, to;
    double level;
};

// A noise: a burst ("t", "k") or a hiss ("s", "f", "sh"), band-passed round `hz`.
struct Hiss {
    double at, length;  // seconds from the start of the syllable
    double hz, q, level;
};

struct Letter {
    double lead;  // seconds of consonant before the voice starts
    std::vector<Voiced> voice;
    std::vector<Hiss> noise;
};

Hiss burst(double at, double hz) {
    return {at, 0.018, hz, 1.2, 0.9};
}
Hiss hissS(double at, double length) {
    return {at, length, 6500, 2.0, 0.45};
}
// A q of 0.6 spreads this noise far wider than the 2.0 of hissS, and it is about half as loud,
// which gives a duller, breathier sound.
Hiss hissF(double at, double length) {
    return {at, length, 5000, 0.6, 0.22};
}
Hiss hissSh(double at, double length) {
    return {at, length, 2800, 1.8, 0.45};
}

Letter letterOf(char c, double s) {
    using namespace vowels;
    const double v = s;  // the voiced time of a plain syllable
    switch (c) {
        case 'A':
            return {0, {{v * 0.45, kAy, kAy, 1}, {v * 0.55, kAy, kEe, 1}}, {}};
        case 'B':
            return {0.04, {{0.04, kB, kB, 0.35}, {v - 0.04, kEe, kEe, 1}}, {burst(0.035, 700)}};
        // The hiss lasts until 0.15 s and the voice enters at 0.14 s, so the two overlap by 10 ms
        // and leave no gap.
        case 'C':
            return {0.14, {{v - 0.1, kEe, kEe, 1}}, {hissS(0, 0.15)}};
        case 'D':
            return {0.03, {{0.03, kB, kB, 0.3}, {v - 0.03, kEe, kEe, 1}}, {burst(0.028, 3200)}};
        case 'E':
            return {0, {{v, kEe, kEe, 1}}, {}};
        case 'F':
            return {0, {{v * 0.6, E, E, 1}}, {hissF(v * 0.6, 0.16)}};
        case 'G':
            return {0.07, {{v - 0.05, kEe, kEe, 1}}, {burst(0, 2600), hissSh(0.01, 0.06)}};
        case 'H':
            return {0,
                    {{v * 0.3, kAy, kAy, 1}, {v * 0.35, kAy, kEe, 1}},
                    {burst(v * 0.66, 2800), hissSh(v * 0.67, 0.12)}};
        case 'I':
            return {0, {{v * 0.45, A, A, 1}, {v * 0.55, A, kEe, 1}}, {}};
        case 'J':
            return {0.07,
                    {{v * 0.4, kAy, kAy, 1}, {v * 0.5, kAy, kEe, 1}},
                    {burst(0, 2600), hissSh(0.01, 0.06)}};
        case 'K':
            return {0.06,
                    {{v * 0.4, kAy, kAy, 1}, {v * 0.5, kAy, kEe, 1}},
                    {burst(0, 1800), hissF(0.015, 0.045)}};
        case 'L':
            return {0, {{v * 0.5, E, E, 1}, {v * 0.5, E, L, 0.8}}, {}};
        case 'M':
            return {0, {{v * 0.5, E, E, 1}, {v * 0.5, M, M, 0.6}}, {}};
        case 'N':
            return {0, {{v * 0.5, E, E, 1}, {v * 0.5, kN, kN, 0.6}}, {}};
        case 'O':
            return {0, {{v * 0.5, O, O, 1}, {v * 0.5, O, U, 1}}, {}};
        case 'P':
            return {0.06, {{v - 0.02, kEe, kEe, 1}}, {burst(0, 900), hissF(0.015, 0.05)}};
        case 'Q':
            return {0.06,
                    {{v * 0.3, kEe, kEe, 0.8}, {v * 0.6, kEe, U, 1}},
                    {burst(0, 1800), hissF(0.015, 0.045)}};
        case 'R':
            return {0, {{v * 0.5, A, A, 1}, {v * 0.5, A, kR, 0.9}}, {}};
        case 'S':
            return {0, {{v * 0.6, E, E, 1}}, {hissS(v * 0.6, 0.18)}};
        case 'T':
            return {0.06, {{v - 0.02, kEe, kEe, 1}}, {burst(0, 4200), hissS(0.012, 0.05)}};
        case 'U':
            return {0, {{v * 0.3, kEe, kEe, 0.8}, {v * 0.7, kEe, U, 1}}, {}};
        case 'V':
            return {0.07, {{0.07, kB, kB, 0.3}, {v - 0.05, kEe, kEe, 1}}, {hissF(0, 0.08)}};
        // The five shares add up to 1. With v = 1 the murmur runs from 0.27 to 0.35 s, counting
        // the lead, and the second burst at 0.34 s falls just before it opens into the next vowel.
        case 'W':  // "dub-bel-yoo"
            return {0.02,
                    {{v * 0.25, A, A, 1},
                     {v * 0.08, kB, kB, 0.3},
                     {v * 0.2, E, L, 0.9},
                     {v * 0.15, kEe, kEe, 0.8},
                     {v * 0.32, kEe, U, 1}},
                    {burst(0.01, 3200), burst(0.02 + v * 0.32, 800)}};
        case 'X':
            return {0, {{v * 0.5, E, E, 1}}, {burst(v * 0.52, 1800), hissS(v * 0.56, 0.16)}};
        case 'Y':
            return {0, {{v * 0.2, kW, A, 0.9}, {v * 0.35, A, A, 1}, {v * 0.45, A, kEe, 1}}, {}};
        case 'Z':
            return {
                0.09, {{0.06, kB, kB, 0.35}, {v - 0.04, kEe, kEe, 1}}, {{0, 0.1, 5500, 2.0, 0.3}}};
        // Lower-case letters and other characters land here and get a plain vowel.
        default:
            return {0, {{v, A, A, 1}}, {}};
    }
}

}  // namespace

Track sungLetter(char letter, double hz, double seconds, uint64_t seed) {
    const Letter l = letterOf(letter, seconds);
    double voiced = 0;
    for (const Voiced& p : l.voice) voiced += p.length;
    const double release = 0.08;
    // The extra 0.2 s leaves room for noises that outlast the voice. For 'S' at 1 s the voice ends
    // at 0.6 s, the hiss at 0.78 s and the track at 0.88 s.
    const double total = l.lead + voiced + release + 0.2;

    // Where in the voice a time falls: the part, and how far through it.
    auto partAt = [&](double t, double& x) -> const Voiced& {
        double at = l.lead;
        for (const Voiced& p : l.voice) {
            // The last part also takes every later time, with x held at 1, so the release keeps
            // sounding the final vowel. Times before the lead ends give the first part at x = 0.
            if (t < at + p.length || &p == &l.voice.back()) {
                x = std::clamp((t - at) / p.length, 0.0, 1.0);
                return p;
            }
            at += p.length;
        }
        x = 0;
        return l.voice.front();
    };
    VoiceShape shape;
    shape.pitch = [=](double t) {
        // The note starts 0.8 of a semitone flat and slides up: 440 Hz begins near 420. Time
        // counts from the track's start, so after the 0.14 s lead of 'C' only about 6% of the
        // slide is left.
        double scoop = std::pow(2.0, -0.8 * std::exp(-t / 0.05) / 12.0);
        return hz * scoop * (1.0 + 0.008 * std::sin(kTwoPi * 5.2 * t));
    };
    shape.vowel = [&](double t) {
        double x = 0;
        const Voiced& p = partAt(t, x);
        // Smoothstep makes the formants leave and arrive gently: a quarter of the way through,
        // only about 16% of the change is done.
        double eased = x * x * (3 - 2 * x);
        return mixVowel(p.from, p.to, eased);
    };
    shape.level = [&](double t) {
        if (t < l.lead) return 0.0;
        double x = 0;
        const Voiced& p = partAt(t, x);
        double start = std::min(1.0, (t - l.lead) / 0.015);
        double end = l.lead + voiced;
        // The release begins after the last part has had its full length, so it adds 0.08 s to the
        // voice and doesn't cut into it.
        double fall = t <= end ? 1.0 : std::max(0.0, 1.0 - (t - end) / release);
        return start * fall * p.level;
    };
    shape.breath = [](double) { return 0.05; };
    Track t = voice(total, shape, seed);

    // The hisses and bursts, each band-passed white noise with quick edges.
    Noise rng(seed ^ 0xA5A5A5A5A5A5A5A5ull);
    for (const Hiss& h : l.noise) {
        Biquad band;
        // A new filter for each noise means nothing rings over from the one before.
        band.bandpass(h.hz, h.q);
        const size_t from = static_cast<size_t>(samplesFor(h.at));
        const size_t n = static_cast<size_t>(samplesFor(h.length));
        for (size_t i = 0; i < n && from + i < t.size(); ++i) {
            double u = static_cast<double>(i) / static_cast<double>(n);
            // The noise rises over its first 15% and falls over its last 30%. For an 18 ms burst
            // that is 2.7 ms up and 5.4 ms down.
            double edge = std::min({1.0, u / 0.15, (1.0 - u) / 0.3});
            t[from + i] += static_cast<float>(h.level * edge * band.process(rng.white()));
        }
    }
    return t;
}

}  // namespace synth
