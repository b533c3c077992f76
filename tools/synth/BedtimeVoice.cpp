// The cub at bedtime: a long yawn and a sung "night-night", and the sleepy mumble he makes when
// he is touched in his sleep.
#include <algorithm>
#include <cmath>

#include "Pieces.h"
#include "VoiceSynth.h"

namespace synth {
namespace {

double bump(double t, double start, double len) {
    if (t < start || t > start + len) return 0;
    double x = std::sin(3.14159265358979 * (t - start) / len);
    return x * x;
}

}  // namespace

Track goodnight() {
    // "Aaaah-oo" (a yawn sliding down), then "nigh-nigh" on two soft falling notes, then a hum.
    VoiceShape v;
    v.pitch = [](double t) {
        if (t < 1.3) return 460 * std::pow(0.6, std::min(1.0, t / 1.2));
        if (t < 1.85) return 392.0;
        if (t < 2.5) return 330.0;
        return 294.0;
    };
    v.vowel = [](double t) {
        if (t < 1.3) return mixVowel(vowels::A, vowels::U, std::clamp((t - 0.7) / 0.5, 0.0, 1.0));
        double syllable = t < 1.85 ? t - 1.45 : t - 2.05;
        if (t >= 2.6) return vowels::M;
        // "n" (a hum) into "ai" into "ee".
        if (syllable < 0.06) return vowels::M;
        return mixVowel(vowels::A, vowels::I, std::clamp((syllable - 0.1) / 0.25, 0.0, 1.0));
    };
    v.level = [](double t) {
        return bump(t, 0, 1.3) + 0.8 * bump(t, 1.45, 0.45) + 0.75 * bump(t, 2.05, 0.5) +
               0.35 * bump(t, 2.6, 0.6);
    };
    v.breath = [](double t) {
        return t < 1.3 ? 0.3 + 0.4 * std::clamp((t - 0.8) / 0.4, 0.0, 1.0) : 0.35;
    };
    Track t = voice(3.3, v, 401);
    t.finish();
    return t;
}

Track sleepyMumble() {
    // "Mm-mmh": two drowsy hums, the second lower, with a sigh of breath.
    VoiceShape v;
    v.pitch = [](double t) { return t < 0.35 ? 260.0 : 220 - 40 * std::min(1.0, (t - 0.35)); };
    v.vowel = [](double t) { return mixVowel(vowels::M, vowels::U, t < 0.35 ? 0.2 : 0.5); };
    v.level = [](double t) { return 0.7 * bump(t, 0, 0.32) + bump(t, 0.36, 0.6); };
    v.breath = [](double) { return 0.45; };
    Track t = voice(1.0, v, 402);
    t.finish();
    return t;
}

}  // namespace synth
