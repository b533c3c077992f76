// The rooms' quiet music: a short loop for each room, made to sit far under Cubby's voice (the
// game plays them on the music bus at a low level and lower still while he listens). Slow,
// sparse and soft-edged, with no drums that could sound like a word: a music box in the main
// room, bubbles and a marimba in the bathroom, a light bass and shaker in the gym, birds and a
// picked guitar in the playground.
#include <cmath>

#include "Arrange.h"
#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"
#include "Pieces.h"

namespace synth {
namespace {

double beatsLong(double beats, double bpm) {
    return beats * 60.0 / bpm;
}

// A breeze: low-passed noise that swells and settles over `period` seconds.
Track breeze(double seconds, double cutoffHz, double period, uint64_t seed) {
    Track t(seconds);
    Noise rng(seed);
    Biquad lp;
    lp.lowpass(cutoffHz, 0.7);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        t[i] = static_cast<float>(lp.process(rng.white()) *
                                  (0.55 + 0.45 * std::sin(kTwoPi * time / period)));
    }
    return t;
}

// A small bird far off: a quick falling whistle.
Track chirp(double hz, double seconds) {
    Track t(seconds);
    Phasor ph;
    for (size_t i = 0; i < t.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        double x = time / seconds;
        double f = hz * (1.25 - 0.35 * x) * (1.0 + 0.03 * std::sin(kTwoPi * 60 * time));
        double s = std::sin(kPi * x);
        t[i] = static_cast<float>(sineAt(ph.step(f)) * s * s);
    }
    return t;
}

}  // namespace

Track mainRoomMusic() {
    // A music box over slow harp chords.
    const double bpm = 84, beats = 16;
    Score tune(bpm, 76), chords(bpm, 64);
    tune.line(0, "0:1 2:1 3:2 | 2:1 1:1 0:2 | 1:1 2:1 4:1 3:1 | 2:3 r:1", 0.5f);
    chords.line(0, "0+2+3:4 | -1+0+2:4 | 1+3+4:4 | 0+2+3:4", 0.35f, -1);
    Track box = tune.render(musicBox, 300), harps = chords.render(harp, 301);
    return finishLoop(evenOut(mixParts({{&box, 0.8f}, {&harps, 0.45f}}), 0.12),
                      beatsLong(beats, bpm), 0.3f);
}

Track bathRoomMusic() {
    // A soft marimba tune with bubbles rising in the bath and a drop now and then.
    const double bpm = 90, beats = 16;
    Score tune(bpm, 67);
    tune.line(0, "0:1 r:0.5 2:0.5 3:1 2:1 | 4:1.5 3:0.5 2:2 | 0:1 r:0.5 2:0.5 3:1 5:1 | 4:2 r:2",
              0.45f, 0, 0.7);
    Track marimba = tune.render(balaphone, 310);
    const double len = beatsLong(beats, bpm);
    Track water(len + 0.5);
    Noise rng(311);
    for (double t = 0.15; t < len; t += rng.range(0.35, 0.9))
        water.add(bubble(rng.range(500, 900), rng.range(0.03, 0.06), 1.2), t,
                  static_cast<float>(rng.range(0.15, 0.35)));
    Track hush = breeze(len + 0.5, 500, len / 2, 312);
    return finishLoop(evenOut(mixParts({{&marimba, 0.8f}, {&water, 0.5f}, {&hush, 0.12f}}), 0.12),
                      len, 0.25f);
}

Track gymMusic() {
    // A light, bouncy bass line and a soft shaker, no kick: it hums along rather than beats.
    const double bpm = 104, beats = 16;
    Score bass(bpm, 48), keys(bpm, 60);
    bass.repeat(0, "0:1 2:0.5 3:0.5 4:1 3:1 | -1:1 0:0.5 2:0.5 3:1 2:1", 2, 0.55f, 0, 0.6);
    keys.line(0, "0+2+4:4 | -1+2+3:4 | 0+2+4:4 | -1+2+3:4", 0.25f);
    Track low = bass.render(synthBass, 320), pad = keys.render(synthPad, 321);
    Track shake;
    steps(shake, bpm, 0, 0.5, "xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo", shaker(0.35f), 0.3f);
    return finishLoop(evenOut(mixParts({{&low, 0.7f}, {&pad, 0.35f}, {&shake, 0.3f}}), 0.12),
                      beatsLong(beats, bpm), 0.15f);
}

Track playGroundMusic() {
    // A picked guitar, a breeze and small birds in the trees.
    const double bpm = 80, beats = 16;
    Score pick(bpm, 60);
    pick.line(0,
              "0:0.5 2:0.5 4:0.5 5:0.5 4:0.5 2:0.5 r:1 | -1:0.5 1:0.5 3:0.5 4:0.5 3:0.5 1:0.5 r:1 "
              "| 0:0.5 2:0.5 4:0.5 5:0.5 7:1 5:1 | 3:0.5 2:0.5 1:0.5 -1:0.5 0:2",
              0.4f);
    Track strings = pick.render(guitar, 330);
    const double len = beatsLong(beats, bpm);
    Track birds(len + 0.5);
    Noise rng(331);
    for (double t = 0.5; t < len - 0.5; t += rng.range(1.2, 2.6)) {
        const double hz = rng.range(2600, 3600);
        const int calls = 2 + static_cast<int>(rng.range(0, 2.99));
        for (int c = 0; c < calls; ++c) birds.add(chirp(hz, 0.07), t + 0.11 * c, 0.3f);
    }
    Track air = breeze(len + 0.5, 700, len / 2, 332);
    return finishLoop(evenOut(mixParts({{&strings, 0.8f}, {&birds, 0.35f}, {&air, 0.15f}}), 0.12),
                      len, 0.25f);
}

}  // namespace synth
