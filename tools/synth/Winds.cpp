// Flute, whistle, trumpet and saxophone: breath, a lip or reed, and a bore.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"

namespace synth {
namespace {

// Mixes the raw bits of both numbers, so a note with the same pitch and length renders with the
// same noise and starting phase on each run. Velocity is left out: a soft and a loud version share
// their noise.
uint64_t seedOf(double hz, double seconds) {
    uint64_t a, b;
    std::memcpy(&a, &hz, sizeof a);
    std::memcpy(&b, &seconds, sizeof b);
    return (a + 0x8EBC6AF09C88C6E3ull) * 0x589965CC75374CC3ull ^ b;
}

// A squared sine, flat at both ends: with len 0.07, t = 0.035 gives 0.5. A negative t would rise
// again because of the square, so callers keep t at 0 or above.
double smoothRise(double t, double len) {
    if (t >= len) return 1.0;
    double x = std::sin(0.5 * kPi * t / len);
    return x * x;
}

// Full gain while the note is held, then a straight fall to 0. With held 1 and release 0.14, t =
// 1.07 gives 0.5. Each instrument makes its track longer by the release so that this fall fits.
double releaseGain(double t, double held, double release) {
    return t <= held ? 1.0 : std::max(0.0, 1.0 - (t - held) / release);
}

// Vibrato that fades in once the note has been held a moment.
double vibrato(double t, double rate, double depth, double delay) {
    // Until the delay has passed the rise is 0 and the factor is exactly 1, so the note begins
    // steady.
    return 1.0 + depth * smoothRise(std::max(0.0, t - delay), 0.3) * std::sin(kTwoPi * rate * t);
}

}  // namespace

// Four harmonics are read from a single phase, so they stay locked together through the vibrato,
// and filtered noise adds the breath. The slight loudness wobble has the vibrato's rate and phase,
// but it is there from the start while the pitch wobble waits 0.2 s.
Track flute(double hz, double seconds, float velocity) {
    const double attack = 0.07, release = 0.14;
    Track t(seconds + release);
    Noise rng(seedOf(hz, seconds));
    Phasor ph(rng.uniform());
    Biquad breathAtPitch, breathAir, chiff;
    breathAtPitch.bandpass(hz, 5.0);
    breathAir.bandpass(3200, 0.7);
    chiff.bandpass(hz * 2.5, 2.0);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double env = smoothRise(time, attack) * releaseGain(time, seconds, release) *
                     (1.0 + 0.03 * std::sin(kTwoPi * 4.8 * time));
        double p = ph.step(hz * vibrato(time, 4.8, 0.0035, 0.2));
        double tone =
            sineAt(p) + 0.2 * sineAt(2 * p) + 0.07 * sineAt(3 * p) + 0.025 * sineAt(4 * p);
        // One noise sample feeds all three filters, so each must be given `n` rather than a fresh
        // draw, which would also shift the random sequence.
        float n = rng.white();
        double breath = 0.5 * breathAtPitch.process(n) + 0.05 * breathAir.process(n);
        double burst = 0.35 * chiff.process(n) * decayAt(time, 0.035);
        // The burst stays outside the envelope, which is still near 0 when the burst is strongest.
        // It scales with velocity alone, while the tone keeps at least 0.6 of its level.
        t[i] = static_cast<float>((0.55 * tone + breath) * env * (0.6 + 0.4 * velocity) +
                                  burst * velocity);
    }
    return t;
}

// The flute's method with a quicker attack and release, fewer harmonics and one breath band
// centred on the note, so the noise moves up and down with the pitch.
Track tinWhistle(double hz, double seconds, float velocity) {
    const double attack = 0.025, release = 0.06;
    Track t(seconds + release);
    Noise rng(seedOf(hz, seconds));
    Phasor ph(rng.uniform());
    Biquad breath;
    breath.bandpass(hz, 4.0);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double env = smoothRise(time, attack) * releaseGain(time, seconds, release);
        double p = ph.step(hz * vibrato(time, 6.2, 0.003, 0.25));
        double tone = sineAt(p) + 0.1 * sineAt(2 * p) + 0.03 * sineAt(3 * p);
        t[i] = static_cast<float>((0.6 * tone + 0.6 * breath.process(rng.white())) * env *
                                  (0.6 + 0.4 * velocity));
    }
    return t;
}

Track trumpet(double hz, double seconds, float velocity) {
    const double release = 0.09;
    Track t(seconds + release);
    Noise rng(seedOf(hz, seconds));
    Phasor ph(rng.uniform());
    Biquad bright1, bright2, bellPeak;
    bellPeak.peak(1300, 1.0, 4);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        // The lips start a little under the note and pop up onto it; the first puff overshoots.
        double env = smoothRise(time, 0.035) *
                     (1.0 + 0.18 * decayAt(time, 0.12) * smoothRise(time, 0.035)) *
                     releaseGain(time, seconds, release);
        double f = hz * (1.0 - 0.03 * decayAt(time, 0.05)) * vibrato(time, 5.4, 0.004, 0.3);
        double p = ph.step(f);
        // Sample 0 always passes this test, so both low-passes have coefficients before the first
        // sound goes through.
        if (i % 16 == 0) {
            // Brass gets brighter as it gets louder.
            double level = std::clamp(env * (0.6 + 0.4 * velocity), 0.0, 1.2);
            // The squared level opens the filter late: at 440 Hz a level of 0.5 gives 1548 Hz and
            // a level of 1 gives 3858 Hz. The cutoff also rises with the pitch, so high notes keep
            // their harmonics.
            double cutoff = 250 + hz * (1.2 + 7.0 * level * level);
            bright1.lowpass(cutoff, 0.8);
            bright2.lowpass(cutoff * 1.3, 0.7);
        }
        double x = sawAt(p, ph.dt()) * env * (0.6 + 0.4 * velocity) + 0.01 * rng.white() * env;
        x = bright1.process(static_cast<float>(x));
        x = bright2.process(static_cast<float>(x));
        t[i] = bellPeak.process(static_cast<float>(x));
    }
    return t;
}

Track saxophone(double hz, double seconds, float velocity) {
    const double attack = 0.045, release = 0.1;
    Track t(seconds + release);
    Noise rng(seedOf(hz, seconds));
    Phasor ph(rng.uniform()), ph2(rng.uniform());
    Biquad f1, f2, f3, tone, air;
    // These peaks sit at fixed frequencies whatever the note, so different harmonics are lifted as
    // the pitch changes.
    f1.peak(620, 1.6, 9);
    f2.peak(1750, 2.2, 6);
    f3.peak(2900, 2.5, 4);
    tone.lowpass(5200, 0.7);
    air.highpass(2500, 0.7);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double env = smoothRise(time, attack) * releaseGain(time, seconds, release);
        // A jazzy scoop from a semitone under, then a wide, lazy vibrato.
        double f =
            hz * std::pow(2.0, -decayAt(time, 0.06) / 12.0) * vibrato(time, 4.8, 0.006, 0.25);
        // Both oscillators step by the same frequency, so they never beat; their random starting
        // phases only fix the offset between saw and pulse for the whole note.
        double p = ph.step(f), p2 = ph2.step(f);
        double reed = 0.7 * sawAt(p, ph.dt()) + 0.3 * pulseAt(p2, ph2.dt(), 0.42);
        double growl = 1.0 + 0.04 * std::sin(kTwoPi * 31.0 * time);
        double x = (reed * growl + 0.12 * air.process(rng.white())) * env * (0.6 + 0.4 * velocity);
        x = f1.process(static_cast<float>(x));
        x = f2.process(static_cast<float>(x));
        x = f3.process(static_cast<float>(x));
        t[i] = tone.process(static_cast<float>(x));
    }
    return t;
}

}  // namespace synth
