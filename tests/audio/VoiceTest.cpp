/*
 * Tests single voices through the mixer, with clips whose samples tell which frame was read. A
 * test sets up a voice, pulls an exact number of frames, and compares the output, the voice's
 * position or its recent output with the clip's own data. Time passes only when frames are mixed,
 * so positions can be predicted to the frame and consecutive pulls continue where the last one
 * ended. Most levels are kept below the limiter's ceiling, because a limited sample would no
 * longer equal the clip's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ToneClips.h"
#include "engine/audio/Mixer.h"

namespace cubby::audio {
namespace {

using test::rampClip;
using test::sineClip;

// Mono by default, so out[i] is frame i and can be compared with clip data directly. The total is
// exact whatever the block size, since the last block is cut to what remains.
std::vector<float> mixFrames(Mixer& mixer, int frames, int channels = 1, int block = 735) {
    std::vector<float> out(static_cast<size_t>(frames * channels));
    for (int at = 0; at < frames; at += block) {
        int n = std::min(block, frames - at);
        mixer.mix(out.data() + static_cast<size_t>(at * channels), n, channels);
    }
    return out;
}

float peakAbs(const std::vector<float>& v) {
    float m = 0;
    for (float s : v) m = std::max(m, std::abs(s));
    return m;
}

// Pitch is a reading speed: 440 Hz read 1.6 times as fast sounds at 704 Hz and uses up the clip in
// 1 / 1.6 of its time.
TEST(Voice, PitchRaisesTheToneAndShortensThePlay) {
    Mixer mixer;
    auto voice = mixer.createVoice();
    voice->setClip(sineClip(440, 44100));  // one second
    voice->setPitch(1.6f);
    voice->play();

    mixFrames(mixer, 16384);  // enough output for an 8192-bin spectrum
    auto bins = voice->getSpectrumData(8192, 0, FftWindow::BlackmanHarris);
    // 8192 bins share the range up to 22050 Hz, about 2.7 Hz each, and the tolerance is one such
    // bin.
    double peak = Spectrum::binFrequency(Spectrum::peakBin(bins), 8192, Mixer::kRate);
    EXPECT_NEAR(peak, 704.0, Mixer::kRate / (2.0 * 8192));

    // 44100 frames at 1.6 frames per output frame: the last one is read at output frame 27562.
    mixFrames(mixer, 27562 - 16384);
    EXPECT_TRUE(voice->isPlaying());
    // This is output frame 27562, which reads clip position 44099.2. The next would be at 44100.8,
    // past the end, so the voice finishes exactly here.
    mixFrames(mixer, 1);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->timeSamples(), 0) << "a finished clip rewinds";
}

// The clip advances half a frame for each output frame. If its rate were ignored, the tone would
// come out at 2000 Hz and the time would run twice as fast.
TEST(Voice, ClipRateIsHonouredAtPitchOne) {
    Mixer mixer;
    auto voice = mixer.createVoice();
    voice->setClip(sineClip(1000, 22050, 22050));  // one second at half the mixer's rate
    voice->setLoop(true);
    voice->play();
    mixFrames(mixer, 16384);
    auto bins = voice->getSpectrumData(8192, 0, FftWindow::BlackmanHarris);
    EXPECT_NEAR(Spectrum::binFrequency(Spectrum::peakBin(bins), 8192, Mixer::kRate), 1000.0,
                Mixer::kRate / (2.0 * 8192));
    // 16384 output frames consume 8192 clip frames, and 8192 / 22050 is the same 0.3715 s.
    EXPECT_NEAR(voice->time(), 16384.0 / 44100.0, 1e-3) << "time runs in the clip's seconds";
}

// Mute acts after the point where a voice's output is observed: volume shows in getOutputData,
// mute does not, and the position moves on as usual.
TEST(Voice, MutedVoiceReportsItsOutputButMixesNothing) {
    Mixer mixer;
    auto clip = rampClip(4000);
    auto muted = mixer.createVoice();
    muted->setClip(clip);
    muted->setVolume(0.5f);
    muted->setMute(true);
    muted->play();

    auto out = mixFrames(mixer, 1000);
    EXPECT_EQ(peakAbs(out), 0.0f);
    // The window holds the newest 256 frames, oldest first: clip frames 744 to 999.
    auto seen = muted->getOutputData(256, 0);
    for (int i = 0; i < 256; ++i) {
        // The newest of the 1000 frames is clip frame 999, after the voice's volume.
        EXPECT_FLOAT_EQ(seen[static_cast<size_t>(i)], 0.5f * clip->data()[744 + i]);
    }
    EXPECT_EQ(muted->timeSamples(), 1000) << "a muted voice still advances";

    muted->setMute(false);
    out = mixFrames(mixer, 10);
    // Unmuting picks up at frame 1000, not at the frame where the mute began.
    EXPECT_FLOAT_EQ(out[0], 0.5f * clip->data()[1000]);
}

// The listener pause freezes the whole mixer without touching the voices' own state, unlike
// pause() on a voice, after which isPlaying() is false.
TEST(Voice, ListenerPauseSilencesEverythingAndResumesWhereItWas) {
    Mixer mixer;
    auto clip = rampClip(10000);
    auto a = mixer.createVoice();
    auto b = mixer.createVoice();
    a->setClip(clip);
    b->setClip(sineClip(300, 10000));
    a->play();
    b->play();
    mixFrames(mixer, 500, 2);
    int before = a->timeSamples();

    mixer.setListenerPaused(true);
    // 2000 frames are pulled while paused, yet both voices must still stand at frame 500
    // afterwards.
    auto paused = mixFrames(mixer, 2000, 2);
    EXPECT_EQ(peakAbs(paused), 0.0f);
    EXPECT_EQ(a->timeSamples(), before);
    EXPECT_TRUE(a->isPlaying()) << "the listener pause does not stop voices";

    mixer.setListenerPaused(false);
    auto resumed = mixFrames(mixer, 4, 1);
    // Mono output is the mean of two equal channels, so the ramp reads through unchanged, plus
    // the sine at the same point it had reached.
    auto sine = b->clip()->data();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(
            resumed[static_cast<size_t>(i)],
            clip->data()[static_cast<size_t>(before + i)] + sine[static_cast<size_t>(before + i)]);
    }
}

// A position set before play() is used by that play. stop() rewinds to 0, so the second play
// starts at the beginning and not at 1234 again.
TEST(Voice, PlayStartsFromASetPositionOnlyOnce) {
    Mixer mixer;
    auto clip = rampClip(5000);
    auto voice = mixer.createVoice();
    voice->setClip(clip);
    voice->setTimeSamples(1234);
    EXPECT_EQ(voice->timeSamples(), 1234);
    voice->play();
    auto out = mixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], clip->data()[1234]);

    voice->stop();
    EXPECT_EQ(voice->timeSamples(), 0);
    voice->play();
    out = mixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], clip->data()[0]);

    // The last valid frame of 5000 is 4999; a position beyond it is brought back to that one.
    voice->setTimeSamples(99999);  // clamped into the clip
    EXPECT_EQ(voice->timeSamples(), 4999);
}

TEST(Voice, PauseHoldsAndUnpauseGoesOn) {
    Mixer mixer;
    auto clip = rampClip(5000);
    auto voice = mixer.createVoice();
    voice->setClip(clip);
    voice->play();
    mixFrames(mixer, 100);
    voice->pause();
    EXPECT_FALSE(voice->isPlaying());
    // These 300 frames are silent and must not be counted, so the first sample after unPause() is
    // clip frame 100.
    EXPECT_EQ(peakAbs(mixFrames(mixer, 300)), 0.0f);
    voice->unPause();
    auto out = mixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], clip->data()[100]);
}

TEST(Voice, LoopWrapsAndOneShotsLayerOnTop) {
    Mixer mixer;
    auto clip = rampClip(100, 44100, 0.5f);
    auto voice = mixer.createVoice();
    voice->setClip(clip);
    voice->setLoop(true);
    voice->play();
    auto out = mixFrames(mixer, 250);
    // Output frame 249 falls in the third pass over the 100 frames: 249 - 200 = 49.
    EXPECT_FLOAT_EQ(out[249], clip->data()[49]);
    EXPECT_TRUE(voice->isPlaying());

    auto shot = rampClip(10);
    voice->playOneShot(shot, 0.5f);
    out = mixFrames(mixer, 12);
    // The loop stands at frame 50 when the shot starts, and the shot's samples are added at half
    // volume. The shot lasts 10 frames, so out[11] is the loop alone at frame 61.
    EXPECT_FLOAT_EQ(out[0], clip->data()[50] + 0.5f * shot->data()[0]);
    EXPECT_FLOAT_EQ(out[11], clip->data()[61]) << "the one-shot has ended";
    EXPECT_EQ(voice->oneShotsPlaying(), 0);
    EXPECT_EQ(voice->timeSamples(), 62) << "a one-shot leaves the clip's position alone";
}

// The master volume applies before the limiter: 1.6 * 0.25 = 0.4 passes unchanged, while 1.6 at
// full volume is held at the ceiling. The quiet frame is mixed first, so no gain reduction left by
// the loud one can disturb it.
TEST(Voice, MasterVolumeScalesAndTheLimiterHoldsTheSum) {
    Mixer mixer;
    auto loud = AudioClip::create("loud", 10, 1, 44100);
    std::fill(loud->data().begin(), loud->data().end(), 0.8f);
    auto a = mixer.createVoice();
    auto b = mixer.createVoice();
    a->setClip(loud);
    b->setClip(loud);
    a->play();
    b->play();
    mixer.setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 0.4f);
    mixer.setMasterVolume(1);
    EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], Limiter::kCeiling)
        << "two 0.8 voices are held at the limiter's ceiling, not clipped at full scale";
}

// The hook reports the clip's name for each play() and each one-shot, including a play() on a
// voice that is already playing. No frames are mixed, so the calls come from the starts
// themselves.
TEST(Voice, ClipStartedHookHearsEveryStart) {
    Mixer mixer;
    std::vector<std::string> started;
    mixer.setClipStartedHook([&](const std::string& name) { started.push_back(name); });
    auto voice = mixer.createVoice();
    auto clip = rampClip(10);
    clip->setName("fart");
    voice->setClip(clip);
    voice->play();
    voice->play();
    auto shot = rampClip(10);
    shot->setName("coinPickup");
    voice->playOneShot(shot);
    voice->pause();
    voice->unPause();  // resuming is not a start
    EXPECT_EQ(started, (std::vector<std::string>{"fart", "fart", "coinPickup"}));
}

// Dropping the last outside reference is enough to remove a voice, even one in the middle of its
// clip; the mixer does not keep it alive.
TEST(Voice, ReleasedVoicesLeaveTheMixer) {
    Mixer mixer;
    auto keep = mixer.createVoice();
    {
        auto gone = mixer.createVoice();
        gone->setClip(rampClip(1000));
        gone->play();
        EXPECT_EQ(mixer.voiceCount(), 2u);
    }
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_EQ(peakAbs(mixFrames(mixer, 10)), 0.0f);
}

TEST(Voice, OutputOfAStoppedVoiceFadesToSilence) {
    Mixer mixer;
    auto voice = mixer.createVoice();
    voice->setClip(sineClip(500, 44100));
    voice->play();
    mixFrames(mixer, 2000);
    EXPECT_GT(peakAbs(voice->getOutputData(256, 0)), 0.4f);
    voice->stop();
    // 300 frames are more than the window of 256, so nothing from before the stop can still be in
    // it.
    mixFrames(mixer, 300);
    EXPECT_EQ(peakAbs(voice->getOutputData(256, 0)), 0.0f) << "a stopped voice produces silence";
    // A channel that does not exist yields silence rather than an error.
    EXPECT_EQ(peakAbs(voice->getOutputData(256, 5)), 0.0f) << "no such channel";
}

TEST(Voice, LiveRecordingIsNeverOvertaken) {
    // A voice playing a clip that a recorder is filling may not read samples not yet written:
    // it holds back until a margin is recorded and then plays what has arrived, in order and
    // without a gap. Here the output first pulls faster than the recorder delivers (as when an
    // output queue fills up), then the recorder delivers faster.
    Mixer mixer;
    auto clip = AudioClip::create("Microphone", 44100, 1, 44100);
    auto voice = mixer.createVoice();
    voice->setClip(clip);
    int written = 0;
    auto record = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Values start at 0.25 and rise by a fixed step, so each sample names its own index
            // and none can be taken for silence. The 25632 samples written end near 0.506, under
            // the limiter's ceiling.
            clip->data()[static_cast<size_t>(written)] = 0.25f + written * 1e-5f;
            ++written;
        }
        // The head moves only after the samples are in place, so it never announces data that is
        // not there yet.
        clip->setRecordHead({true, false, written, written});
    };
    record(512);
    voice->play();
    std::vector<float> heard;
    for (int step = 0; step < 30; ++step) {
        auto out = mixFrames(mixer, 735);
        heard.insert(heard.end(), out.begin(), out.end());
        // For ten steps the recorder adds 512 frames against 735 pulled, so the voice has to wait;
        // after that 1000 arrive per step and it can keep going.
        record(step < 10 ? 512 : 1000);
    }
    // Everything heard is either silence (waiting) or the recorded samples in order from 0.
    int next = 0;
    for (float s : heard) {
        // Waiting may put zeros anywhere, but a skipped or repeated sample makes the next nonzero
        // value differ from its expected index.
        if (s == 0.0f) continue;
        ASSERT_FLOAT_EQ(s, 0.25f + next * 1e-5f) << "sample " << next;
        ++next;
    }
    // At least 13230 of the 22050 frames pulled must be recorded sound, so a voice that stays
    // silent cannot pass.
    EXPECT_GT(next, 735 * 18) << "once the recorder is ahead the voice keeps playing";
    EXPECT_LE(next, written - 3);
}

}  // namespace
}  // namespace cubby::audio
