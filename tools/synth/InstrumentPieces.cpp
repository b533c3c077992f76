// The cub's fourteen performances. Each is a short tune in a major pentatonic key, played by its
// instrument with a light accompaniment that never hides it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Arrange.h"
#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"
#include "Pieces.h"
#include "VoiceSynth.h"

namespace synth {
namespace {

// Turns tunes, chords and drum patterns, written as strings or worked out in loops, into finished
// tracks. Pitched parts go in beats into a Score and through an instrument function to a Track,
// drum hits go straight onto a Track, and mixParts blends several tracks at fixed gains. The
// whistle and harp pieces end in finishOnce; the others end in finishLoop with a length from
// loopLength, which the beats written have to fill. Pieces share no state, and the numbers given
// to render, scratch and Noise run from 1 to 30 without a repeat.
std::vector<double> chord(const Score& s, std::initializer_list<int> degrees, int octave = 0) {
    std::vector<double> out;
    for (int d : degrees) out.push_back(s.degree(d + 5 * octave));
    return out;
}

// Converts beats to seconds: 16 beats at 96 bpm give 10 s. The beats in a piece's text have to add
// up to the same number, or the loop point falls off the bar line.
double loopLength(double beats, double bpm) {
    return beats * 60.0 / bpm;
}

}  // namespace

Track violinPiece() {
    const double bpm = 96, beats = 16;
    Score tune(bpm, 67);  // G major pentatonic
    // Each bar's lengths sum to 4 beats, here 1.5 + 0.5 + 1 + 1, and four bars make the 16 passed
    // to loopLength. Lengthening one note means shortening another.
    tune.line(0, "2:1.5 3:0.5 4:1 3:1 | 2:1 1:1 0:2 | 1:1 2:1 3:1.5 4:0.5 | 5:1.5 4:0.5 3:1 1:1");
    Score low(bpm, 67);
    low.line(0, "0:4 | -1:4 | -3:4 | -2:4", 0.6f, -1);
    Track lead = tune.render(violin, 1);
    Track cello = low.render(violin, 2);
    return finishLoop(mixParts({{&lead, 1.0f}, {&cello, 0.45f}}), loopLength(beats, bpm), 0.25f);
}

Track drumsPiece() {
    const double bpm = 100;
    Track out;
    Track k = kick(1.0f), s = snare(0.9f), h = hat(0.5f), ho = hat(0.5f, true), c = crash(0.6f);
    const double st = 0.25;  // sixteenths
    for (int bar = 0; bar < 3; ++bar) {
        double b = bar * 4.0;
        // The second bar has its own kick pattern, with hits on sixteenths 0, 6, 8 and 10 instead
        // of 0, 8 and 10.
        steps(out, bpm, b, st, bar == 1 ? "x.....x.x.x....." : "x.......x.x.....", k);
        steps(out, bpm, b, st, "....x.......x..o", s);
        steps(out, bpm, b, st, "x.o.x.o.x.o.x.o.", h);
        steps(out, bpm, b, st, "..............x.", ho, 0.6f);
    }
    // The fourth bar rolls round the toms back to the top.
    steps(out, bpm, 12, st, "x.......x.......", k);
    steps(out, bpm, 12, st, "....x...........", s);
    // The last hat falls on beat 13.5, which leaves the second half of the bar to the toms.
    steps(out, bpm, 12, st, "x.o.x.o.........", h);
    const double toms[] = {196, 196, 147, 147, 110, 110, 82, 82};
    // The hits start at beat 12 + 2 = 14 and come every quarter beat, so the last lands on 15.75,
    // or 9.45 s. A tom lasts 0.4 s, so that one rings past the 9.6 s loop length.
    for (int i = 0; i < 8; ++i)
        out.add(tom(toms[i], i % 2 ? 0.7f : 0.9f), (12 + 2 + i * 0.25) * 60 / bpm);
    out.add(c, 0, 0.5f);
    return finishLoop(out, loopLength(16, bpm), 0.12f);
}

Track synthesizerPiece() {
    const double bpm = 120;
    Score arp(bpm, 60), bass(bpm, 60), pads(bpm, 60), lead(bpm, 60);
    const char* arps[] = {"0 2 3 5 3 2 0 2", "-1 0 2 4 2 0 -1 0", "1 3 4 6 4 3 1 3",
                          "3 5 6 8 6 5 3 5"};
    for (int bar = 0; bar < 4; ++bar) {
        std::string text;
        // Gives each degree a quarter-beat length, so "0 2 3" becomes "0:0.25 2:0.25 3:0.25 ". It
        // steps over exactly one space between entries; two in a row would produce an entry with
        // no degree.
        for (const char* p = arps[bar]; *p;) {
            const char* end = p;
            while (*end && *end != ' ') ++end;
            text.append(p, end);
            text += ":0.25 ";
            p = *end ? end + 1 : end;
        }
        arp.repeat(bar * 4.0, text, 2, 0.5f, 1, 0.8);
    }
    bass.line(
        0,
        "0:1.5 0:0.5 0:1 2:1 | -1:1.5 -1:0.5 -1:1 0:1 | 1:1.5 1:0.5 1:1 3:1 | 3:1.5 3:0.5 3:1 1:1",
        0.9f, -2, 0.8);
    pads.line(0, "0+2+3:4 | -1+0+2:4 | 1+3+4:4 | 3+5+6:4", 0.5f, 0);
    // The lead enters at beat 8, so the first half of the loop is accompaniment alone, and its two
    // bars end on beat 16.
    lead.line(8, "5:1 4:0.5 3:0.5 2:1 3:1 | 4:1.5 5:0.5 6:2", 0.8f, 1);
    Track a = arp.render(synthLead, 3), b = bass.render(synthBass, 4), p = pads.render(synthPad, 5),
          l = lead.render(synthLead, 6);
    Track drums;
    steps(drums, bpm, 0, 1, "xxxxxxxxxxxxxxxx", kick(0.8f), 0.6f);
    steps(drums, bpm, 0.5, 1, "xxxxxxxxxxxxxxxx", hat(0.4f), 0.5f);
    return finishLoop(mixParts({{&a, 0.35f}, {&b, 0.6f}, {&p, 0.35f}, {&l, 0.6f}, {&drums, 0.5f}}),
                      loopLength(16, bpm), 0.2f);
}

Track guitarPiece() {
    const double bpm = 100;
    Score key(bpm, 62);  // D major pentatonic
    Track strums;
    // One chord per bar. The octave of -1 takes 5 from each degree, so {0, 3, 5, 7} becomes
    // degrees -5, -2, 0 and 2.
    const std::vector<std::vector<double>> chords = {
        chord(key, {0, 3, 5, 7}, -1), chord(key, {-1, 2, 4, 6}, -1), chord(key, {1, 3, 4, 6}, -1),
        chord(key, {3, 5, 6, 8}, -1)};
    // Down, down-up, up-down-up: a campfire strum.
    const double at[] = {0, 1, 1.5, 2.5, 3, 3.5};
    const bool up[] = {false, false, true, true, false, true};
    for (int bar = 0; bar < 4; ++bar) {
        for (int k = 0; k < 6; ++k) {
            // A stroke's length is the gap to the next one, and the last runs to the bar's end at
            // 4.0, so the gaps are 1, 0.5, 1, 0.5, 0.5 and 0.5 beats.
            double len = (k + 1 < 6 ? at[k + 1] : 4.0) - at[k];
            // At 100 bpm a beat is 0.6 s, so len * 0.6 is the gap in seconds. The factor does not
            // follow bpm, so a new tempo means changing both.
            Track one = strum(guitar, chords[static_cast<size_t>(bar)], len * 0.6,
                              up[k] ? 0.55f : 0.75f, up[k]);
            strums.add(one, (bar * 4 + at[k]) * 60 / bpm);
        }
    }
    Score tune(bpm, 62);
    tune.line(0, "5:1 6:0.5 7:0.5 6:1 5:1 | 4:1.5 3:0.5 2:2 | 3:1 4:1 5:1 6:1 | 5:3 r:1", 0.9f);
    Track melody = tune.render(guitar, 7);
    return finishLoop(mixParts({{&strums, 0.5f}, {&melody, 0.9f}}), loopLength(16, bpm), 0.2f);
}

Track trumpetPiece() {
    const double bpm = 120;
    Score tune(bpm, 60);
    tune.line(
        0,
        "0:0.5 0:0.5 2:0.5 3:0.5 5:2 | 4:0.5 3:0.5 2:1 3:2 | 0:0.5 2:0.5 3:0.5 5:0.5 6:1 5:1 | "
        "4:1 5:0.5 4:0.5 3:2",
        0.85f, 0, 0.9);
    Score oom(bpm, 60);
    oom.line(0, "0:1 3:1 0:1 3:1 | -2:1 0:1 -2:1 0:1 | -1:1 2:1 -1:1 2:1 | -2:1 1:1 -2:1 1:1", 0.7f,
             -2, 0.5);
    Track lead = tune.render(trumpet, 8), bass = oom.render(synthBass, 9);
    Track drum;
    steps(drum, bpm, 0, 0.5, "x.o.x.oo x.o.x.oo x.o.x.oo x.o.xxxx", snare(0.5f), 0.5f);
    return finishLoop(mixParts({{&lead, 1.0f}, {&bass, 0.4f}, {&drum, 0.35f}}), loopLength(16, bpm),
                      0.2f);
}

Track whistlePiece() {
    const double bpm = 110;
    Score tune(bpm, 74);  // a tin whistle in D
    tune.line(0,
              "0:0.5 1:0.5 2:0.5 3:1 2:0.5 | 1:0.5 0:0.5 1:0.5 2:1.5 | "
              "3:0.5 4:0.5 5:0.5 4:0.5 3:0.5 2:0.5 | 3:1 1:1 0:2.5",
              0.85f, 0, 0.92);
    Track lead = tune.render(tinWhistle, 10);
    Score drone(bpm, 74);
    drone.line(0, "0+3:6 | 0+3:6.5", 0.3f, -2);
    Track low = drone.render(synthPad, 11);
    // The tune ends on a long degree 0 and does not repeat, so nothing has to match a loop length
    // and the first three bars can hold 3 beats each.
    Track t = finishOnce(mixParts({{&lead, 1.0f}, {&low, 0.3f}}), 0.22f, 1.2);
    return t;
}

Track harpPiece() {
    const double bpm = 92;
    Score s(bpm, 60);
    double b = 0;
    // The eleven notes start an eighth of a beat apart, the last at beat 1.25, and each is held
    // for 1.5 beats, so they overlap into one chord before the tune enters at beat 2.
    for (int d = 0; d <= 10; ++d) s.note(b + d * 0.125, 1.5, s.degree(d), 0.6f);  // sweep up
    b = 2;
    s.line(b, "5:1 4:0.5 3:0.5 2:1 3:1 | 4:1 5:0.5 6:0.5 5:2", 0.85f);
    // The broken chords join the tune in the same Score, at beats 2 and 6. Each string is eight
    // half-beats long, so both parts end on beat 10.
    for (int bar = 0; bar < 2; ++bar) {
        s.line(b + bar * 4,
               bar == 0 ? "-5:0.5 -2:0.5 0:0.5 2:0.5 -4:0.5 -1:0.5 1:0.5 3:0.5"
                        : "-3:0.5 0:0.5 2:0.5 4:0.5 -5:0.5 -2:0.5 0:0.5 3:0.5",
               0.5f);
    }
    b = 10;
    // 10 - d counts up while the degree falls, so degree 10 sounds at beat 10 and degree 0 at
    // 11.25, just before the closing chord at 11.5.
    for (int d = 10; d >= 0; --d) s.note(b + (10 - d) * 0.125, 1.0, s.degree(d), 0.5f);  // and down
    s.line(b + 1.5, "-5+0+2+3+5:3", 0.8f);
    Track t = finishOnce(s.render(harp, 12), 0.3f, 2.0);
    // The min keeps the requested length from exceeding what the track already has, so only a
    // track longer than 11.5 s is asked to get shorter.
    t.fitTo(std::min(t.seconds(), 11.5), 1.5);
    t.finish();
    return t;
}

Track pianoPiece() {
    const double bpm = 90;
    Score right(bpm, 60), left(bpm, 60);
    right.line(0,
               "2:1 3:1 4:1 3:0.5 2:0.5 | 1:1 2:1 0:2 | 2:1 3:1 5:1 4:0.5 3:0.5 | 2:1.5 1:0.5 0:2",
               0.75f, 1);
    // Each left-hand bar is eight half-beats. The last one changes chord halfway, on beat 14,
    // where the tune settles on degree 0.
    left.line(0,
              "0:0.5 3:0.5 5:0.5 3:0.5 0:0.5 3:0.5 5:0.5 3:0.5 | -1:0.5 2:0.5 4:0.5 2:0.5 -1:0.5 "
              "2:0.5 4:0.5 2:0.5 | "
              "1:0.5 3:0.5 6:0.5 3:0.5 1:0.5 3:0.5 6:0.5 3:0.5 | 3:0.5 5:0.5 6:0.5 5:0.5 0:0.5 "
              "3:0.5 5:0.5 3:0.5",
              0.45f, -1, 1.6);
    Track r = right.render(piano, 13), l = left.render(piano, 14);
    return finishLoop(mixParts({{&r, 1.0f}, {&l, 0.6f}}), loopLength(16, bpm), 0.25f);
}

Track saxophonePiece() {
    const double bpm = 100;
    Score tune(bpm, 65);  // F major pentatonic, in an alto's middle
    tune.line(0,
              "r:0.5 3:0.5 4:0.5 5:1.5 4:0.5 3:0.5 | 2:0.5 3:1 2:0.5 0:2 | "
              "r:0.5 2:0.5 3:0.5 4:0.5 5:0.5 6:1 5:0.5 | 4:1 3:1 2:2",
              0.85f, -1, 0.95);
    Score walk(bpm, 65);
    walk.line(0, "0:1 2:1 3:1 4:1 | -1:1 0:1 2:1 1:1 | 1:1 3:1 4:1 3:1 | 3:1 2:1 1:1 -1:1", 0.8f,
              -2, 0.85);
    Score comp(bpm, 65);
    comp.line(0,
              "r:1 0+2+4:0.5 r:1.5 0+2+4:0.5 r:0.5 | r:1 -1+2+4:0.5 r:1.5 -1+2+4:0.5 r:0.5 | "
              "r:1 1+3+4:0.5 r:1.5 1+3+4:0.5 r:0.5 | r:1 3+5+6:0.5 r:1.5 3+5+6:0.5 r:0.5",
              0.4f, -1);
    // Swing edits the stored notes, so it has to run before render. The walking bass needs none,
    // because its notes all start on whole beats.
    swing(tune.mutableNotes(), 0.64);  // the eighths lilt
    swing(comp.mutableNotes(), 0.64);
    Track lead = tune.render(saxophone, 15), bass = walk.render(guitar, 16),
          keys = comp.render(piano, 17);
    Track brushes;
    // Three steps to the beat put the hat on the beat and two thirds of the way through it, close
    // to the 0.64 used for the swing.
    steps(brushes, bpm, 0, 1.0 / 3, "x.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.ox.o",
          hat(0.35f), 0.6f);
    steps(brushes, bpm, 1, 2, "xxxxxxxx", snare(0.3f), 0.4f);
    return finishLoop(mixParts({{&lead, 1.0f}, {&bass, 0.55f}, {&keys, 0.35f}, {&brushes, 0.4f}}),
                      loopLength(16, bpm), 0.22f);
}

Track xylophonePiece() {
    const double bpm = 132;
    Score tune(bpm, 72);
    tune.line(0,
              "0:0.5 2:0.5 3:0.5 5:0.5 3:0.5 2:0.5 3:1 | 4:0.5 3:0.5 2:0.5 0:0.5 2:1 r:1 | "
              "3:0.5 4:0.5 5:0.5 7:0.5 6:0.5 5:0.5 4:1 | 3:0.5 2:0.5 1:0.5 2:0.5 0:1 r:1",
              0.85f);
    Score bass(bpm, 72);
    bass.line(0, "0:1 3:1 0:1 3:1 | -1:1 2:1 -1:1 2:1 | 1:1 4:1 1:1 4:1 | 3:1 1:1 0:2", 0.6f, -2);
    Track lead = tune.render(xylophone, 18), low = bass.render(xylophone, 19);
    Track blocks;
    steps(blocks, bpm, 0.5, 1, "xoxoxoxoxoxoxoxo", woodBlock(900, 0.5f), 0.4f);
    return finishLoop(mixParts({{&lead, 1.0f}, {&low, 0.55f}, {&blocks, 0.3f}}),
                      loopLength(16, bpm), 0.15f);
}

namespace {
// A scratch: a short sung "ah" dragged back and forth under the DJ's hand.
Track scratch(double seconds, double rate, uint64_t seed) {
    VoiceShape v;
    v.pitch = [](double) { return 260.0; };
    v.vowel = [](double t) { return mixVowel(vowels::A, vowels::O, std::fmod(t * 4, 1.0)); };
    v.level = [](double) { return 1.0; };
    v.breath = [](double) { return 0.3; };
    // The source lasts 0.4 s, but the read position below stays between 0.05 and 0.20 s, so it
    // keeps clear of both ends.
    Track src = voice(0.4, v, seed);
    Track out(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The position in seconds is 0.05 at the start of a cycle, 0.125 a quarter in and 0.20
        // halfway, then it returns, playing the source in reverse. The movement also bends the
        // pitch: at rate 6 it peaks at 0.15 * pi * 6, about 2.8 times normal speed, which lifts
        // 260 Hz to about 735 Hz.
        double pos = 0.05 + 0.15 * (1 - std::cos(kTwoPi * rate * t)) / 2;  // back and forth
        double at = pos * kRate;
        auto j = static_cast<size_t>(at);
        // The fraction blends two neighbouring samples: a position of 100.25 takes 75% of sample
        // 100 and 25% of sample 101. Without it the slow parts of the stroke would sound gritty.
        double f = at - static_cast<double>(j);
        float s = j + 1 < src.size() ? static_cast<float>(src[j] * (1 - f) + src[j + 1] * f) : 0.0f;
        double speed = std::abs(std::sin(kTwoPi * rate * t));  // silent where the hand turns
        out[i] = static_cast<float>(s * speed);
    }
    out.ramps(0.005, 0.02);
    return out;
}
}  // namespace

Track mixerPiece() {
    const double bpm = 124;
    Track beat;
    steps(beat, bpm, 0, 1, "xxxxxxxxxxxxxxxx", kick(1.0f));
    steps(beat, bpm, 0.5, 1, "xxxxxxxxxxxxxxxx", hat(0.6f, true), 0.45f);
    steps(beat, bpm, 0, 0.25, "x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.o.",
          hat(0.4f), 0.35f);
    steps(beat, bpm, 1, 2, "xxxxxxxx", clap(0.8f), 0.7f);
    Score bass(bpm, 60);
    // These lengths sum to 4 beats, so four repeats fill the loop; the stabs below are counted the
    // same way.
    bass.repeat(0, "0:0.5 r:0.25 0:0.25 3:0.5 0:0.5 4:0.5 3:0.5 2:0.5 0:0.5", 4, 0.9f, -2, 0.7);
    Score stabs(bpm, 60);
    stabs.repeat(0, "r:0.5 0+2+3:0.25 r:1.25 0+2+3:0.25 r:0.75 3+5+6:0.25 r:0.75", 4, 0.6f, 0);
    Track b = bass.render(synthBass, 20), st = stabs.render(synthLead, 21);
    Track fx;
    // Beats 7 and 15, counted from 0, are the last beats of the second and fourth bars. A scratch
    // lasts almost two beats at this tempo, so each spills over the bar line, the second one past
    // the loop length.
    fx.add(scratch(0.9, 6, 22), (8 - 1) * 60 / bpm);
    fx.add(scratch(0.9, 8, 23), (16 - 1) * 60 / bpm);
    // A rising filtered-noise sweep into the loop's top.
    Track riser(4 * 60 / bpm);
    {
        Noise rng(24);
        Biquad bp;
        for (size_t i = 0; i < riser.size(); ++i) {
            double x = static_cast<double>(i) / static_cast<double>(riser.size());
            // Centre frequency and level both follow x squared, so the rise gathers speed: halfway
            // through, the band is at 1550 Hz and the level at a quarter. The filter is retuned
            // every 32 samples to save work, and sample 0 is one of them, so it is set before its
            // first use.
            if (i % 32 == 0) bp.bandpass(300 + 5000 * x * x, 3.0);
            riser[i] = bp.process(rng.white()) * static_cast<float>(x * x);
        }
    }
    fx.add(riser, 12 * 60 / bpm, 0.5f);
    return finishLoop(mixParts({{&beat, 0.8f}, {&b, 0.7f}, {&st, 0.35f}, {&fx, 0.7f}}),
                      loopLength(16, bpm), 0.1f);
}

Track balaphonePiece() {
    const double bpm = 120;
    const double third = 1.0 / 3.0;
    Score a(bpm, 67), c(bpm, 67);
    // Two players interlock: one keeps a rolling ostinato, the other answers between its notes.
    const char* ostinato[] = {"0 2 3 2 0 -1", "0 2 3 5 3 2", "1 3 4 3 1 0", "-1 0 2 3 2 0"};
    const char* answer[] = {"5 r 7 r 6 5", "r 5 r 7 8 7", "6 r 8 r 7 6", "5 r 3 4 5 r"};
    for (int rep = 0; rep < 2; ++rep) {
        for (int bar = 0; bar < 4; ++bar) {
            // A bar is six third-beat notes, or 2 beats, so four bars take 8 beats and the second
            // pass completes the 16.
            double b0 = rep * 8.0 + bar * 2.0;
            int k = 0;
            for (const char* set : {ostinato[bar], answer[bar]}) {
                Score& s = k == 0 ? a : c;
                // Restarting from b0 in each bar keeps the rounding error of repeated thirds from
                // building up over the loop.
                double beat = b0;
                for (const char* p = set; *p;) {
                    while (*p == ' ') ++p;
                    if (!*p) break;
                    const char* end = p;
                    while (*end && *end != ' ') ++end;
                    std::string tok(p, end);
                    // A rest writes nothing but still moves the beat on. Other tokens must start
                    // with a number, because std::stoi throws otherwise. Taking 5 away drops the
                    // part an octave, so "7" becomes degree 2.
                    if (tok != "r")
                        s.note(beat, third, s.degree(std::stoi(tok) - 5), k == 0 ? 0.8f : 0.65f);
                    beat += third;
                    p = end;
                }
                ++k;
            }
        }
    }
    Track low = a.render(balaphone, 25), high = c.render(balaphone, 26);
    Track shake;
    std::string triplets;
    for (int i = 0; i < 16; ++i) triplets += "xoo";
    steps(shake, bpm, 0, third, triplets, shaker(0.5f), 0.35f);
    return finishLoop(mixParts({{&low, 0.9f}, {&high, 0.8f}, {&shake, 0.5f}}), loopLength(16, bpm),
                      0.12f);
}

Track singPiece() {
    const double bpm = 96;
    Score tune(bpm, 67);
    tune.line(0, "0:1 0:1 2:1 3:1 | 4:1 3:1 2:2 | 3:1 2:1 1:1 0:1 | 1:2 0:2", 0.85f, 0, 0.92);
    Track lead = tune.render(la, 27, 0.5);
    Score chords(bpm, 67);
    // The last bar splits into two chords so that the harmony returns to 0+2+3 on beat 14,
    // together with the tune's final note.
    chords.line(0, "0+2+3:4 | -1+0+2:4 | 1+3+4:4 | 3+5+6:2 0+2+3:2", 0.35f, -1);
    Track back = chords.render(musicBox, 28);
    return finishLoop(mixParts({{&lead, 1.0f}, {&back, 0.3f}}), loopLength(16, bpm), 0.22f);
}

Track flutePiece() {
    const double bpm = 84;
    Score tune(bpm, 79);  // G major pentatonic, high and sweet
    tune.line(
        0, "0:1 1:0.5 2:0.5 3:1.5 2:0.5 | 1:1 2:1 -1:2 | 0:1 2:0.5 3:0.5 4:1 3:0.5 2:0.5 | 1:3 r:1",
        0.8f, -1, 0.97);
    Score arps(bpm, 79);
    // Each figure lasts 4 beats and plays once, so the start beats 0, 4, 8 and 12 join them
    // without a gap.
    arps.repeat(0, "0:0.5 2:0.5 3:0.5 5:0.5 3:0.5 2:0.5 0:0.5 2:0.5", 1, 0.45f, -2);
    arps.repeat(4, "-1:0.5 0:0.5 2:0.5 4:0.5 2:0.5 0:0.5 -1:0.5 0:0.5", 1, 0.45f, -2);
    arps.repeat(8, "1:0.5 3:0.5 4:0.5 6:0.5 4:0.5 3:0.5 1:0.5 3:0.5", 1, 0.45f, -2);
    arps.repeat(12, "-2:0.5 0:0.5 1:0.5 3:0.5 1:0.5 0:0.5 -2:0.5 0:0.5", 1, 0.45f, -2);
    Track lead = tune.render(flute, 29), harpBack = arps.render(harp, 30);
    return finishLoop(mixParts({{&lead, 1.0f}, {&harpBack, 0.35f}}), loopLength(16, bpm), 0.3f);
}

}  // namespace synth
