// Sounds of the rooms' toys and extras: the toy car, the blocks, the plant, the kite, the
// flush lever and the wishing star.
#include <cmath>

#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"
#include "Pieces.h"

namespace synth {
namespace {

double window(double t, double start, double len) {
    if (t < start || t > start + len) return 0;
    double x = std::sin(kPi * (t - start) / len);
    return x * x;
}

// A little horn: two detuned squares through a nasal band, with a soft attack.
Track honk(double hz, double seconds) {
    Track t(seconds);
    Phasor a, b;
    Biquad nose;
    nose.bandpass(1400, 1.5);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double env = std::min(1.0, time / 0.01) * std::min(1.0, (seconds - time) / 0.02);
        double v = 0.5 * (pulseAt(a.step(hz), a.dt(), 0.4) + pulseAt(b.step(hz * 1.26), b.dt()));
        t[i] = static_cast<float>(env * (0.3 * v + nose.process(static_cast<float>(v))));
    }
    return t;
}

}  // namespace

Track toyCar() {
    // The toy car: a wind-up motor that revs up and away, and "beep-beep" on the horn.
    Track t(1.6);
    Phasor motor;
    Noise rng(411);
    Biquad lp;
    lp.lowpass(900, 0.8);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double rev = 55 + 70 * std::sin(kPi * std::min(1.0, time / 1.5));
        double buzz = pulseAt(motor.step(rev), motor.dt(), 0.3) + 0.3 * rng.white();
        t[i] =
            static_cast<float>(0.5 * lp.process(static_cast<float>(buzz)) * window(time, 0.0, 1.6));
    }
    t.add(honk(520, 0.12), 0.05, 0.8f);
    t.add(honk(520, 0.18), 0.24, 0.8f);
    t.finish();
    return t;
}

Track blocksTumble() {
    // The blocks topple and are stacked again: wooden knocks, quick then slow, and a tidy "tok".
    Track t(1.2);
    const double at[] = {0.0, 0.09, 0.16, 0.3, 0.62, 0.82, 1.0};
    const double hz[] = {820, 690, 900, 610, 760, 880, 1040};
    for (int k = 0; k < 7; ++k) t.add(woodBlock(hz[k], 0.8f), at[k], k < 4 ? 0.8f : 0.6f);
    t.finish();
    return t;
}

Track leafRustle() {
    // The plant's leaves shaken: a soft rustle and a rising chime for the sparkles.
    Noise rng(421);
    Track t(1.0);
    Biquad hp, lp;
    hp.highpass(1800, 0.7);
    lp.lowpass(7000, 0.7);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double shake = 0.6 + 0.4 * std::sin(kTwoPi * 9 * time);
        t[i] = static_cast<float>(0.6 * lp.process(hp.process(rng.white())) * shake *
                                  window(time, 0, 0.7));
    }
    const double notes[] = {76, 79, 81, 84};  // a pentatonic climb
    for (int k = 0; k < 4; ++k) t.add(bell(midiHz(notes[k]), 0.3, 0.6f), 0.2 + 0.12 * k, 0.35f);
    t.finish();
    return t;
}

Track kiteWhoosh() {
    // The kite swoops: a gust of wind rising and falling, and the tail's flutter.
    Noise rng(431);
    Track t(1.8);
    Biquad band;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double x = time / 1.8;
        if (i % 64 == 0) band.bandpass(500 + 1400 * std::sin(kPi * x), 1.2);
        double flutter = 0.75 + 0.25 * std::sin(kTwoPi * 14 * time);
        t[i] = static_cast<float>(band.process(rng.white()) * flutter * window(time, 0, 1.8));
    }
    t.finish();
    return t;
}

Track flushLever() {
    // The flush lever: a plastic clunk and the cistern's first gulp.
    Track t(0.5);
    t.add(woodBlock(320, 1.0f), 0.0, 0.9f);
    t.add(woodBlock(210, 0.7f), 0.05, 0.6f);
    Phasor ph;
    Track gulp(0.25);
    for (size_t i = 0; i < gulp.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        gulp[i] = static_cast<float>(sineAt(ph.step(180 + 500 * time)) * window(time, 0, 0.25));
    }
    t.add(gulp, 0.18, 0.5f);
    t.finish();
    return t;
}

Track starChime() {
    // The wishing star flies out of its jar: a shimmering glissando up a pentatonic scale.
    Track t;
    const double notes[] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (int k = 0; k < 8; ++k) t.add(bell(midiHz(notes[k]), 0.7, 0.7f), 0.07 * k, 0.4f);
    t.add(musicBox(midiHz(91), 1.0, 0.6f), 0.6, 0.4f);
    t.finish();
    return t;
}

}  // namespace synth
