// A small singing and speaking voice: a glottal buzz shaped by three formant filters. The cub
// sings "la", cheers "yippee", giggles and yawns with it. Formants are those of a child's voice.
#pragma once

#include <cstdint>
#include <functional>

#include "Track.h"

namespace synth {

struct Vowel {
    double f1, f2, f3;
};

namespace vowels {
constexpr Vowel A{1000, 1500, 3100};  // "ah"
constexpr Vowel E{650, 2500, 3500};   // "eh"
constexpr Vowel I{420, 3000, 3800};   // "ee"
constexpr Vowel O{620, 1050, 3000};   // "oh"
constexpr Vowel U{440, 1100, 2900};   // "oo"
constexpr Vowel L{420, 1400, 3000};   // the "l" before a vowel
constexpr Vowel M{300, 1250, 2600};   // a closed-mouth hum
}  // namespace vowels

inline Vowel mixVowel(const Vowel& a, const Vowel& b, double x) {
    return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

struct VoiceShape {
    std::function<double(double)> pitch;   // Hz at time t
    std::function<Vowel(double)> vowel;    // formants at time t
    std::function<double(double)> level;   // loudness 0..1 at time t
    std::function<double(double)> breath;  // noise share 0..1 at time t
};

/// `seconds` of voice following the shape curves.
Track voice(double seconds, const VoiceShape& shape, uint64_t seed);

}  // namespace synth
