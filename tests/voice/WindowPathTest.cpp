// Cubby's answer through the window's own sound path: SDL capture reads the child's words from
// the "disk" driver's input file, the real main room listens and answers on the window's 60 Hz
// clock, and SDL's output writes what the mixer played to the driver's output file, in real
// time, as a sound card would. The file is measured for the raised pitch and length, and the
// time the answer's first sample waits in the output queue is reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../engine/Probe.h"
#include "VoiceFixture.h"
#include "catalogue/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlCapture.h"
#include "platform/microphone.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<float> readFloats(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<float> v(bytes.size() / sizeof(float));
    std::memcpy(v.data(), bytes.data(), v.size() * sizeof(float));
    return v;
}

double medianPitch(const std::vector<float>& s, long from, long to) {
    std::vector<double> found;
    for (long at = from; at + 1764 < to; at += 882) {
        double sum = 0;
        for (long i = at; i < at + 1764; ++i) sum += std::fabs(s[static_cast<size_t>(i)]);
        if (sum / 1764 < 0.05) continue;
        if (double p = pitchOf(s, at, at + 1764); p > 0) found.push_back(p);
    }
    if (found.empty()) return 0;
    std::sort(found.begin(), found.end());
    return found[found.size() / 2];
}

TEST(WindowPath, SpokenWordsThroughSdlCaptureComeOutOfTheDeviceRaised) {
    const fs::path dir =
        fs::temp_directory_path() / ("cubby_window_voice_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string in = (dir / "in.raw").string(), out = (dir / "out.raw").string();
    const std::string make =
        "espeak-ng -s 150 -w '" + (dir / "say.wav").string() +
        "' 'Cubby, I love you. Sing me a song!' && sox '" + (dir / "say.wav").string() +
        "' -r 44100 -c 1 -e floating-point -b 32 -t raw '" + in + "' norm -1 pad 1.5 6";
    ASSERT_EQ(std::system(make.c_str()), 0) << "espeak-ng and sox make the spoken file";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);

    resetEngine();
    AudioSystem::reset();
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    Store store;
    PlayerPrefs::use(&store);

    double outputLag = -1;
    bool replied = false;
    {
        sdl::SdlCapture capture;
        sdl::SdlAudioOutput output;
        ASSERT_TRUE(output.open(AudioSystem::mixer()));
        AudioSystem::microphone().setDriver(&capture);
        AudioSystem::microphone().setPermission(true);
        ASSERT_TRUE(SceneManager::get().loadSceneNow(Scenes::MAIN_ROOM));

        // The window's frame: capture, the game's step, the output, 60 times a second.
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        auto next = Clock::now(), last = next;
        VoiceRecognitionRepeating* loop = nullptr;
        // Until the answer has been played out and a little more (at most 30 s: a loaded
        // machine may run the frames slower than the clock).
        int after = -1;
        for (int frame = 0; frame < 30 * 60 && after != 0; ++frame) {
            if (after > 0) --after;
            auto now = Clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            capture.pump();
            Engine::get().step(std::min(dt, 0.25f));
            output.pump();
            if (!loop)
                World::get().forEachDepthFirst([&](GameObject* g) {
                    if (!loop) loop = g->getComponent<VoiceRecognitionRepeating>();
                });
            if (!replied && loop && loop->replaySource() && loop->replaySource()->isPlaying()) {
                replied = true;
                // The answer's first sample is the next one mixed: it leaves the device after
                // what is queued ahead of it.
                outputLag = output.queuedFrames() / 44100.0;
            }
            if (replied && after < 0 && !loop->replaySource()->isPlaying()) after = 30;
            next += period;
            std::this_thread::sleep_until(next);
        }
        World::get().clear();
        AudioSystem::microphone().setDriver(nullptr);
    }
    PlayerPrefs::use(nullptr);
    ASSERT_TRUE(replied) << "Cubby answered the words SDL captured";

    // What the device played: stereo float frames; the answer is the only sound in the room.
    std::vector<float> raw = readFloats(out), said;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) said.push_back(raw[i]);
    std::vector<float> heard = readFloats(in);
    auto [inFrom, inTo] = loudSpan(heard, 0.02f);
    auto [outFrom, outTo] = loudSpan(said, 0.02f);
    ASSERT_GT(outFrom, 0) << "the answer reached the device's output file";
    const double ratio = medianPitch(said, outFrom, outTo) / medianPitch(heard, inFrom, inTo);
    EXPECT_NEAR(ratio, 1.6, 0.06);
    // Shorter by the factor: 1.6 times faster. On the window's real clock the quiet checks fall
    // where they fall, so the replay may begin a little inside the first syllable.
    const double shorter =
        static_cast<double>(outTo - outFrom) / static_cast<double>(inTo - inFrom);
    EXPECT_GT(shorter, 0.5);
    EXPECT_LT(shorter, 1 / 1.6 + 0.03);

    RecordProperty("outputQueueMs", static_cast<int>(outputLag * 1000));
    std::printf("window path: the answer's first sample waits %.1f ms in the output queue\n",
                outputLag * 1000);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace cubby::test
