/*
 * Turns four curves over time (pitch, vowel, level, breath) into a sung sound: a filtered sawtooth
 * mixed with noise feeds three band-pass filters side by side, and their weighted sum is scaled by
 * the level. `la` only builds the curves for one syllable and hands them to `voice`.
 */
#include "VoiceSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"

namespace synth {

// The pitch, vowel and level curves must be set, since calling an empty std::function throws;
// breath may be left empty and then counts as 0.05.
Track voice(double seconds, const VoiceShape& shape, uint64_t seed) {
    Track t(seconds);
    Noise rng(seed);
    Phasor ph(rng.uniform());
    OnePole tilt, wander;
    tilt.lowpass(1400);  // a soft glottal source, its harmonics falling off
    wander.lowpass(6);
    Biquad f1, f2, f3;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        // Retuning every 16 samples saves work, and starting at sample 0 sets the filters before
        // their first use.
        if (i % 16 == 0) {
            Vowel v = shape.vowel(time);
            f1.bandpass(v.f1, v.f1 / 130.0);
            f2.bandpass(v.f2, v.f2 / 160.0);
            f3.bandpass(v.f3, v.f3 / 220.0);
        }
        double jitter = 1.0 + 0.012 * wander.process(rng.white());
        double p = ph.step(shape.pitch(time) * jitter);
        double buzz = tilt.process(static_cast<float>(sawAt(p, ph.dt())));
        double br = shape.breath ? shape.breath(time) : 0.05;
        double src = buzz * (1.0 - br) + 0.35 * rng.white() * br;
        float s = static_cast<float>(src);
        double out = 1.0 * f1.process(s) + 0.7 * f2.process(s) + 0.35 * f3.process(s);
        t[i] = static_cast<float>(out * shape.level(time));
    }
    return t;
}

Track la(double hz, double seconds, float velocity) {
    uint64_t bits;
    std::memcpy(&bits, &hz, sizeof bits);
    const double release = 0.12, onset = 0.07;
    double total = seconds + release;
    VoiceShape shape;
    shape.pitch = [=](double t) {
        double scoop = std::pow(2.0, -0.6 * decayAt(t, 0.06) / 12.0);
        double vib = t < 0.18 ? 0.0 : 0.011 * std::min(1.0, (t - 0.18) / 0.25);
        return hz * scoop * (1.0 + vib * std::sin(kTwoPi * 5.3 * t));
    };
    // The formants glide from L to A: halfway through the onset, f1 is 420 + 580 * 0.5 = 710 Hz.
    shape.vowel = [=](double t) {
        return t < onset ? mixVowel(vowels::L, vowels::A, t / onset) : vowels::A;
    };
    shape.level = [=](double t) {
        double rise = t < onset ? 0.45 + 0.55 * (t / onset) : 1.0;
        double fall = t <= seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / release);
        double start = std::min(1.0, t / 0.012);
        return rise * fall * start * (0.6 + 0.4 * velocity);
    };
    shape.breath = [](double) { return 0.06; };
    // The seed comes from the pitch alone, so equal pitches repeat the same noise.
    Track v = voice(total, shape, bits ^ 0x5851F42D4C957F2Dull);
    return v;
}

}  // namespace synth
