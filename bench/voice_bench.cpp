// What listening costs a frame: the pet's listen-and-repeat loop in the main room (its per-frame
// step, the routine's loudness measure of 256 output samples) while it listens to a voice, and
// the voice check's sound check with both of its 8192-bin spectra while something loud is heard
// (the frame it tests the pitch), next to a whole frame of each scene. Headless, on the file-fed
// microphone and the clocked output, as the tests run them.
//
// And how long Cubby takes to answer: a spoken sentence (espeak-ng and sox make it) heard by the
// main room, from the end of the speech to the moment the replay's first sample is heard, on the
// headless clock and on the window's own sound path (SDL capture and output through SDL's disk
// driver, paced at 60 frames a second as the window is). The window run also counts underruns:
// silence the device had to play because the queue ran dry. The written timing is 56 frames
// (0.933 s) from the end of the speech to the start of the replay.
//
//   build/release/bench/voice_bench
//   build/release/bench/voice_bench --benchmark_filter=AnswerDelay
//   build/release/bench/voice_bench --benchmark_filter=WindowSoundPathUnderLoad
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/headless/FileCapture.h"
#include "engine/headless/HeadlessAudioOutput.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlDriver.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/AudioSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "platform/microphone.h"
#include "voice/SoundAvailabilityDetection.h"
#include "voice/VoiceRecognitionRepeating.h"

namespace {

using namespace cubby;
constexpr float kStep = 1.0f / 60.0f;

// A voice-like buzz that never falls silent, so the listener keeps hearing it.
std::vector<float> voiceLike(double seconds) {
    std::vector<float> v(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < v.size(); ++i) {
        double t = static_cast<double>(i) / 44100;
        v[i] = static_cast<float>(
            0.2 * (std::sin(2 * M_PI * 220 * t) + 0.5 * std::sin(4 * M_PI * 220 * t)));
    }
    return v;
}

struct Rig {
    Store store;
    headless::FileCapture capture;
    headless::HeadlessAudioOutput output;

    explicit Rig(const std::string& scene) {
        Log::setEcho(false);
        World::get().clear();
        SceneManager::get().reset();
        Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
        std::string err;
        SceneManager::get().loadBuildList(err);
        PlayerPrefs::use(&store);
        RenderModule::get();
        AudioSystem::microphone().setDriver(&capture);
        output.open(AudioSystem::mixer());
        capture.playSamples(voiceLike(3600), 44100);
        // The voice check keeps testing what it hears and never hands the microphone over.
        SoundAvailabilityDetection::isPlaying = scene == "VoiceCheck";
        SceneManager::get().loadSceneNow(scene);
        for (int i = 0; i < 90; ++i) frame();
    }
    ~Rig() {
        World::get().clear();
        AudioSystem::microphone().setDriver(nullptr);
        output.close();
        PlayerPrefs::use(nullptr);
    }
    void frame() {
        capture.advance(kStep);
        Engine::get().step(kStep);
        output.step(kStep);
    }
    template <class T>
    T* find() {
        T* found = nullptr;
        World::get().forEachDepthFirst([&](GameObject* g) {
            if (!found) found = g->getComponent<T>();
        });
        return found;
    }
};

void BM_MainRoomFrameWhileCubbyListens(benchmark::State& state) {
    Rig rig("MainRoom");
    for (auto _ : state) rig.frame();
}
BENCHMARK(BM_MainRoomFrameWhileCubbyListens)->Unit(benchmark::kMicrosecond);

// The loop's own share of a frame: its per-frame step and one loudness measure.
void BM_VoiceLoopStepAndLoudness(benchmark::State& state) {
    Rig rig("MainRoom");
    auto* loop = rig.find<VoiceRecognitionRepeating>();
    if (!loop) {
        state.SkipWithError("no voice loop in the main room");
        return;
    }
    for (auto _ : state) {
        loop->update();
        benchmark::DoNotOptimize(loop->GetAveragedVolume());
    }
}
BENCHMARK(BM_VoiceLoopStepAndLoudness)->Unit(benchmark::kMicrosecond);

void BM_VoiceCheckFrameHearingAVoice(benchmark::State& state) {
    Rig rig("VoiceCheck");
    for (auto _ : state) rig.frame();
    SoundAvailabilityDetection::isPlaying = false;
}
BENCHMARK(BM_VoiceCheckFrameHearingAVoice)->Unit(benchmark::kMicrosecond);

// The sound check's own test of a loud frame: the loudness and two 8192-bin spectra.
void BM_VoiceCheckLoudFrameTest(benchmark::State& state) {
    Rig rig("VoiceCheck");
    auto* check = rig.find<SoundAvailabilityDetection>();
    if (!check) {
        state.SkipWithError("no sound check in the voice check scene");
        return;
    }
    float level = check->GetAveragedVolume();
    if (!(level > check->averageVolumeBuffer)) {
        state.SkipWithError(
            ("the sound check hears nothing loud (" + std::to_string(level) + ")").c_str());
        return;
    }
    for (auto _ : state) check->update();
    state.counters["level"] = level;
    SoundAvailabilityDetection::isPlaying = false;
}
BENCHMARK(BM_VoiceCheckLoudFrameTest)->Unit(benchmark::kMicrosecond);

// Cubby's answer time -------------------------------------------------------------------------

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A sentence as the microphone hears it: mono float at 44100 Hz, 1.5 s of room before it and 6 s
// after. Empty when espeak-ng or sox is missing.
std::vector<float> spokenSentence() {
    const fs::path dir =
        fs::temp_directory_path() / ("cubby_voice_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string say = (dir / "say.wav").string(), raw = (dir / "say.raw").string();
    const std::string make =
        "espeak-ng -s 150 -w '" + say + "' 'Hello Cubby, sing me a song' 2>/dev/null && sox '" +
        say + "' -r 44100 -c 1 -e floating-point -b 32 -t raw '" + raw + "' pad 1.5 6";
    std::vector<float> v;
    if (std::system(make.c_str()) == 0) {
        std::ifstream f(raw, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
        v.resize(bytes.size() / sizeof(float));
        std::memcpy(v.data(), bytes.data(), v.size() * sizeof(float));
    }
    fs::remove_all(dir);
    return v;
}

// The last sample after which the 256-sample mean loudness stays at or below `level`.
long speechEnd(const std::vector<float>& s, float level = 0.06f) {
    long end = -1;
    double sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += std::fabs(s[i]);
        if (i >= 256) sum -= std::fabs(s[i - 256]);
        if (i >= 255 && sum / 256 > level) end = static_cast<long>(i);
    }
    return end;
}

VoiceRecognitionRepeating* voiceLoop() {
    VoiceRecognitionRepeating* found = nullptr;
    World::get().forEachDepthFirst([&](GameObject* g) {
        if (!found) found = g->getComponent<VoiceRecognitionRepeating>();
    });
    return found;
}

bool replaying(VoiceRecognitionRepeating* loop) {
    return loop && loop->replaySource() && loop->replaySource()->isPlaying();
}

// Headless: the fixed clock, the file-fed microphone and the clocked output, as the tests run.
// Where the speech ends between two of the listener's checks (five frames apart) moves the
// answer by up to 83 ms, so the sentence is heard at twelve starts a 1/720 s apart and the median
// is reported.
double headlessAnswerDelay(std::vector<float> said) {
    Store store;
    headless::FileCapture capture;
    headless::HeadlessAudioOutput output;
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
    std::string err;
    SceneManager::get().loadBuildList(err);
    PlayerPrefs::use(&store);
    AudioSystem::microphone().setDriver(&capture);
    output.open(AudioSystem::mixer());
    const double end = static_cast<double>(speechEnd(said)) / 44100;
    capture.playSamples(std::move(said), 44100);
    SceneManager::get().loadSceneNow("MainRoom");
    int frame = 0;
    for (; frame < 20 * 60; ++frame) {
        capture.advance(kStep);
        Engine::get().step(kStep);
        if (replaying(voiceLoop())) break;
        output.step(kStep);
    }
    World::get().clear();
    AudioSystem::microphone().setDriver(nullptr);
    output.close();
    PlayerPrefs::use(nullptr);
    // The replay's first sample is the first one of this frame's output.
    return frame * static_cast<double>(kStep) - end;
}

void BM_AnswerDelayHeadless(benchmark::State& state) {
    const std::vector<float> said = spokenSentence();
    if (said.empty()) {
        state.SkipWithError("espeak-ng and sox are needed to make the sentence");
        return;
    }
    std::vector<double> delays;
    for (auto _ : state) {
        delays.clear();
        for (int shift = 0; shift < 12; ++shift) {
            std::vector<float> heard(static_cast<size_t>(shift * 61), 0.0f);
            heard.insert(heard.end(), said.begin(), said.end());
            delays.push_back(headlessAnswerDelay(std::move(heard)));
        }
    }
    std::sort(delays.begin(), delays.end());
    state.counters["answer_ms_min"] = delays.front() * 1000;
    state.counters["answer_ms_median"] = delays[delays.size() / 2] * 1000;
    state.counters["answer_ms_max"] = delays.back() * 1000;
    state.counters["written_ms"] = 56 * 1000.0 / 60;
}
BENCHMARK(BM_AnswerDelayHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

struct WindowRun {
    std::vector<double> delays;   // seconds, end of the speech to the replay's first sample heard
    std::vector<double> decided;  // seconds, end of the speech to the frame the replay started
    int64_t underrunFrames = 0;   // silence the device played because the queue was empty
    int64_t startUnderrunFrames = 0;  // of which in the first 2 s (the room's first pictures)
    int dryPumps = 0;                 // frames on which the queue had run dry before the top-up
    int frames = 0;
    double worstFrameMs = 0;
    std::string whyNot;  // empty when the run happened
};

// The window for `seconds` of real time: the game's own window driver (its paced clock, SDL
// capture and output, the picture presented every frame), with SDL's disk driver reading the
// sentence as the microphone (from the start of its file each time the microphone opens, so the
// child says it again after every answer) and writing what the device played. `busyThreads`
// spin beside it.
WindowRun runWindowPath(const std::vector<float>& said, double seconds, int busyThreads) {
    WindowRun run;
    if (!std::getenv("DISPLAY")) {
        run.whyNot = "no display: run under xvfb-run";
        return run;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("cubby_voice_window_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string in = (dir / "in.raw").string(), out = (dir / "out.raw").string();
    {
        std::ofstream f(in, std::ios::binary);
        f.write(reinterpret_cast<const char*>(said.data()),
                static_cast<std::streamsize>(said.size() * sizeof(float)));
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    const long end = speechEnd(said);

    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < busyThreads; ++i)
        busy.emplace_back([&stop] {
            volatile double x = 1;
            while (!stop.load(std::memory_order_relaxed)) x = std::sqrt(x + 1);
        });

    Store store;
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
    std::string err;
    SceneManager::get().loadBuildList(err);
    PlayerPrefs::use(&store);
    int64_t consumed = 0;
    {
        sdl::SdlWindow window;
        if (!window.open("voice bench", err)) {
            run.whyNot = "no window: " + err;
        } else {
            sdl::SdlDriver driver(window);
            driver.start(AudioSystem::mixer(), err);
            AudioSystem::microphone().setDriver(&driver.capture());
            AudioSystem::microphone().setPermission(true);
            SceneManager::get().loadSceneNow("MainRoom");
            const Clock::time_point began = Clock::now();
            Clock::time_point last = began;
            bool wasReplaying = false;
            bool startCounted = false;
            // The end of the speech is said when the device delivers its last loud sample
            // (between two pumps); the replay is heard when the device takes its first sample
            // from the queue (between two pumps) and plays it, half a device buffer on average.
            // Clock time, not sample counts: the disk driver's pace is whole milliseconds a
            // buffer, a few percent off the sample rate.
            int lastPosition = 0;
            bool endSaid = false;
            Clock::time_point saidAt{};
            std::vector<std::pair<int64_t, Clock::time_point>> waiting;  // first frame, end said
            int64_t lastTaken = 0;
            const double halfBuffer = sdl::SdlAudioOutput::kDeviceFrames / 2.0 / 44100;
            while (Clock::now() - began < std::chrono::duration<double>(seconds)) {
                // The window's frame, as the game loop runs it.
                const float dt = driver.nextFrame();
                const Clock::time_point now = Clock::now();
                if (run.frames > 0) {
                    const double ms = std::chrono::duration<double>(now - last).count() * 1000;
                    run.worstFrameMs = std::max(run.worstFrameMs, ms);
                    if (ms > 30 && std::getenv("CUBBY_BENCH_VERBOSE"))
                        std::fprintf(stderr, "frame %d at %.2f s took %.0f ms\n", run.frames,
                                     std::chrono::duration<double>(now - began).count(), ms);
                }
                driver.pollEvents();
                driver.pumpCapture(dt);
                const int position = Microphone::GetPosition("");
                if (position < lastPosition) endSaid = false;  // a new recording: said again
                if (!endSaid && position > end && lastPosition <= end) {
                    endSaid = true;
                    saidAt = last + (now - last) / 2;
                }
                lastPosition = position;
                Engine::get().step(dt);
                const bool isReplaying = replaying(voiceLoop());
                const sdl::SdlAudioOutput& output = driver.output();
                // The replay's first sample is the next one mixed.
                if (isReplaying && !wasReplaying && output.isOpen() && endSaid) {
                    waiting.emplace_back(output.framesQueued(), saidAt);
                    run.decided.push_back(std::chrono::duration<double>(now - saidAt).count());
                }
                wasReplaying = isReplaying;
                driver.pumpOutput(dt);
                const int64_t taken = output.framesQueued() - output.queuedFrames();
                std::erase_if(waiting, [&](const std::pair<int64_t, Clock::time_point>& w) {
                    if (taken <= w.first || lastTaken > w.first) return false;
                    const Clock::time_point heard = last + (now - last) / 2;
                    run.delays.push_back(std::chrono::duration<double>(heard - w.second).count() +
                                         halfBuffer);
                    return true;
                });
                lastTaken = taken;
                last = now;
                driver.present();
                ++run.frames;
                if (!startCounted && Clock::now() - began > std::chrono::seconds(2) &&
                    fs::exists(out)) {
                    startCounted = true;
                    run.startUnderrunFrames = static_cast<int64_t>(fs::file_size(out) / 8) - taken -
                                              sdl::SdlAudioOutput::kDeviceFrames;
                }
            }
            consumed = driver.output().framesQueued() - driver.output().queuedFrames();
            run.dryPumps = driver.output().dryPumps();
            World::get().clear();
            AudioSystem::microphone().setDriver(nullptr);
            driver.stop();
        }
        window.close();
    }
    PlayerPrefs::use(nullptr);
    stop = true;
    for (auto& t : busy) t.join();
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");
    if (!run.whyNot.empty() || !fs::exists(out)) {
        fs::remove_all(dir);
        return run;
    }
    // Everything the device played is in the file; what it did not take from the queue was
    // silence of its own. A device buffer may be in flight at the close.
    const int64_t played = static_cast<int64_t>(fs::file_size(out) / (2 * sizeof(float)));
    run.underrunFrames =
        std::max<int64_t>(0, played - consumed - sdl::SdlAudioOutput::kDeviceFrames);
    fs::remove_all(dir);
    return run;
}

void reportWindowRun(benchmark::State& state, const WindowRun& run) {
    if (!run.whyNot.empty()) {
        state.SkipWithError(run.whyNot.c_str());
        return;
    }
    if (run.delays.empty()) {
        state.SkipWithError("Cubby did not answer on the window's sound path");
        return;
    }
    std::vector<double> d = run.delays;
    if (std::getenv("CUBBY_BENCH_VERBOSE"))
        for (size_t i = 0; i < d.size(); ++i)
            std::fprintf(stderr, "answer %zu: %.0f ms\n", i, d[i] * 1000);
    std::sort(d.begin(), d.end());
    state.counters["answers"] = static_cast<double>(d.size());
    state.counters["answer_ms_min"] = d.front() * 1000;
    state.counters["answer_ms_median"] = d[d.size() / 2] * 1000;
    state.counters["answer_ms_max"] = d.back() * 1000;
    state.counters["written_ms"] = 56 * 1000.0 / 60;
    if (!run.decided.empty()) {
        std::vector<double> v = run.decided;
        std::sort(v.begin(), v.end());
        state.counters["decided_ms_median"] = v[v.size() / 2] * 1000;
    }
    state.counters["underrun_frames"] = static_cast<double>(run.underrunFrames);
    state.counters["underrun_frames_after_start"] = static_cast<double>(
        std::max<int64_t>(0, run.underrunFrames - std::max<int64_t>(0, run.startUnderrunFrames)));
    state.counters["dry_pumps"] = run.dryPumps;
    state.counters["frames"] = run.frames;
    state.counters["worst_frame_ms"] = run.worstFrameMs;
}

// A minute of a sentence and its answer, over and over.
void BM_AnswerDelayWindowSoundPath(benchmark::State& state) {
    const std::vector<float> said = spokenSentence();
    if (said.empty()) {
        state.SkipWithError("espeak-ng and sox are needed to make the sentence");
        return;
    }
    WindowRun run;
    for (auto _ : state) run = runWindowPath(said, static_cast<double>(state.range(0)), 0);
    reportWindowRun(state, run);
}
BENCHMARK(BM_AnswerDelayWindowSoundPath)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

// A minute of talk and answers with every core kept busy beside the game.
void BM_WindowSoundPathUnderLoad(benchmark::State& state) {
    const std::vector<float> said = spokenSentence();
    if (said.empty()) {
        state.SkipWithError("espeak-ng and sox are needed to make the sentence");
        return;
    }
    const int busy = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    WindowRun run;
    for (auto _ : state) run = runWindowPath(said, static_cast<double>(state.range(0)), busy);
    state.counters["busy_threads"] = busy;
    reportWindowRun(state, run);
}
BENCHMARK(BM_WindowSoundPathUnderLoad)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
