// Sounds of the house's props, the interface and the mini-games.
#include <algorithm>
#include <cmath>

#include "Arrange.h"
#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"
#include "Pieces.h"

namespace synth {
namespace {

Track sweep(double from, double to, double seconds, double t60, bool triangle = false) {
    Track t(seconds);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(t.size());
        double p = ph.step(from * std::pow(to / from, x));
        t[i] =
            static_cast<float>((triangle ? triangleAt(p) : sineAt(p)) * decayAt(x * seconds, t60));
    }
    t.ramps(0.002, 0.01);
    return t;
}

template <typename Env>
Track noiseBand(double seconds, double lowHz, double highHz, Env env, uint64_t seed) {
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

// Water streaming: filtered noise with a sprinkle of bubbles, made to loop.
Track water(double loop, double lowHz, double highHz, double bubblesPerSecond, uint64_t seed) {
    Noise rng(seed);
    Track t = noiseBand(
        loop + 0.5, lowHz, highHz,
        [&](double time) {
            return 0.5 + 0.15 * std::sin(kTwoPi * 0.7 * time) + 0.1 * std::sin(kTwoPi * 1.9 * time);
        },
        seed + 1);
    for (double at = 0; at < loop; at += rng.range(0.3, 1.7) / bubblesPerSecond) {
        t.add(bubble(rng.range(300, 900), rng.range(0.02, 0.05)), at,
              static_cast<float>(rng.range(0.1, 0.35)));
    }
    t.foldLoop(loop);
    t.finish(-3.0, 0.004, 0.006, true);
    return t;
}

double hump(double t, double start, double len) {
    if (t < start || t > start + len) return 0;
    double x = std::sin(kPi * (t - start) / len);
    return x * x;
}

}  // namespace

Track tvSwitch() {
    // The knob clicks and the old screen hisses into life.
    Track t = noiseBand(
        0.45, 400, 9000, [](double x) { return 0.25 * std::min(1.0, x / 0.05) * decayAt(x, 0.3); },
        301);
    Track click = noiseBand(
        0.02, 2000, 12000, [](double x) { return std::min(1.0, x / 0.0005) * decayAt(x, 0.004); },
        302);
    t.add(click, 0.005, 1.2f);
    t.add(sweep(2400, 2300, 0.08, 0.05), 0, 0.3f);
    t.finish();
    return t;
}

Track clockRing() {
    // An alarm clock's twin bells, rung quickly by the little hammer, a little under 2 s.
    Track t;
    for (int k = 0; k < 28; ++k) {
        double hz = k % 2 ? 1480 : 1320;
        float gain = k < 24 ? 1.0f : 1.0f - 0.2f * static_cast<float>(k - 23);
        Track ding = bell(hz, 0.05, 0.7f);
        t.add(ding, k * 0.062, 0.5f * gain);
    }
    t = finishOnce(t, 0.1f, 0.5);
    t.fitTo(2.4, 0.5);
    t.finish();
    return t;
}

Track toySqueak() {
    // A rubber toy squeezed: a nasal squeal up and back down.
    Track t(0.35);
    Phasor ph;
    Biquad nose;
    nose.bandpass(1800, 2.5);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = 950 + 550 * std::sin(kPi * std::min(1.0, time / 0.3));
        double v = pulseAt(ph.step(f), ph.dt(), 0.25) * hump(time, 0, 0.35);
        t[i] = static_cast<float>(0.4 * v + nose.process(static_cast<float>(v)));
    }
    t.finish();
    return t;
}

Track toyBounce() {
    // A toy hopping on its spring: a bright "bwip" and a tap.
    Track t(0.5);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = 400 * std::pow(2.5, std::min(1.0, time / 0.2)) *
                   (1 + 0.2 * std::sin(kTwoPi * 22 * time) * decayAt(time, 0.3));
        t[i] = static_cast<float>(sineAt(ph.step(f)) * decayAt(time, 0.4));
    }
    t.add(woodBlock(1100, 0.7f), 0.0, 0.4f);
    t.finish();
    return t;
}

Track birdTweet() {
    // Three quick chirps and a trill.
    Track t;
    const double at[] = {0.0, 0.14, 0.28};
    for (double a : at) t.add(sweep(2600, 4200, 0.07, 0.5), a);
    Track trill(0.35);
    Phasor ph;
    for (size_t i = 0; i < trill.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = 3600 + 500 * std::sin(kTwoPi * 28 * time);
        trill[i] = static_cast<float>(sineAt(ph.step(f)) * hump(time, 0, 0.35));
    }
    t.add(trill, 0.45, 0.8f);
    t.finish();
    return t;
}

Track eggCrack() {
    // The shell crackles, then the egg goes splat.
    Noise rng(311);
    Track t;
    double at = 0;
    for (int k = 0; k < 9; ++k) {
        t.add(noiseBand(
                  0.01, 2500, 10000, [](double x) { return decayAt(x, 0.003); }, 312 + k),
              at, static_cast<float>(rng.range(0.4, 1.0)));
        at += rng.range(0.012, 0.04);
    }
    t.add(noiseBand(
              0.25, 150, 1800,
              [](double x) { return 0.8 * std::min(1.0, x / 0.01) * decayAt(x, 0.18); }, 330),
          at + 0.05);
    t.finish();
    return t;
}

Track splash() {
    // A splash of water with a few bubbles after.
    Noise rng(341);
    Track t = noiseBand(
        0.7, 300, 6000, [](double x) { return std::min(1.0, x / 0.01) * decayAt(x, 0.45); }, 342);
    for (int k = 0; k < 8; ++k) {
        t.add(bubble(rng.range(400, 1200), rng.range(0.02, 0.04)), 0.1 + rng.range(0, 0.6),
              static_cast<float>(rng.range(0.2, 0.4)));
    }
    t.finish();
    return t;
}

Track waterLoop() {
    return water(4.0, 200, 3000, 6, 351);
}

Track showerLoop() {
    return water(4.0, 900, 11000, 2, 361);
}

Track soapFoam() {
    // Foam squishing under the sponge: many tiny bubbles popping in soft suds.
    Noise rng(371);
    Track t = noiseBand(
        0.8, 300, 2500,
        [](double x) { return 0.3 * hump(x, 0, 0.8) * (0.6 + 0.4 * std::sin(kTwoPi * 9 * x)); },
        372);
    for (int k = 0; k < 30; ++k) {
        t.add(bubble(rng.range(900, 2400), rng.range(0.008, 0.02)), rng.range(0.02, 0.75),
              static_cast<float>(rng.range(0.1, 0.3)));
    }
    t.finish();
    return t;
}

Track doorSlide() {
    // The toilet's sliding door rolling on its rail: a low wooden rumble with the rollers
    // ticking over the joints, and a soft knock where it stops.
    Noise rng(381);
    Track t = noiseBand(
        0.9, 70, 900,
        [](double x) { return 0.55 * hump(x, 0, 0.8) * (0.75 + 0.25 * std::sin(kTwoPi * 7 * x)); },
        382);
    for (int k = 0; k < 7; ++k) {
        t.add(noiseBand(
                  0.02, 600, 3500, [](double x) { return decayAt(x, 0.008); }, 383 + k),
              0.06 + 0.1 * k + rng.range(0, 0.02), 0.25f);
    }
    t.add(sweep(140, 90, 0.18, 0.08, true), 0.78, 0.6f);
    t.finish();
    return t;
}

Track coinPickup() {
    // The classic two-note "ding-ding!" of a coin, bright and round.
    Track t;
    auto note = [](double hz, double seconds) {
        Track n(seconds);
        Phasor ph;
        for (size_t i = 0; i < n.size(); ++i) {
            double time = static_cast<double>(i) / kRate;
            double p = ph.step(hz);
            n[i] = static_cast<float>((sineAt(p) + 0.3 * pulseAt(p, ph.dt())) *
                                      decayAt(time, seconds * 1.5));
        }
        n.ramps(0.002, 0.02);
        return n;
    };
    t.add(note(988, 0.08), 0);
    t.add(note(1319, 0.35), 0.075);
    t.finish();
    return t;
}

Track presentOpen() {
    // The day's present opening: the paper rustles as the ribbon slips, the lid pops off, a
    // sparkle runs up the pentatonic scale and the coins ring out their ding-ding.
    Track t;
    t.add(noiseBand(
              0.4, 1800, 8000,
              [](double x) {
                  return 0.4 * hump(x, 0, 0.4) * (0.6 + 0.4 * std::sin(kTwoPi * 21 * x));
              },
              611),
          0, 0.5f);
    t.add(sweep(260, 880, 0.09, 0.07), 0.38, 0.8f);
    const double sparkle[] = {1047, 1175, 1319, 1568, 1760, 2093};
    for (int k = 0; k < 6; ++k) t.add(bell(sparkle[k], 0.35, 0.7f), 0.46 + 0.07 * k, 0.4f);
    t.add(coinPickup(), 0.95, 0.9f);
    t.add(coinPickup(), 1.12, 0.6f);
    t.finish();
    return t;
}

Track buttonClick() {
    // A soft "pop" under the finger.
    Track t = sweep(1100, 500, 0.06, 0.05);
    t.add(noiseBand(
              0.006, 3000, 12000, [](double x) { return decayAt(x, 0.002); }, 381),
          0, 0.3f);
    t.finish();
    return t;
}

Track bubblePop() {
    // A soap bubble bursting: the film's sharp tick, then a round "plop" whose pitch shoots up
    // as the air rushes out, and a few droplets sparkling after it.
    Track t(0.3);
    t.add(noiseBand(
              0.012, 2500, 11000, [](double x) { return decayAt(x, 0.004); }, 491),
          0, 0.5f);
    Track plop(0.09);
    Phasor ph;
    for (size_t i = 0; i < plop.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = 380 * std::pow(3.2, std::min(1.0, time / 0.05));
        plop[i] = static_cast<float>(sineAt(ph.step(f)) * std::min(1.0, time / 0.003) *
                                     decayAt(time, 0.08));
    }
    plop.ramps(0.001, 0.01);
    t.add(plop, 0.003, 0.9f);
    t.add(bubble(1760, 0.05), 0.07, 0.25f);
    t.add(bubble(2350, 0.04), 0.12, 0.18f);
    t.finish();
    return t;
}

Track jumperJump() {
    // A quick springy hop upwards.
    Track t = sweep(320, 880, 0.16, 0.4, true);
    t.finish();
    return t;
}

Track jumperSpring() {
    // A big spring: "boing-oing-oing".
    Track t(0.7);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = 180 * std::pow(2.0, std::min(1.0, time / 0.15)) *
                   (1 + 0.3 * std::sin(kTwoPi * 11 * time) * decayAt(time, 0.6));
        double p = ph.step(f);
        t[i] = static_cast<float>((0.7 * sineAt(p) + 0.3 * triangleAt(p)) * decayAt(time, 0.7));
    }
    t.finish();
    return t;
}

Track jumperPropeller() {
    // The propeller hat: blades chopping the air, rising as it spins up, fading as it winds down.
    const double len = 2.5;
    Track t(len);
    Noise rng(391);
    Phasor motor, blade;
    Biquad lp, air;
    lp.lowpass(1200, 0.9);
    air.bandpass(1500, 1.0);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double spin = std::min(1.0, time / 0.4) * std::min(1.0, (len - time) / 0.5);
        double chop = 0.5 + 0.5 * sineAt(blade.step(18 + 10 * spin));
        double hum = sawAt(motor.step(85 + 40 * spin), motor.dt());
        double v = (0.5 * lp.process(static_cast<float>(hum)) + 0.6 * air.process(rng.white())) *
                   chop * spin;
        t[i] = static_cast<float>(v);
    }
    t.finish();
    return t;
}

Track jumperShield() {
    // A shimmering power-up: a rising sparkle of bells over a swelling sweep.
    Track t;
    Score s(200, 72);
    s.line(0, "0:0.5 2:0.5 3:0.5 5:0.5 7:0.5 8:0.5 10:1.5", 0.6f);
    t.add(s.render(bell, 401), 0);
    Track swell = sweep(300, 1200, 1.0, 3.0);
    for (size_t i = 0; i < swell.size(); ++i)
        swell[i] *= static_cast<float>(hump(static_cast<double>(i) / kRate, 0, 1.0));
    t.add(swell, 0, 0.3f);
    t = finishOnce(t, 0.25f, 0.5);
    t.fitTo(1.6, 0.4);
    t.finish();
    return t;
}

Track jumperFall() {
    // Falling away: a slide whistle down, ending in a soft bump.
    Track t(1.3);
    Phasor ph;
    Noise rng(411);
    Biquad breath;
    breath.bandpass(1000, 3.0);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double x = std::min(1.0, time / 1.15);
        double f = 1300 * std::pow(200.0 / 1300.0, x) * (1 + 0.01 * std::sin(kTwoPi * 6 * time));
        double env = std::min(1.0, time / 0.03) *
                     (time < 1.15 ? 1.0 : std::max(0.0, 1 - (time - 1.15) / 0.1));
        t[i] = static_cast<float>((sineAt(ph.step(f)) + 0.1 * breath.process(rng.white())) * env *
                                  0.8);
    }
    Track bump(0.3);
    Phasor low;
    for (size_t i = 0; i < bump.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        bump[i] = static_cast<float>(sineAt(low.step(90 + 60 * decayAt(time, 0.03))) *
                                     decayAt(time, 0.2));
    }
    t.add(bump, 1.15, 0.8f);
    t.finish();
    return t;
}

Track ninjaHit() {
    // A whoosh and a cartoon whack.
    Track t = noiseBand(
        0.14, 800, 5000, [](double x) { return 0.5 * hump(x, 0, 0.14); }, 421);
    Track whack(0.3);
    Phasor ph;
    for (size_t i = 0; i < whack.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        whack[i] = static_cast<float>(sineAt(ph.step(160 * (1 + 1.5 * decayAt(time, 0.02)))) *
                                      decayAt(time, 0.22));
    }
    t.add(whack, 0.12);
    t.add(noiseBand(
              0.05, 1500, 8000, [](double x) { return decayAt(x, 0.02); }, 422),
          0.12, 0.8f);
    t.finish();
    return t;
}

Track fairyFlight() {
    // Little wings flapping: quick soft puffs of air.
    Track t = noiseBand(
        0.6, 500, 3500,
        [](double x) {
            double flap = 0.5 + 0.5 * std::sin(kTwoPi * 16 * x);
            return flap * flap * hump(x, 0, 0.6);
        },
        431);
    t.add(sweep(700, 1400, 0.5, 1.0), 0.05, 0.15f);
    t.finish();
    return t;
}

Track fairyWin() {
    // A happy fanfare: an arpeggio that climbs to a ringing chord.
    Score s(150, 72);
    s.line(0, "0:0.5 2:0.5 3:0.5 5:1 3:0.5 5:2", 0.8f);
    Score top(150, 72);
    top.line(3, "5+7+8:2", 0.6f);
    Track a = s.render(xylophone, 441), b = top.render(bell, 442);
    Track t = finishOnce(mixParts({{&a, 1.0f}, {&b, 0.6f}}), 0.2f, 0.8);
    t.fitTo(2.6, 0.6);
    t.finish();
    return t;
}

Track fairyClick() {
    // A soft pluck for the fairy game's buttons.
    Track t = harp(1047, 0.08, 0.7f);
    t.samples().resize(static_cast<size_t>(samplesFor(0.25)));
    t.finish(-3.0, 0.002, 0.05);
    return t;
}

}  // namespace synth

namespace synth {

Track jumperBreak() {
    // A plank giving way: a dry crack, a splintering rattle and a falling whistle.
    Track t(0.6);
    t.add(noiseBand(
              0.05, 1500, 9000, [](double x) { return decayAt(x, 0.02); }, 421),
          0, 0.9f);
    Noise rng(422);
    for (double at = 0.03; at < 0.25; at += rng.range(0.015, 0.04))
        t.add(noiseBand(
                  0.02, 600, 4000, [](double x) { return decayAt(x, 0.01); },
                  static_cast<uint64_t>(at * 1000) + 423),
              at, static_cast<float>(rng.range(0.2, 0.5)));
    t.add(sweep(900, 300, 0.4, 0.5), 0.15, 0.35f);
    t.finish();
    return t;
}

Track jumperPickup() {
    // A power-up collected: a quick rising arpeggio of bells.
    Track t;
    Score s(240, 72);
    s.line(0, "0:0.5 4:0.5 7:0.5 12:1.5", 0.7f);
    t.add(s.render(bell, 431), 0);
    t = finishOnce(t, 0.2f, 0.4);
    t.finish();
    return t;
}

Track jumperBuzz() {
    // An enemy's grumble while it walks: a soft buzzing hum that loops.
    const double loop = 2.0;
    Track t(loop);
    Phasor ph, wob;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f = 180 + 12 * sineAt(wob.step(1.0 / loop * 2));
        double p = ph.step(f);
        t[i] = static_cast<float>((0.6 * sawAt(p, ph.dt()) + 0.4 * sineAt(p)) *
                                  (0.7 + 0.3 * std::sin(kTwoPi * 4 * time / loop * 2)));
    }
    t.finish(-3.0, 0.004, 0.006, true);
    return t;
}

// ---- What the rooms' still props say when they are tapped: the gym's ball, kettlebell and
// dumbbell, the lamp, the rock, the picture on the wall and the sofa. Short and soft, each with
// its material: rubber boings, iron clonks, a plastic click, a stone knock, a wooden creak, a
// cushion's puff.

namespace {

// A struck metal body: inharmonic partials, the low ones ringing longest.
Track metal(double hz, double t60, float velocity) {
    Track t(t60 + 0.05);
    const double ratio[] = {1.0, 2.32, 4.25, 6.63, 9.38};
    const double amp[] = {1.0, 0.55, 0.35, 0.2, 0.12};
    for (int k = 0; k < 5; ++k)
        addDecayingSine(t, 0, hz * ratio[k], 0, velocity * amp[k], t60 / (1 + 0.6 * k));
    return t;
}

// A rubber "boing": a sine that falls in pitch, wobbling as it settles.
Track boing(double hz, double seconds) {
    Track t(seconds);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double f =
            hz * (1.0 + 0.5 * decayAt(time, 0.12)) * (1.0 + 0.04 * std::sin(kTwoPi * 11 * time));
        t[i] = static_cast<float>(sineAt(ph.step(f)) * std::min(1.0, time / 0.004) *
                                  decayAt(time, seconds));
    }
    return t;
}

// A short burst of filtered noise (a thud, a puff, a scrape): a quick rise, an even decay.
Track burst(uint64_t seed, double seconds, double lowHz, double highHz, double attack) {
    return noiseBand(
        seconds, lowHz, highHz,
        [=](double t) { return std::min(1.0, t / attack) * decayAt(t, seconds); }, seed);
}

}  // namespace

Track gymBallBoing() {
    // The big exercise ball hops twice: two deep rubber boings, the second smaller.
    Track t;
    t.add(boing(95, 0.45), 0.0, 1.0f);
    t.add(burst(501, 0.06, 80, 600, 0.002), 0.0, 0.5f);
    t.add(boing(110, 0.3), 0.42, 0.55f);
    t.finish();
    return t;
}

Track kettlebellClonk() {
    // The kettlebell rocks on its base: a heavy iron clonk and a smaller one.
    Track t;
    t.add(burst(511, 0.05, 60, 500, 0.001), 0.0, 0.8f);
    t.add(metal(170, 0.35, 0.9f), 0.0, 0.7f);
    t.add(metal(185, 0.25, 0.6f), 0.24, 0.45f);
    t.finish();
    return t;
}

Track dumbbellClank() {
    // The dumbbell's plates knock together: a bright clink, then a lower one.
    Track t;
    t.add(metal(620, 0.3, 0.8f), 0.0, 0.6f);
    t.add(burst(521, 0.03, 800, 6000, 0.0005), 0.0, 0.3f);
    t.add(metal(470, 0.35, 0.7f), 0.16, 0.5f);
    t.finish();
    return t;
}

Track lampClick() {
    // The lamp's switch clicks and its shade rattles softly as it wobbles.
    Track t;
    t.add(burst(531, 0.015, 1500, 9000, 0.0005), 0.0, 0.9f);
    t.add(woodBlock(1800, 0.5f), 0.0, 0.3f);
    for (int k = 0; k < 3; ++k) t.add(metal(1300 + 90 * k, 0.12, 0.3f), 0.12 + 0.11 * k, 0.25f);
    t.finish();
    return t;
}

Track rockKnock() {
    // The rock rocks on the grass: a dull stony knock and a little grit.
    Track t;
    t.add(woodBlock(240, 1.0f), 0.0, 0.8f);
    t.add(burst(541, 0.08, 120, 1200, 0.001), 0.0, 0.6f);
    t.add(woodBlock(280, 0.6f), 0.2, 0.45f);
    t.add(burst(542, 0.25, 2500, 7000, 0.02), 0.1, 0.15f);
    t.finish();
    return t;
}

Track pictureCreak() {
    // The picture swings on its nail: two soft wooden creaks, tick and tock.
    Track t;
    for (int k = 0; k < 2; ++k) {
        Track creak(0.22);
        Phasor ph;
        Biquad band;
        band.bandpass(900 + 200 * k, 3.0);
        for (size_t i = 0; i < creak.size(); ++i) {
            double time = static_cast<double>(i) / kRate;
            // A slow train of tiny clicks: the sound of wood rubbing on wood.
            double rate = 70 + 40 * std::sin(kPi * time / 0.22);
            double click = ph.step(rate) < 0.05 ? 1.0 : 0.0;
            creak[i] = static_cast<float>(band.process(static_cast<float>(click)) *
                                          std::sin(kPi * time / 0.22));
        }
        t.add(creak, 0.3 * k, k == 0 ? 1.0f : 0.7f);
    }
    t.finish(-5.0);
    return t;
}

Track sofaPoof() {
    // The sofa's cushions squash and spring back: a soft thump and a breath of air.
    Track t;
    t.add(boing(70, 0.18), 0.0, 0.8f);
    t.add(burst(551, 0.35, 200, 2500, 0.03), 0.0, 0.6f);
    t.finish(-5.0);
    return t;
}

}  // namespace synth
