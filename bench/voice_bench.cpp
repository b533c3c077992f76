// What listening costs a frame: the pet's listen-and-repeat loop in the main room (its per-frame
// step, the routine's loudness measure of 256 output samples) while it listens to a voice, and
// the voice check's sound check with both of its 8192-bin spectra while something loud is heard
// (the frame it tests the pitch), next to a whole frame of each scene. Headless, on the file-fed
// microphone and the clocked output, as the tests run them.
//
//   build/release/bench/voice_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/headless/FileCapture.h"
#include "engine/headless/HeadlessAudioOutput.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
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

}  // namespace
