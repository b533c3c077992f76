/*
 * Tests recording through a Recorder whose device is a FileCapture fed from a WAV file or a vector
 * of samples. Nothing runs in real time: a recording starts with start(), and each advance() moves
 * the device clock and fills the returned clip. The tests then compare that clip, the reported
 * position and the recording state with values worked out from the source signal. The source has
 * to be given to the device before the clock is advanced, or there is nothing but silence to hear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"
#include "engine/base/Log.h"
#include "engine/headless/FileCapture.h"

namespace cubby::audio {
namespace {

namespace fs = std::filesystem;
using headless::FileCapture;

// One step is 735 device samples at 44100 Hz and 800 at 48000, but 367.5 at 22050, so that rate
// also exercises the carrying of half samples between steps.
constexpr double kFrame = 1.0 / 60.0;
// The recording keeps 16-bit samples: what was heard comes back within half a step of them.
constexpr float kHalfStep = 1.0f / 65536.0f;

// A spoken-like test signal: a few tones and a little noise, different at every sample.
std::vector<float> testSignal(int count, int rate) {
    // The three parts add up to at most 0.4 + 0.2 + 0.025 = 0.625, so the signal stays clear of
    // full scale and no sample is clipped on its way through 16 bits.
    std::vector<float> v(static_cast<size_t>(count));
    uint32_t noise = 12345;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the same noise comes out on every
        // run and platform. The upper 24 bits are scaled to 0..1 and centred below.
        noise = noise * 1664525u + 1013904223u;
        double t = static_cast<double>(i) / rate;
        v[static_cast<size_t>(i)] =
            static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 220 * t) +
                               0.2 * std::sin(2 * std::numbers::pi * 1330 * t) +
                               0.05 * (static_cast<double>(noise >> 8) / (1 << 24) - 0.5));
    }
    return v;
}

// The name serves as clip name and file stem alike, so a repeated name reuses the same path, as
// the three cases of the rate test do.
std::string writeTestWav(const std::vector<float>& samples, int rate, const std::string& name) {
    auto clip = AudioClip::create(name, static_cast<int>(samples.size()), 1, rate);
    std::copy(samples.begin(), samples.end(), clip->data().begin());
    fs::path path = fs::temp_directory_path() / (name + ".wav");
    EXPECT_TRUE(clip->writeWav(path.string(), true));
    return path.string();
}

// The clip has room for 2 s and the file lasts 1 s, so 1.5 s of clock covers both the copied
// signal and the silence after its end without filling the clip.
TEST(Microphone, AFileFedToTheHeadlessDeviceComesBackSampleForSample) {
    auto signal = testSignal(44100, 44100);
    FileCapture device;
    Recorder mic(&device);
    ASSERT_TRUE(device.play(writeTestWav(signal, 44100, "mic_same_rate")));

    auto clip = mic.start("", false, 2, 44100);
    EXPECT_TRUE(mic.isRecording(""));
    EXPECT_EQ(mic.getPosition(""), 0);
    for (int frame = 0; frame < 90; ++frame) device.advance(kFrame);  // 1.5 s

    EXPECT_EQ(mic.getPosition(""), 90 * 735);
    // The 44100 signal samples take 60 of the 90 steps; the remaining 22050 samples must be exact
    // zeros.
    for (size_t i = 0; i < signal.size(); ++i) {
        ASSERT_NEAR(clip->data()[i], signal[i], kHalfStep) << "sample " << i;
    }
    for (size_t i = signal.size(); i < 90 * 735; ++i) {
        ASSERT_EQ(clip->data()[i], 0.0f) << "the file is over: silence, sample " << i;
    }
}

TEST(Microphone, AStereoFileIsHeardAsTheMeanOfItsChannelsAsTheDecoderReadsThem) {
    // The file is read a block at a time as the clock reaches it; the blocks must join exactly.
    const int frames = 10000;
    auto stereo = AudioClip::create("mic_stereo", frames, 2, 22050);
    auto left = testSignal(frames, 22050);
    for (int f = 0; f < frames; ++f) {
        stereo->data()[static_cast<size_t>(2 * f)] = left[static_cast<size_t>(f)];
        // With the right channel at -0.5 times the left, the mean is a quarter of the left.
        // Hearing one channel alone, or the sum, would give clearly different values.
        stereo->data()[static_cast<size_t>(2 * f + 1)] = -0.5f * left[static_cast<size_t>(f)];
    }
    const std::string path = (fs::temp_directory_path() / "mic_stereo.wav").string();
    ASSERT_TRUE(stereo->writeWav(path));  // 16-bit
    // Expected values come from the decoded file and not from the source signal, so the file's own
    // rounding to 16 bits drops out and half a step of tolerance is enough.
    auto decoded = AudioClip::loadWav(path);
    ASSERT_TRUE(decoded);

    FileCapture device;
    Recorder mic(&device);
    ASSERT_TRUE(device.play(path));
    EXPECT_EQ(device.rate(), 22050);
    auto clip = mic.start("", false, 1, 22050);
    // 40 steps of 367.5 samples are 14700, past the 10000 in the file and still inside the clip of
    // 22050.
    for (int frame = 0; frame < 40; ++frame) device.advance(kFrame);
    for (int f = 0; f < frames; ++f) {
        float mean = (decoded->sample(f, 0) + decoded->sample(f, 1)) / 2.0f;
        ASSERT_NEAR(clip->data()[static_cast<size_t>(f)], mean, kHalfStep) << "sample " << f;
    }
    fs::remove(path);
}

TEST(Microphone, RecordingAtAnotherRateInterpolatesLinearly) {
    // Recorded sample j is the device signal at device time j * deviceRate / clipRate.
    struct Case {
        int deviceRate;
        int clipRate;
    };
    // The cases cover raising the rate, lowering it slightly and lowering it a lot. From 22050 to
    // 44100, recorded sample 1 falls at device time 0.5, halfway between signal samples 0 and 1.
    for (Case c : {Case{22050, 44100}, Case{48000, 44100}, Case{44100, 16000}}) {
        auto signal = testSignal(c.deviceRate, c.deviceRate);
        FileCapture device;
        Recorder mic(&device);
        ASSERT_TRUE(device.play(writeTestWav(signal, c.deviceRate, "mic_rate")));
        auto clip = mic.start("", false, 2, c.clipRate);
        for (int frame = 0; frame < 60; ++frame) device.advance(kFrame);
        int recorded = mic.getPosition("");
        // One second of clock should give one second of clip; the allowance of 2 covers samples at
        // the edge that wait for the next device sample.
        EXPECT_NEAR(recorded, c.clipRate, 2) << c.deviceRate << " -> " << c.clipRate;
        for (int j = 0; j < recorded - 1; ++j) {
            double t = static_cast<double>(j) * c.deviceRate / c.clipRate;
            auto i = static_cast<size_t>(t);
            double frac = t - static_cast<double>(i);
            double expected =
                signal[i] + frac * (signal[std::min(i + 1, signal.size() - 1)] - signal[i]);
            // The 1e-5 allows for float rounding in the interpolation, on top of the rounding to
            // 16 bits.
            ASSERT_NEAR(clip->data()[static_cast<size_t>(j)], expected, 1e-5 + kHalfStep)
                << c.deviceRate << " -> " << c.clipRate << " sample " << j;
        }
    }
}

TEST(Microphone, LoopingRecordingWrapsAndOneShotRecordingEnds) {
    FileCapture device;
    Recorder mic(&device);
    // Three seconds of source outlast both recordings, which together take 140 steps or 102900 of
    // the 132300 samples, so a 0.5 is available to the end.
    std::vector<float> ones(3 * 44100, 0.5f);
    device.playSamples(ones, 44100);

    auto looped = mic.start("", true, 1, 44100);
    for (int frame = 0; frame < 70; ++frame) device.advance(kFrame);
    EXPECT_TRUE(mic.isRecording(""));
    // 70 steps deliver 51450 samples into a clip of 44100, so the head has wrapped once and stands
    // at 7350.
    EXPECT_EQ(mic.getPosition(""), 70 * 735 - 44100);

    auto once = mic.start("", false, 1, 44100);
    EXPECT_FALSE(looped->recordHead().active) << "a new start replaces the old recording";
    // The clip is full after 60 steps; the last 10 run with the recording already over and must
    // change nothing.
    for (int frame = 0; frame < 70; ++frame) device.advance(kFrame);
    EXPECT_FALSE(mic.isRecording("")) << "a full clip ends a recording that does not loop";
    EXPECT_EQ(mic.getPosition(""), 0);
    EXPECT_EQ(once->data().back(), 0.5f);
    EXPECT_FALSE(device.isOpen()) << "the device is let go";
}

TEST(Microphone, NoDeviceOrNoPermissionGivesASilentClipAndOneLogLine) {
    Log::setEcho(false);
    struct Case {
        const char* what;
        bool driver;
        bool present;
        bool permission;
    };
    // Each case breaks one condition and leaves the other two in order, so each cause is seen by
    // itself.
    for (Case c : {Case{"no driver", false, true, true}, Case{"no device", true, false, true},
                   Case{"refused", true, true, false}}) {
        // Takes away lines left from earlier, so the count below belongs to this case alone.
        Log::takeNew();
        FileCapture device;
        device.setDevicePresent(c.present);
        device.playSamples(std::vector<float>(44100, 0.5f), 44100);
        Recorder mic(c.driver ? &device : nullptr);
        mic.setPermission(c.permission);
        // Three attempts on one recorder must still leave a single line, while callers get a
        // usable clip of full length, 2 * 44100 samples, every time.
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto clip = mic.start("", false, 2, 44100);
            ASSERT_TRUE(clip) << c.what;
            EXPECT_EQ(clip->samples(), 88200) << c.what;
            for (int frame = 0; frame < 10; ++frame) device.advance(kFrame);
            EXPECT_EQ(mic.getPosition(""), 0) << c.what;
            EXPECT_FALSE(mic.isRecording("")) << c.what;
            EXPECT_EQ(clip->data()[100], 0.0f) << c.what;
        }
        auto lines = Log::takeNew();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find("Microphone"), std::string::npos) << lines[0];
    }
    Log::setEcho(true);
}

TEST(Microphone, ReportsDevicesAndRates) {
    FileCapture device;
    Recorder mic(&device);
    EXPECT_EQ(mic.devices(), std::vector<std::string>{FileCapture::kDeviceName});
    // Starting from -1 means a call that leaves both values alone gives -2 and fails the check.
    int minFreq = -1, maxFreq = -1;
    mic.getDeviceCaps("", minFreq, maxFreq);
    EXPECT_EQ(minFreq + maxFreq, 0) << "any rate, as the voice loop expects of most devices";
    Log::setEcho(false);
    // A name that is not in devices() starts no recording, even though another device is there.
    auto clip = mic.start("Some other device", false, 1, 44100);
    Log::setEcho(true);
    EXPECT_FALSE(mic.isRecording(""));
}

TEST(Microphone, AMutedVoiceOnTheRecordingMeasuresWhatWasHeard) {
    // The voice loop's arrangement: the recording plays on a muted voice whose output samples
    // show the loudness of the room, while nothing reaches the speakers.
    FileCapture device;
    Recorder mic(&device);
    Mixer mixer;
    std::vector<float> loud(44100, 0.0f);
    // Silence for the first half second, then samples alternating between 0.3 and -0.3. Every
    // magnitude in the loud part is the same, so its mean is 0.3 wherever the window of 256 falls.
    for (size_t i = 22050; i < loud.size(); ++i) loud[i] = (i % 2) ? 0.3f : -0.3f;
    device.playSamples(loud, 44100);
    auto voice = mixer.createVoice();
    voice->setMute(true);
    voice->setClip(mic.start("", false, 5, 44100));
    std::vector<float> out(735 * 2);
    auto loudness = [&] {
        float sum = 0;
        for (float s : voice->getOutputData(256, 0)) sum += std::abs(s);
        return sum / 256;
    };
    // The device goes first in each step, so the voice has new samples to read when the mixer
    // runs. Playback begins only once the recording has a position above 0.
    for (int frame = 0; frame < 60; ++frame) {
        device.advance(kFrame);
        if (frame == 0) {
            ASSERT_GT(mic.getPosition(""), 0);
            voice->play();
        }
        mixer.mix(out.data(), 735, 2);
        for (float s : out) ASSERT_EQ(s, 0.0f);
        // By now 21 * 735 = 15435 samples have been recorded, still short of the 22050 where the
        // sound begins.
        if (frame == 20) {
            EXPECT_EQ(loudness(), 0.0f) << "the first half second is quiet";
        }
    }
    EXPECT_NEAR(loudness(), 0.3f, kHalfStep);
    EXPECT_TRUE(mic.isRecording("") && voice->clip()->is16Bit())
        << "the recording takes half the memory of floats";
}

}  // namespace
}  // namespace cubby::audio
