// The window's sound paths through SDL's "disk" driver, which reads the microphone from a raw
// file and writes the speakers to another, in real time: the real SDL capture and output code
// runs with no sound card and no microphone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlCapture.h"

namespace cubby::sdl {
namespace {

namespace fs = std::filesystem;

// Gives each test a private folder and points SDL at the raw files in it. The process id in the
// folder's name keeps test programs running at the same time out of each other's files.
class DiskDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("cubby_sdl_audio_" + std::to_string(static_cast<long>(::getpid())));
        fs::create_directories(dir_);
        in_ = (dir_ / "in.raw").string();
        out_ = (dir_ / "out.raw").string();
        // The driver and file names are set before the test body creates any SDL object, because
        // SDL picks its driver when audio starts. The final 1 replaces a value already in the
        // environment.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILEIN", in_.c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void writeRaw(const std::vector<float>& samples) const {
        std::ofstream f(in_, std::ios::binary);
        f.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(float)));
    }
    std::vector<float> readRaw() const {
        std::ifstream f(out_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
        // Rounds down to whole floats, so a partly written last one is dropped. A missing file
        // gives an empty vector.
        std::vector<float> v(bytes.size() / sizeof(float));
        std::memcpy(v.data(), bytes.data(), v.size() * sizeof(float));
        return v;
    }

    // Pumps like the main loop does (about 60 times a second) until `done` or 5 s pass.
    template <typename Pump, typename Done>
    static bool runFrames(Pump pump, Done done) {
        // A steady clock keeps the limit at 5 s even if the system time is changed during the
        // wait.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

    fs::path dir_;
    std::string in_, out_;
};

std::vector<float> knownSamples(int count) {
    std::vector<float> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The small rise makes each turn of the sine differ from the one before, by about 1.3e-4
        // over its 126 samples. A recording shifted by a whole turn would therefore still be
        // noticed.
        v[static_cast<size_t>(i)] = 0.5f * static_cast<float>(std::sin(i * 0.05)) + i * 1e-6f;
    }
    return v;
}

TEST_F(DiskDriver, CapturedSamplesLandInTheRecordedClip) {
    const auto samples = knownSamples(22050);
    writeRaw(samples);
    SdlCapture capture;
    audio::Recorder mic(&capture);
    EXPECT_FALSE(mic.devices().empty());
    auto clip = mic.start("", false, 2, 44100);
    ASSERT_TRUE(mic.isRecording("")) << "the disk driver's capture device opened";
    ASSERT_TRUE(
        runFrames([&] { capture.pump(); }, [&] { return mic.getPosition("") >= 22050 + 2048; }));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The recording keeps 16-bit samples: within half a step of what was captured.
        ASSERT_NEAR(clip->data()[i], samples[i], 1.0f / 65536) << "sample " << i;
    }
    EXPECT_EQ(clip->data()[22050 + 100], 0.0f) << "after the file: silence";
    mic.end("");
    EXPECT_FALSE(capture.isOpen());
}

TEST_F(DiskDriver, TheOutputPlaysWhatTheMixerMixes) {
    writeRaw({});
    audio::Mixer mixer;
    auto clip = audio::AudioClip::create("ramp", 8000, 1, 44100);
    // Under the limiter's ceiling, so that every sample comes out as it went in.
    for (int i = 0; i < 8000; ++i) clip->data()[static_cast<size_t>(i)] = 0.8f * (i + 1) / 8000.0f;
    auto voice = mixer.createVoice();
    voice->setClip(clip);
    voice->play();
    {
        SdlAudioOutput output;
        ASSERT_TRUE(output.open(mixer));
        ASSERT_TRUE(runFrames(
            [&] {
                output.pump();
                EXPECT_LE(output.queuedFrames(), std::max(4096, output.targetFrames()) + 1);
            },
            // Played out: the priming silence, the ramp and a little more.
            [&] { return output.framesQueued() - output.queuedFrames() > 4096 + 8000 + 4096; }));
    }
    auto raw = readRaw();  // stereo float frames
    size_t first = 0;
    while (first < raw.size() && raw[first] == 0.0f) ++first;
    ASSERT_LT(first + 16000, raw.size()) << "the ramp reached the device";
    EXPECT_EQ(first % 2, 0u);
    // Every sample of the ramp, in order, on both channels. A loaded machine may make the device
    // wait for a late frame (silence of its own in between); the ramp has no zero of its own.
    std::vector<float> heard;
    size_t i = first;
    for (; i + 1 < raw.size() && heard.size() < 8000; i += 2) {
        ASSERT_EQ(raw[i], raw[i + 1]) << "left and right at frame " << (i - first) / 2;
        if (raw[i] != 0.0f) heard.push_back(raw[i]);
    }
    ASSERT_EQ(heard.size(), 8000u);
    for (size_t k = 0; k < 8000; ++k) ASSERT_EQ(heard[k], clip->data()[k]) << "sample " << k;
    EXPECT_EQ(raw[i], 0.0f) << "and then silence";
}

TEST_F(DiskDriver, TheQueueGrowsAfterAStallAndSettlesBack) {
    writeRaw({});
    audio::Mixer mixer;
    SdlAudioOutput output;
    ASSERT_TRUE(output.open(mixer));
    const int floor = 44100 * SdlAudioOutput::kQueueFloorMs / 1000;
    EXPECT_EQ(output.targetFrames(), floor);
    // Steady frames past the priming silence: the target stays at the floor.
    auto pumpFor = [&](int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            output.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    };
    pumpFor(300);
    EXPECT_LE(output.queuedFrames(), output.targetFrames());
    // A frame four times too long lets the device empty the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    output.pump();
    EXPECT_GE(output.dryPumps(), 1);
    EXPECT_GT(output.targetFrames(), floor);
    EXPECT_LE(output.targetFrames(), 44100 * SdlAudioOutput::kQueueCeilingMs / 1000);
    // A millisecond back for every calm quarter second (within 5 s even on a busy machine).
    const int grown = output.targetFrames();
    EXPECT_TRUE(runFrames([&] { output.pump(); }, [&] { return output.targetFrames() < grown; }));
}

TEST_F(DiskDriver, NoSoundDriverMeansOneLogLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Log::setEcho(false);
    Log::takeNew();
    audio::Mixer mixer;
    SdlAudioOutput output;
    EXPECT_FALSE(output.open(mixer));
    output.pump();  // harmless
    EXPECT_FALSE(output.isOpen());
    auto lines = Log::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];

    SdlCapture capture;
    audio::Recorder mic(&capture);
    for (int i = 0; i < 3; ++i) {
        auto clip = mic.start("", false, 1, 44100);
        capture.pump();
        EXPECT_FALSE(mic.isRecording(""));
        EXPECT_EQ(mic.getPosition(""), 0);
    }
    EXPECT_EQ(Log::takeNew().size(), 1u);
    Log::setEcho(true);
}

}  // namespace
}  // namespace cubby::sdl
