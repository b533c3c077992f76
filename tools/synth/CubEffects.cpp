// The cub's reactions: snores, giggles, cheers, bumps and splashes of a small bear.
#include <algorithm>
#include <cmath>

#include "Arrange.h"
#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"
#include "Pieces.h"
#include "VoiceSynth.h"

namespace synth {
namespace {

// A tone gliding from `from` to `to` Hz (exponentially) with a decay; `shape` 0 sine, 1 triangle.
Track glide(double from, double to, double seconds, double t60, int shape = 0) {
    Track t(seconds);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(t.size());
        double f = from * std::pow(to / from, x);
        double p = ph.step(f);
        double v = shape == 0 ? sineAt(p) : triangleAt(p);
        t[i] = static_cast<float>(v * decayAt(x * seconds, t60));
    }
    t.ramps(0.002, 0.01);
    return t;
}

// A cartoon spring: a tone whose pitch wobbles round a rising centre.
Track boing(double base, double rise, double seconds, double wobbleHz) {
    Track t(seconds);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double centre = base * std::pow(rise, time / seconds);
        double f = centre *
                   (1.0 + 0.35 * decayAt(time, seconds * 0.8) * std::sin(kTwoPi * wobbleHz * time));
        double p = ph.step(f);
        double q = p + 0.25 - std::floor(p + 0.25);
        t[i] = static_cast<float>((0.8 * sineAt(p) + 0.2 * triangleAt(q)) *
                                  decayAt(time, seconds * 1.2));
    }
    t.ramps(0.002, 0.03);
    return t;
}

// Filtered noise following an envelope function.
template <typename Env>
Track noiseShape(double seconds, double lowHz, double highHz, Env env, uint64_t seed) {
    Track t(seconds);
    Noise rng(seed);
    Biquad hp, lp;
    hp.highpass(lowHz, 0.7);
    lp.lowpass(highHz, 0.7);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        t[i] = static_cast<float>(lp.process(hp.process(rng.white())) * env(time));
    }
    return t;
}

// A soft thump, as of a paw or a bottom landing.
Track thump(double hz, float gain) {
    Track t(0.25);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        t[i] = static_cast<float>(gain * sineAt(ph.step(hz * (1 + 0.8 * decayAt(time, 0.03)))) *
                                  decayAt(time, 0.18));
    }
    t.ramps(0.001, 0.02);
    return t;
}

double hump(double t, double start, double len) {
    if (t < start || t > start + len) return 0;
    double x = std::sin(kPi * (t - start) / len);
    return x * x;
}

}  // namespace

Track snoring() {
    // In through the nose with a gentle rattle, out with a soft whistle, then a pause: 3.6 s,
    // looping while the cub sleeps.
    const double loop = 3.6;
    Track t(loop);
    Noise rng(101);
    Biquad lp, nasal;
    lp.lowpass(500, 1.2);
    nasal.bandpass(900, 2.0);
    Phasor flutter;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double in = hump(time, 0.1, 1.6);
        double rattle = 0.5 + 0.5 * sineAt(flutter.step(28 + 6 * in));
        double snore = lp.process(rng.white()) * in * rattle * 1.2;
        double breath = nasal.process(rng.white()) * in * 0.25;
        t[i] = static_cast<float>(snore + breath);
    }
    Track out = glide(620, 420, 1.3, 3.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        out[i] *= static_cast<float>(hump(time, 0, 1.3) * 0.25);
    }
    t.add(out, 1.85);
    t.add(noiseShape(
              1.3, 300, 2500, [](double x) { return 0.12 * hump(x, 0, 1.3); }, 102),
          1.85);
    t.foldLoop(loop);
    t.finish(-3.0, 0.004, 0.012, true);
    return t;
}

Track fart() {
    // A comic trumpet from the other end: a wobbly low buzz that runs out of puff, and a squeak.
    const double len = 1.1;
    Track t(len);
    Noise rng(111);
    Phasor ph;
    OnePole jitter;
    jitter.lowpass(30);
    Biquad lp, body;
    lp.lowpass(900, 1.5);
    body.peak(180, 2, 6);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double x = time / len;
        double f = (95 - 35 * x) * (1.0 + 0.25 * jitter.process(rng.white() * 6));
        double flap = 0.6 + 0.4 * std::sin(kTwoPi * 13 * time);
        double env = std::min(1.0, time / 0.02) * (x < 0.8 ? 1.0 : (1.0 - x) / 0.2);
        double v = pulseAt(ph.step(f), ph.dt(), 0.3) * flap * env;
        t[i] = body.process(lp.process(static_cast<float>(v)));
    }
    t.add(glide(500, 900, 0.12, 1.0, 1), len - 0.1, 0.3f);
    t.finish();
    return t;
}

Track yippee() {
    // "Yip-pee!": two bright syllables, the second sliding up.
    VoiceShape v;
    v.pitch = [](double t) {
        return t < 0.22 ? 520 + 200 * t : 600 + 500 * std::min(1.0, (t - 0.3) / 0.35);
    };
    v.vowel = [](double t) {
        if (t > 0.05 && t < 0.22) return mixVowel(vowels::I, vowels::E, (t - 0.05) / 0.17 * 0.3);
        return vowels::I;
    };
    v.level = [](double t) {
        double a = hump(t, 0.0, 0.24);
        double b = t < 0.3 ? 0
                           : std::min(1.0, (t - 0.3) / 0.03) *
                                 (t > 0.75 ? std::max(0.0, 1 - (t - 0.75) / 0.15) : 1.0);
        return std::max(a, b);
    };
    v.breath = [](double t) { return t > 0.26 && t < 0.32 ? 0.9 : 0.08; };  // the "p"
    Track t = voice(0.95, v, 121);
    t.finish();
    return t;
}

Track brush() {
    // Bristles scrubbing back and forth, five strokes a second.
    Track t = noiseShape(
        2.0, 2500, 9000,
        [](double x) {
            double stroke = 0.5 + 0.5 * std::sin(kTwoPi * 5 * x - kPi / 2);
            return stroke * stroke * std::min(1.0, x / 0.05) * std::min(1.0, (2.0 - x) / 0.1);
        },
        131);
    t.finish();
    return t;
}

Track tickling() {
    // "Hee-hee-hee-hehe": a run of giggles tumbling down in pitch.
    const double starts[] = {0.0, 0.17, 0.34, 0.53, 0.68, 0.84};
    VoiceShape v;
    v.pitch = [&](double t) {
        return 820 - 260 * std::min(1.0, t / 1.0) + 40 * std::sin(kTwoPi * 7 * t);
    };
    v.vowel = [](double t) { return mixVowel(vowels::I, vowels::E, std::min(1.0, t / 0.9)); };
    v.level = [&](double t) {
        double l = 0;
        for (double s : starts) l = std::max(l, hump(t, s, 0.13));
        return l;
    };
    v.breath = [&](double t) {
        for (double s : starts) {
            if (t >= s && t < s + 0.035) return 0.85;  // the "h"
        }
        return 0.15;
    };
    Track t = voice(1.1, v, 141);
    t.finish();
    return t;
}

Track feetJump() {
    // A little hop: a spring up, a pat on landing.
    Track t = boing(260, 2.2, 0.45, 14);
    t.add(thump(110, 0.9f), 0.48);
    t.finish();
    return t;
}

Track loo() {
    // A contented "hmm-hmm" and two plops in the water.
    VoiceShape v;
    v.pitch = [](double t) {
        return t < 0.5 ? 330 + 30 * t : 370 - 40 * std::min(1.0, (t - 0.6) / 0.4);
    };
    v.vowel = [](double) { return vowels::M; };
    v.level = [](double t) { return hump(t, 0.0, 0.45) + hump(t, 0.55, 0.55); };
    v.breath = [](double) { return 0.1; };
    Track t = voice(1.2, v, 151);
    for (double at : {1.6, 2.3}) {
        Track plop = glide(350, 1100, 0.07, 0.5);
        t.add(plop, at, 0.7f);
        t.add(noiseShape(
                  0.25, 800, 4000, [](double x) { return 0.25 * decayAt(x, 0.15); }, 152),
              at + 0.02);
    }
    t.finish();
    return t;
}

Track jump() {
    // The trampoline springs: a twang that rises with a whoosh.
    Track t = boing(180, 3.5, 0.55, 18);
    t.add(noiseShape(
              0.5, 600, 5000, [](double x) { return 0.25 * hump(x, 0, 0.5); }, 161),
          0.0);
    t.finish();
    return t;
}

Track flush() {
    // The toilet: a rushing swirl that rises and drains away, with gurgles.
    const double len = 3.0;
    Track t(len);
    Noise rng(171);
    Biquad bp, lp;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double x = time / len;
        if (i % 32 == 0) {
            bp.bandpass(500 + 1800 * std::sin(kPi * x), 0.8);
            lp.lowpass(2000 + 4000 * (1 - x), 0.7);
        }
        double env = std::min(1.0, time / 0.15) * std::pow(1 - x, 1.5) *
                     (0.8 + 0.2 * std::sin(kTwoPi * 3.2 * time));
        t[i] = static_cast<float>(lp.process(bp.process(rng.white())) * env);
    }
    for (int k = 0; k < 9; ++k) {
        double at = 1.2 + k * 0.17 + rng.range(0, 0.06);
        t.add(glide(rng.range(180, 300), rng.range(500, 900), 0.06, 0.4), at, 0.25f);
    }
    t.add(woodBlock(300, 0.6f), 0.0, 0.4f);  // the lever
    t.finish();
    return t;
}

Track slap() {
    // A playful smack on the cheek: a bright crack over a soft body.
    Track t = noiseShape(
        0.25, 1200, 7000, [](double x) { return decayAt(x, 0.05); }, 181);
    t.add(thump(160, 0.6f), 0.0);
    t.finish();
    return t;
}

Track punch() {
    // "Bonk": a hollow wooden knock that drops in pitch.
    Track t = glide(620, 300, 0.35, 0.25, 1);
    Track wood = woodBlock(520, 1.0f);
    t.add(wood, 0.0, 0.6f);
    t.add(thump(120, 0.5f), 0.0);
    t.finish();
    return t;
}

Track headhit() {
    // Stars round the head: a twinkling cascade falling and circling.
    Track t;
    Score s(140, 84);
    s.line(0, "10:0.25 8:0.25 9:0.25 7:0.25 8:0.25 6:0.25 7:0.25 5:0.25 6:0.25 4:0.25 5:1", 0.6f);
    t.add(s.render(bell, 191), 0);
    Track tweet = glide(2600, 3400, 0.09, 0.3);
    t.add(tweet, 1.1, 0.3f);
    t.add(tweet, 1.25, 0.3f);
    t = finishOnce(t, 0.2f, 0.6);
    t.fitTo(2.0, 0.5);
    t.finish();
    return t;
}

Track wakeUp() {
    // A big yawn, "aaah-oo", and a bright little "ding" of good morning.
    VoiceShape v;
    v.pitch = [](double t) { return 480 * std::pow(0.55, std::min(1.0, t / 1.1)); };
    v.vowel = [](double t) {
        return mixVowel(vowels::A, vowels::U, std::clamp((t - 0.6) / 0.5, 0.0, 1.0));
    };
    v.level = [](double t) { return hump(t, 0, 1.2); };
    v.breath = [](double t) { return 0.25 + 0.5 * std::clamp((t - 0.8) / 0.4, 0.0, 1.0); };
    Track t = voice(1.25, v, 201);
    Score chime(100, 72);
    chime.line(0, "5:0.5 7:1.5", 0.6f);
    t.add(chime.render(bell, 202), 1.3, 0.5f);
    t.fitTo(2.8, 0.5);
    t.finish();
    return t;
}

Track towel() {
    // Three soft rubs of a fluffy towel.
    Track t = noiseShape(
        1.2, 400, 3500,
        [](double x) { return hump(x, 0.0, 0.35) + hump(x, 0.4, 0.35) + hump(x, 0.8, 0.38); }, 211);
    t.finish();
    return t;
}

Track ball() {
    // A rubber ball bouncing to rest: each bounce quicker and softer than the one before.
    Track t;
    double at = 0, gap = 0.42;
    float gain = 1.0f;
    for (int k = 0; k < 7; ++k) {
        Track hit = thump(170 + 10 * k, gain);
        hit.add(glide(700, 500, 0.05, 0.1), 0, gain * 0.25f);
        t.add(hit, at);
        at += gap;
        gap *= 0.7;
        gain *= 0.72f;
    }
    t.finish();
    return t;
}

}  // namespace synth
