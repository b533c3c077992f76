// Bowed and plucked strings.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"

namespace synth {
namespace {

uint64_t seedOf(double hz, double seconds) {
    uint64_t a, b;
    std::memcpy(&a, &hz, sizeof a);
    std::memcpy(&b, &seconds, sizeof b);
    return a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull);
}

// A smooth attack curve from 0 to 1 over `len` seconds.
double smoothRise(double t, double len) {
    if (t >= len) return 1.0;
    double x = std::sin(0.5 * kPi * t / len);
    return x * x;
}

// Sum of decaying sine partials: the plucked-string family when no delay line is needed. A
// `bend` starts the pitch that fraction sharp, falling back within `bendTime`.
Track partials(double hz, double length, const double* amps, int count, double t60, double bend,
               double bendTime, Noise& rng) {
    Track t(length);
    for (int k = 0; k < count; ++k) {
        double fk = hz * (k + 1);
        if (fk > 16000) break;
        double ring = t60 / std::pow(k + 1.0, 0.7);
        double phase = rng.uniform() * kTwoPi;
        if (bend == 0) {
            addDecayingSine(t, 0, fk, phase, amps[k], ring);
            continue;
        }
        // Follow the bend sample by sample while it lasts, then ring on cheaply.
        Phasor ph(phase / kTwoPi);
        size_t bendEnd = std::min(t.size(), static_cast<size_t>(samplesFor(bendTime * 7)));
        double p = 0;
        for (size_t i = 0; i < bendEnd; ++i) {
            double time = static_cast<double>(i) / kRate;
            p = ph.step(fk * (1.0 + bend * decayAt(time, bendTime)));
            t[i] += static_cast<float>(amps[k] * sineAt(p) * decayAt(time, ring));
        }
        double next = ph.step(0);  // the phase the next sample starts from
        addDecayingSine(t, bendEnd, fk, next * kTwoPi,
                        amps[k] * decayAt(static_cast<double>(bendEnd) / kRate, ring), ring);
    }
    for (size_t i = 0; i < std::min<size_t>(t.size(), 88); ++i)
        t[i] *= static_cast<float>(i) / 88.0f;
    return t;
}

}  // namespace

Track violin(double hz, double seconds, float velocity) {
    const double attack = 0.08 + 0.04 * (1.0 - velocity), release = 0.2;
    Track t(seconds + release + 0.02);
    Noise rng(seedOf(hz, seconds));
    Phasor ph(rng.uniform());
    Biquad body1, body2, body3, air, tone, bow;
    body1.peak(290, 2.0, 6);
    body2.peak(470, 2.5, 4);
    body3.peak(2900, 1.3, 5);
    air.peak(1300, 1.0, -4);
    tone.lowpass(6500, 0.6);
    bow.bandpass(2600, 1.2);
    const double vibRate = 5.5 + rng.range(-0.3, 0.3);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double env = smoothRise(time, attack) *
                     (0.9 + 0.1 * std::sin(kPi * std::min(1.0, time / std::max(seconds, 0.01))));
        if (time > seconds) env *= std::max(0.0, 1.0 - (time - seconds) / release);
        // Vibrato comes in after the note has settled, as a player's does.
        double vib = 0.0065 * smoothRise(std::max(0.0, time - 0.15), 0.35);
        double f = hz * (1.0 + vib * std::sin(kTwoPi * vibRate * time));
        double p = ph.step(f);
        double saw = sawAt(p, ph.dt());
        double scratch =
            bow.process(rng.white()) * (0.05 + 0.25 * (1.0 - smoothRise(time, attack * 1.5)));
        double x = (0.55 * saw + scratch) * env * (0.6 + 0.4 * velocity);
        x = body1.process(static_cast<float>(x));
        x = body2.process(static_cast<float>(x));
        x = body3.process(static_cast<float>(x));
        x = air.process(static_cast<float>(x));
        t[i] = tone.process(static_cast<float>(x));
    }
    return t;
}

Track guitar(double hz, double seconds, float velocity) {
    const double ring = std::min(seconds, 3.0) + 0.3;
    Track t(ring);
    Noise rng(seedOf(hz, seconds));
    double total = kRate / hz - 0.5;
    int n = static_cast<int>(std::floor(total));
    double frac = total - n;
    if (frac < 0.1) {
        n -= 1;
        frac += 1.0;
    }
    const double c = (1.0 - frac) / (1.0 + frac);  // all-pass tuning for the fractional delay
    std::vector<float> line(static_cast<size_t>(n));
    // The pluck: a burst of noise, softened (more for gentle plucks) so that the low harmonics
    // carry the note, with the comb of a pluck point a fifth of the way along the string.
    OnePole soft, softer;
    soft.lowpass(700 + 2500 * velocity);
    softer.lowpass(1400 + 3000 * velocity);
    for (auto& v : line) v = softer.process(soft.process(rng.white()));
    int pluckAt = std::max(1, n / 5);
    std::vector<float> excite(line);
    for (int i = 0; i < n; ++i)
        line[static_cast<size_t>(i)] = excite[static_cast<size_t>(i)] -
                                       0.5f * excite[static_cast<size_t>((i + n - pluckAt) % n)];
    const double t60 = 3.5 * std::pow(196.0 / hz, 0.4);
    const double loss = std::pow(10.0, -3.0 / (t60 * hz));
    const double muted = std::pow(10.0, -3.0 / (0.25 * hz));  // the hand stops the string
    Biquad body, warm;
    body.peak(110, 1.5, 5);
    warm.peak(220, 1.2, 3);
    size_t at = 0;
    float prev = 0, apX = 0, apY = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        float y = line[at];
        float avg = 0.5f * (y + prev);
        prev = y;
        float ap = static_cast<float>(c * avg + apX - c * apY);
        apX = avg;
        apY = ap;
        line[at] = static_cast<float>(ap * (time > seconds ? muted : loss));
        if (++at == line.size()) at = 0;
        float x = body.process(y);
        t[i] = warm.process(x) * (0.5f + 0.5f * velocity);
    }
    t.ramps(0.0005, 0.05);
    return t;
}

Track harp(double hz, double seconds, float velocity) {
    Noise rng(seedOf(hz, seconds));
    const double amps[] = {1.0, 0.42, 0.2, 0.11, 0.06, 0.035, 0.02};
    double t60 = std::clamp(4.0 * std::pow(220.0 / hz, 0.5), 1.2, 5.0);
    double length = std::min(std::max(seconds, 0.3) + t60 * 0.6, 5.0);
    Track t = partials(hz, length, amps, 7, t60, 0.0, 1.0, rng);
    // The finger leaves the string with a little pluck noise.
    Biquad click;
    click.bandpass(std::min(hz * 4, 6000.0), 2.0);
    for (size_t i = 0; i < std::min<size_t>(t.size(), 400); ++i) {
        t[i] += 0.15f * click.process(rng.white()) *
                static_cast<float>(decayAt(i / double(kRate), 0.008));
    }
    t.scale(0.5f + 0.5f * velocity);
    t.ramps(0.0, 0.08);
    return t;
}

Track koto(double hz, double seconds, float velocity) {
    Noise rng(seedOf(hz, seconds));
    const double amps[] = {1.0, 0.7, 0.5, 0.33, 0.25, 0.16, 0.11, 0.07, 0.05};
    double length = std::min(std::max(seconds, 0.2) + 1.2, 3.0);
    // A bright pluck that bends down onto its pitch, as when the string is pressed behind the
    // bridge.
    Track t = partials(hz, length, amps, 9, 1.6, 0.025, 0.04, rng);
    t.scale(0.45f + 0.5f * velocity);
    t.ramps(0.0, 0.06);
    return t;
}

}  // namespace synth
