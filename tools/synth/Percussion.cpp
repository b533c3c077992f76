// Mallets and drums.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"

namespace synth {
namespace {

// Renders drum and mallet hits from four building blocks: decaying sines with a noise tick, a sine
// falling in pitch, band-limited noise, and filtered pulse waves. Each instrument layers or shapes
// these, scales the sum by velocity and applies ramps last, so the fades cover all layers. Noise
// seeds are constants or come from seedOf, so equal arguments give an identical hit. Layers within
// a hit draw from one Noise in turn, so reordering them changes the sound.
uint64_t seedOf(double a, double b) {
    uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return (x ^ 0x94D049BB133111EBull) * 0xBF58476D1CE4E5B9ull + y + 1;
}

// A bar struck by a mallet: sine partials with their own ring times, a mallet tick on top.
Track bar(double hz, double length, const double* ratio, const double* amp, const double* t60,
          int count, double tick, Noise& rng) {
    Track t(length);
    for (int k = 0; k < count; ++k) {
        double f = hz * ratio[k];
        if (f > 18000) continue;
        // Starting at phase 0 lets all partials rise from zero together, which keeps the strike
        // sharp without a jump in the first sample.
        addDecayingSine(t, 0, f, 0.0, amp[k], t60[k]);
    }
    Biquad hp;
    hp.highpass(2500, 0.7);
    for (size_t i = 0; i < std::min<size_t>(t.size(), 300); ++i) {
        t[i] += static_cast<float>(tick * hp.process(rng.white()) *
                                   decayAt(static_cast<double>(i) / kRate, 0.003));
    }
    for (size_t i = 0; i < std::min<size_t>(t.size(), 20); ++i)
        t[i] *= static_cast<float>(i) / 20.0f;
    return t;
}

// A drum body: a sine whose pitch falls from `from` to `to`.
Track drop(double from, double to, double sweep, double t60, double length) {
    Track t(length);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        // By the sweep time only a thousandth of the pitch drop is left: a kick falls from 160 Hz
        // to about 104 Hz in 3.5 ms and is at 48.1 Hz by 35 ms. The Phasor accumulates phase, so
        // the changing frequency causes no jumps.
        double f = to + (from - to) * decayAt(time, sweep);
        t[i] = static_cast<float>(sineAt(ph.step(f)) * decayAt(time, t60));
    }
    return t;
}

// Noise through a band, with an exponential decay.
Track noiseHit(Noise& rng, double lowHz, double highHz, double t60, double length,
               double attack = 0.0005) {
    Track t(length);
    Biquad hp, lp;
    hp.highpass(lowHz, 0.7);
    lp.lowpass(highHz, 0.7);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        // The attack rises in a straight line and is capped at 1 while the decay already runs. For
        // the shaker, 6 ms in, that is 0.5 * 0.5, or about a quarter.
        double env = std::min(1.0, time / attack) * decayAt(time, t60);
        t[i] = static_cast<float>(lp.process(hp.process(rng.white())) * env);
    }
    return t;
}

// Six detuned squares: the metal of a cymbal.
Track metal(double t60, double length, double lowHz) {
    const double freqs[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    Track t(length);
    Phasor ph[6];
    Biquad hp, hp2;
    // The squares run between about 411 and 1600 Hz, well below the cutoffs used, so what remains
    // is their dense upper harmonics. Two filters in a row make the cut steeper.
    hp.highpass(lowHz, 0.8);
    hp2.highpass(lowHz, 0.8);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double x = 0;
        for (int k = 0; k < 6; ++k) {
            double p = ph[k].step(freqs[k] * 2.0);
            x += pulseAt(p, ph[k].dt());
        }
        t[i] = static_cast<float>(hp2.process(hp.process(static_cast<float>(x / 6))) *
                                  decayAt(time, t60));
    }
    return t;
}

}  // namespace

Track xylophone(double hz, double seconds, float velocity) {
    Noise rng(seedOf(hz, seconds));
    const double ratio[] = {1.0, 3.0, 6.1, 9.3};
    const double amp[] = {1.0, 0.22, 0.08, 0.04};
    // Higher bars ring for less time: 0.9 s at 523 Hz and 0.45 s two octaves up, within the clamp.
    // The ring sets the track length; the held length only feeds the seed.
    double ring = std::clamp(0.9 * std::pow(523.0 / hz, 0.5), 0.35, 1.4);
    const double t60[] = {ring, ring * 0.3, ring * 0.12, ring * 0.06};
    Track t = bar(hz, ring + 0.05, ratio, amp, t60, 4, 0.35, rng);
    t.scale(0.4f + 0.6f * velocity);
    t.ramps(0.0, 0.03);
    return t;
}

Track balaphone(double hz, double seconds, float velocity) {
    // The added 1 gives this a different seed from a xylophone note of the same pitch and length.
    Noise rng(seedOf(hz, seconds + 1));
    const double ratio[] = {1.0, 3.93, 9.2};
    const double amp[] = {1.0, 0.3, 0.1};
    double ring = std::clamp(0.55 * std::pow(392.0 / hz, 0.4), 0.25, 0.8);
    const double t60[] = {ring, ring * 0.3, ring * 0.12};
    Track t = bar(hz, ring + 0.05, ratio, amp, t60, 3, 0.5, rng);
    // The gourds under the bars carry a thin membrane that buzzes with the note.
    Biquad band;
    band.bandpass(1800, 0.9);
    for (size_t i = 0; i < t.size(); ++i) {
        float drive = std::abs(t[i]);
        // Squaring the level makes the buzz fade faster than the note: half the level gives a
        // quarter of the buzz. It has to be taken before t[i] is overwritten below.
        float buzz = band.process(rng.white() * drive * drive * 2.0f);
        t[i] = std::tanh(1.4f * t[i]) * 0.75f + 0.9f * buzz;
    }
    t.scale(0.4f + 0.6f * velocity);
    t.ramps(0.0, 0.03);
    return t;
}

Track kick(float velocity) {
    Noise rng(11);
    Track t = drop(160, 48, 0.035, 0.45, 0.45);
    Track click = noiseHit(rng, 1500, 6000, 0.006, 0.01);
    t.add(click, 0, 0.3f);
    t.scale(velocity);
    t.ramps(0.0005, 0.03);
    return t;
}

Track snare(float velocity) {
    Noise rng(23);
    Track t = drop(200, 180, 0.02, 0.12, 0.3);
    Track ring = drop(340, 330, 0.02, 0.08, 0.3);
    t.add(ring, 0, 0.5f);
    // Scaling before the rattle is added lowers only the two tones, leaving the body at 0.6, the
    // ring at 0.3 and the rattle at 0.8.
    t.scale(0.6f);
    Track rattle = noiseHit(rng, 1800, 9000, 0.2, 0.3);
    t.add(rattle, 0, 0.8f);
    t.scale(velocity);
    t.ramps(0.0005, 0.03);
    return t;
}

Track clap(float velocity) {
    Noise rng(37);
    Track t;
    // Three bursts 9 ms apart, each 30 ms long, overlap like several hands. They share rng, so
    // each has different noise. The longer tail follows at 27 ms, one more step on.
    for (int k = 0; k < 3; ++k) t.add(noiseHit(rng, 900, 2500, 0.02, 0.03), 0.009 * k, 0.8f);
    t.add(noiseHit(rng, 900, 3000, 0.25, 0.3), 0.027, 0.6f);
    t.scale(velocity);
    t.ramps(0.0005, 0.03);
    return t;
}

Track hat(float velocity, bool open) {
    Noise rng(open ? 41 : 43);
    double t60 = open ? 0.35 : 0.05;
    // The extra 20 ms lets the sound pass its -60 dB point before the track ends.
    Track t = metal(t60, t60 + 0.02, 7000);
    t.add(noiseHit(rng, 8000, 16000, t60, t60 + 0.02), 0, 0.5f);
    t.scale(velocity);
    t.ramps(0.0003, 0.01);
    return t;
}

Track tom(double hz, float velocity) {
    Noise rng(seedOf(hz, 3));
    // The pitch starts 1.6 times too high and settles on hz, so a 110 Hz tom begins at 176 Hz.
    Track t = drop(hz * 1.6, hz, 0.03, 0.35, 0.4);
    t.add(noiseHit(rng, 300, 3000, 0.05, 0.06), 0, 0.2f);
    t.scale(velocity);
    t.ramps(0.0005, 0.03);
    return t;
}

Track crash(float velocity) {
    Noise rng(53);
    Track t = metal(1.6, 1.7, 4000);
    // The 2 ms attack is slower than the default, so the noise swells in just behind the metal,
    // and its shorter decay leaves the metal ringing last.
    t.add(noiseHit(rng, 5000, 14000, 1.4, 1.7, 0.002), 0, 0.6f);
    t.scale(velocity * 0.6f);
    t.ramps(0.001, 0.1);
    return t;
}

Track shaker(float velocity) {
    Noise rng(59);
    Track t = noiseHit(rng, 5000, 12000, 0.06, 0.08, 0.012);
    t.scale(velocity);
    t.ramps(0.0, 0.01);
    return t;
}

Track taiko(float velocity) {
    Noise rng(61);
    Track t = drop(95, 62, 0.05, 0.8, 0.9);
    t.add(drop(160, 150, 0.05, 0.25, 0.5), 0, 0.3f);
    t.add(noiseHit(rng, 60, 500, 0.08, 0.1), 0, 0.5f);
    t.scale(velocity);
    t.ramps(0.0005, 0.05);
    return t;
}

Track woodBlock(double hz, float velocity) {
    Noise rng(seedOf(hz, 5));
    const double ratio[] = {1.0, 2.7};
    const double amp[] = {1.0, 0.4};
    const double t60[] = {0.08, 0.04};
    // The partials are down 60 dB within 0.08 s, so the fixed 0.12 s track holds the whole knock.
    Track t = bar(hz, 0.12, ratio, amp, t60, 2, 0.4, rng);
    t.scale(velocity);
    t.ramps(0.0, 0.01);
    return t;
}

}  // namespace synth
