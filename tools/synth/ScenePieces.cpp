// Music of the title, the bedroom, the alphabet TV, the dance and gym routines and two mini-games.
#include <cmath>
#include <string>

#include "AlphabetVoice.h"
#include "Arrange.h"
#include "Biquad.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillators.h"
#include "Pieces.h"

namespace synth {
namespace {

// Gives the length in seconds that becomes the loop point: 32 beats at 120 bpm make 32 * 60 / 120
// = 16 s. A beat count that differs from the length of the drum patterns would make the pulse
// stumble where the loop restarts.
double loopLength(double beats, double bpm) {
    return beats * 60.0 / bpm;
}

// Stretches a short step pattern over a piece: "x.x." eight times is 32 steps, or 32 beats when a
// step is one beat. Zero or fewer times gives an empty pattern.
std::string repeatText(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// One cricket chirp train: a few quick pulses of a high, pure tone.
void cricket(Track& out, double at, double hz, int pulses, float gain, Noise& rng) {
    // Pulses start 32 ms apart and last 18 ms, so with three the last one ends at 0.064 + 0.018 =
    // 0.082 s, well inside the 0.116 s allotted here.
    Track train(pulses * 0.032 + 0.02);
    for (int p = 0; p < pulses; ++p) {
        double start = p * 0.032;
        for (int i = 0; i < samplesFor(0.018); ++i) {
            double t = static_cast<double>(i) / kRate;
            // Half a sine wave, squared below, so a pulse swells from zero and returns to it
            // without a click.
            double env = std::sin(kPi * t / 0.018);
            size_t j = static_cast<size_t>(samplesFor(start)) + static_cast<size_t>(i);
            if (j < train.size())
                train[j] += static_cast<float>(env * env * std::sin(kTwoPi * hz * (start + t)));
        }
    }
    // The single draw here varies the loudness of the whole train. It also advances the caller's
    // generator, so it affects the gap before the next chirp.
    out.add(train, at, gain * static_cast<float>(rng.range(0.7, 1.0)));
}

}  // namespace

Track titleMusic() {
    const double bpm = 120;
    Score tune(bpm, 72), bass(bpm, 72);
    tune.line(0,
              "0:0.5 2:0.5 3:1 5:1 3:1 | 4:0.5 5:0.5 4:0.5 3:0.5 2:2 | 3:0.5 2:0.5 0:1 -1:1 0:1 | "
              "1:1 2:1 1:2 | "
              "0:0.5 2:0.5 3:1 5:1 6:1 | 7:0.5 6:0.5 5:0.5 4:0.5 5:2 | 3:0.5 4:0.5 5:1 4:1 2:1 | "
              "1:1 2:1 0:2",
              0.85f);
    // The bass text covers 16 beats and is played twice to lie under the 32 beats of the tune.
    bass.repeat(0, "0:1 3:1 0:1 3:1 | -1:1 2:1 -1:1 2:1 | 1:1 4:1 1:1 4:1 | 3:1 1:1 3:1 1:1", 2,
                0.7f, -2, 0.6);
    Track lead = tune.render(xylophone, 40), low = bass.render(guitar, 41);
    Score sparkle(bpm, 72);
    // The bells enter at beats 14 and 30, where the tune holds a two-beat note at the end of each
    // half, and fill that space.
    sparkle.line(14, "5:0.5 7:0.5 10:1", 0.4f);
    sparkle.line(30, "5:0.5 7:0.5 10:1", 0.4f);
    Track bells = sparkle.render(bell, 42);
    Track beat;
    steps(beat, bpm, 0, 1, repeatText("x.x.", 8), kick(0.7f), 0.5f);
    steps(beat, bpm, 0, 0.5, repeatText("xo", 32), shaker(0.6f), 0.5f);
    steps(beat, bpm, 1, 2, repeatText("x", 16), clap(0.5f), 0.3f);
    return finishLoop(mixParts({{&lead, 1.0f}, {&low, 0.55f}, {&bells, 0.35f}, {&beat, 0.45f}}),
                      loopLength(32, bpm), 0.18f);
}

Track bedroomAmbient() {
    const double bpm = 60, beats = 16;
    Score lullaby(bpm, 72), chords(bpm, 72);
    lullaby.line(0, "2:2 1:1 0:1 | 1:2 -1:2 | 0:2 2:1 3:1 | 2:4", 0.55f);
    chords.line(0, "0+2+3:4 | -1+0+2:4 | -3+0+2:4 | 0+2+3:4", 0.3f, -1);
    Track box = lullaby.render(musicBox, 50), pad = chords.render(synthPad, 51);
    // The extra second leaves room for a chirp that starts just before the 16 s loop point. The
    // longest train lasts 4 * 0.032 + 0.02 = 0.148 s, so the track need not grow.
    Track night(loopLength(beats, bpm) + 1.0);
    Noise rng(52);
    // Two crickets in the garden, one nearer than the other, never quite in step.
    for (double t = 0.2; t < loopLength(beats, bpm); t += rng.range(0.7, 1.1))
        cricket(night, t, 4300, 3, 0.5f, rng);
    // Runs after the first cricket on the same generator, so a change to either cricket's timing
    // also changes the random values the wind gets.
    for (double t = 0.6; t < loopLength(beats, bpm); t += rng.range(1.1, 1.7))
        cricket(night, t, 3800, 4, 0.25f, rng);
    // A breath of wind.
    Biquad lp;
    lp.lowpass(350, 0.7);
    // The swell has a period of 8 s and fits exactly twice into the 16 s loop, so the wind is
    // equally strong on both sides of the seam. It moves between 0.2 and 1.0 of its level.
    for (size_t i = 0; i < night.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        night[i] += static_cast<float>(0.15 * lp.process(rng.white()) *
                                       (0.6 + 0.4 * std::sin(kTwoPi * t / 8.0)));
    }
    // Evened out: it plays under the microphone once Cubby listens in the bedroom.
    return finishLoop(evenOut(mixParts({{&box, 0.8f}, {&pad, 0.35f}, {&night, 0.35f}}), 0.12),
                      loopLength(beats, bpm), 0.3f);
}

Track alphabetSong() {
    // One beat for each letter, 0.8 s apart, as the TV shows them, the letters sung on the
    // beats, and a closing chord.
    const double bpm = 75;
    Score tune(bpm, 72);
    // A token without a length lasts one beat, so the 26 single notes take beats 0 to 25 and the
    // final "0:2" brings the total to 28.
    tune.line(0, "0 2 3 5 | 4 3 2 3 | 0 2 3 5 | 6 5 4 3 | 2 3 4 2 | 1 2 3 1 | 0 -1 | 0:2", 0.8f, 0,
              0.9);
    Score chords(bpm, 72);
    chords.line(0,
                "0+2+3:4 | -1+0+2:4 | 0+2+3:4 | 1+3+4:4 | -1+0+2:4 | 1+3+4:4 | 3+5+6:2 | 0+2+3:2",
                0.4f, -1);
    Track melody = tune.render(xylophone, 60), keys = chords.render(piano, 61);
    // The cub sings each letter's name on its note, an octave below the xylophone.
    const int notes[26] = {0, 2, 3, 5, 4, 3, 2, 3, 0, 2, 3, 5, 6,
                           5, 4, 3, 2, 3, 4, 2, 1, 2, 3, 1, 0, -1};
    Track singing;
    // The degrees in notes repeat the first 26 of the tune text, so a change to one must be made
    // in the other or voice and xylophone part company. The seed differs for each letter.
    for (int k = 0; k < 26; ++k) {
        // Converts a MIDI note to Hz from A4, note 69 at 440 Hz. For 'A', degree 0 is 72, less 12
        // is 60, which gives about 261.6 Hz.
        double hz = 440.0 * std::pow(2.0, (tune.degree(notes[k]) - 12 - 69.0) / 12.0);
        singing.add(
            sungLetter(static_cast<char>('A' + k), hz, 0.42, 0xABC0ull + static_cast<uint64_t>(k)),
            k * 0.8);
    }
    Track tick;
    steps(tick, bpm, 0, 1, repeatText("x", 28), woodBlock(1200, 0.4f), 0.3f);
    Score end(bpm, 72);
    // Beat 26 falls at 20.8 s, one beat after "Z" is sung at 25 * 0.8 = 20 s.
    end.line(26, "5+7+8:2", 0.5f);
    Track bells = end.render(bell, 62);
    Track t = finishOnce(
        mixParts(
            {{&singing, 1.0f}, {&melody, 0.35f}, {&keys, 0.3f}, {&tick, 0.15f}, {&bells, 0.3f}}),
        0.18f, 1.5);
    // The fade begins at 23.5 - 1.1 = 22.4 s, just as the last beat ends, so it touches only the
    // ring.
    t.fitTo(23.5, 1.1);  // 28 beats of 0.8 s and a short ring
    // Must follow the cut, so that the peak level and end ramps are set on the final samples.
    // Without keepLength, a tail that has faded far enough is trimmed, so the result may be
    // shorter than 23.5 s.
    t.finish();
    return t;
}

Track danceLoop() {
    const double bpm = 120;
    Track beat;
    steps(beat, bpm, 0, 1, "xxxxxxxxxxxxxxxx", kick(1.0f));
    steps(beat, bpm, 1, 2, "xxxxxxxx", clap(0.8f), 0.6f);
    steps(beat, bpm, 0, 0.25, repeatText("x.o.", 16), hat(0.4f), 0.4f);
    Score bass(bpm, 60), hook(bpm, 60);
    bass.repeat(0, "0:0.5 0:0.5 r:0.5 0:0.5 3:0.5 r:0.5 4:0.5 3:0.5", 2, 0.9f, -2, 0.7);
    // The same four-beat figure moved one degree down, for beats 8 to 16; only the upper notes and
    // the root change, not the rhythm.
    bass.repeat(8, "-1:0.5 -1:0.5 r:0.5 -1:0.5 2:0.5 r:0.5 3:0.5 2:0.5", 2, 0.9f, -2, 0.7);
    hook.line(0,
              "5:0.5 5:0.5 r:0.5 4:0.5 5:0.5 r:0.5 3:1 | 2:0.5 3:0.5 r:0.5 2:0.5 0:1 r:1 | "
              "5:0.5 5:0.5 r:0.5 6:0.5 7:0.5 r:0.5 6:1 | 5:0.5 4:0.5 3:0.5 2:0.5 3:2",
              0.8f, 0, 0.8);
    Track b = bass.render(synthBass, 70), h = hook.render(xylophone, 71);
    return finishLoop(mixParts({{&beat, 0.8f}, {&b, 0.7f}, {&h, 0.8f}}), loopLength(16, bpm),
                      0.12f);
}

Track gymLoop() {
    const double bpm = 120;
    Track beat;
    steps(beat, bpm, 0, 1, "xxxxxxxx", kick(1.0f));
    steps(beat, bpm, 1, 2, "xxxx", clap(0.9f), 0.7f);
    // Starting half a beat late puts the hats between the kicks, at 0.5, 1.5 and on to 7.5.
    steps(beat, bpm, 0.5, 1, "xxxxxxxx", hat(0.5f, true), 0.35f);
    steps(beat, bpm, 0, 0.5, "x.x.xxx.x.x.xxx.", woodBlock(700, 0.5f), 0.3f);
    Score bass(bpm, 60), riff(bpm, 60);
    // Five degrees make an octave, so 0 to 5 and 3 to 8 are octave leaps.
    bass.repeat(0, "0:0.5 5:0.5 0:0.5 5:0.5 3:0.5 8:0.5 3:0.5 8:0.5", 2, 0.9f, -2, 0.6);
    riff.line(0, "5:0.5 r:0.5 5:0.5 6:0.5 5:1 3:1 | 4:0.5 r:0.5 4:0.5 5:0.5 3:2", 0.7f, 0, 0.7);
    Track b = bass.render(synthBass, 80), r = riff.render(synthLead, 81);
    return finishLoop(mixParts({{&beat, 0.9f}, {&b, 0.6f}, {&r, 0.35f}}), loopLength(8, bpm), 0.1f);
}

Track ninjaMusic() {
    const double bpm = 120;
    Score tune(bpm, 62), low(bpm, 62);
    tune.line(
        0,
        "5:0.5 4:0.5 3:1 2:0.5 3:0.5 | 4:1 5:1 3:2 | 2:0.5 3:0.5 4:0.5 5:0.5 7:1 5:1 | 4:2 3:2 | "
        "5:0.5 7:0.5 8:0.5 7:0.5 5:1 4:1 | 3:1 2:1 0:2",
        0.85f);
    // Four beats played six times make the 24 beats of the loop, as do the drum patterns: 8
    // half-beat steps times 6, or 4 quarter-beat steps times 24.
    low.repeat(0, "0:1 0:0.5 3:0.5 0:1 4:1", 6, 0.6f, -2, 0.9);
    Track koto1 = tune.render(koto, 90), koto2 = low.render(koto, 91);
    Track drums;
    steps(drums, bpm, 0, 0.5, repeatText("x..xx.x.", 6), taiko(1.0f), 0.8f);
    steps(drums, bpm, 0, 0.5, repeatText("..x...x.", 6), woodBlock(600, 0.6f), 0.4f);
    steps(drums, bpm, 0, 0.25, repeatText("xoxo", 24), shaker(0.4f), 0.25f);
    return finishLoop(mixParts({{&koto1, 1.0f}, {&koto2, 0.5f}, {&drums, 0.6f}}),
                      loopLength(24, bpm), 0.2f);
}

Track fairyMusic() {
    const double bpm = 90;
    Score tune(bpm, 77), arps(bpm, 77), pads(bpm, 77);
    tune.line(0, "5:2 4:1 3:1 | 2:2 3:2 | 4:2 5:1 6:1 | 5:4 | 3:2 2:1 1:1 | 0:2 2:2", 0.7f, -1);
    const char* bars[] = {"0 2 3 5 3 2 0 2", "-1 0 2 4 2 0 -1 0", "1 3 4 6 4 3 1 3",
                          "3 5 6 8 6 5 3 5", "-1 0 2 4 2 0 -1 0", "0 2 3 5 3 2 0 2"};
    // Each bar holds eight degrees, written out as half-beat notes to fill four beats. They are
    // drawn from the pad's chord for the same bar, with an octave doubling on top, so a change to
    // one chord needs both texts changed.
    for (int bar = 0; bar < 6; ++bar) {
        std::string text;
        std::string src = bars[bar];
        size_t p = 0;
        while (p < src.size()) {
            size_t e = src.find(' ', p);
            // The last degree has no space after it. Left at npos, e + 1 would wrap to 0 and the
            // loop would start over without end.
            if (e == std::string::npos) e = src.size();
            // Adds the length that the bare degree lacks, turning "-1" into "-1:0.5 "; without it
            // a note would last the default whole beat and the bar would run to eight.
            text += src.substr(p, e - p) + ":0.5 ";
            p = e + 1;
        }
        arps.line(bar * 4.0, text, 0.45f, -1);
    }
    pads.line(0, "0+2+3:4 | -1+0+2:4 | 1+3+4:4 | 3+5+6:4 | -1+0+2:4 | 0+2+3:4", 0.35f, -1);
    Track bells = tune.render(bell, 100), harpArps = arps.render(harp, 101),
          pad = pads.render(synthPad, 102);
    return finishLoop(mixParts({{&bells, 0.8f}, {&harpArps, 0.55f}, {&pad, 0.3f}}),
                      loopLength(24, bpm), 0.35f);
}

Track jumperMusic() {
    // Bouncy and light: a xylophone tune that leaps up the scale over plucked bass and a shaker.
    const double bpm = 132;
    Score tune(bpm, 67), bass(bpm, 67);
    tune.line(0,
              "0:0.5 2:0.5 4:0.5 7:0.5 9:1 7:1 | 4:0.5 5:0.5 7:0.5 9:0.5 12:2 | "
              "9:0.5 7:0.5 5:0.5 4:0.5 2:1 4:1 | 5:0.5 4:0.5 2:0.5 -1:0.5 0:2",
              0.8f);
    bass.line(0, "0:1 7:1 0:1 7:1 | 5:1 0:1 5:1 0:1 | 2:1 -3:1 2:1 -3:1 | 7:1 2:1 0:2", 0.7f, -2,
              0.6);
    Track melody = tune.render(xylophone, 110), low = bass.render(guitar, 111);
    Track drums;
    steps(drums, bpm, 0, 1, repeatText("x", 16), kick(0.7f), 0.5f);
    // The leading rest puts the shaker on the half beats, between the kicks.
    steps(drums, bpm, 0, 0.5, repeatText(".x", 16), shaker(0.4f), 0.3f);
    // Sixteen beats at 132 bpm come to about 7.27 s.
    return finishLoop(mixParts({{&melody, 1.0f}, {&low, 0.6f}, {&drums, 0.6f}}),
                      loopLength(16, bpm), 0.15f);
}

}  // namespace synth
