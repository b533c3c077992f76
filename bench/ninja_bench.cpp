// What the ninja garden costs headless: one frame of each mode in play (characters rising and
// sinking, the pop schedule, the hammer), and the frames from a tap on a risen character to the
// blam being drawn.
//
//   build/<dir>/bench/ninja_bench
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/Ninja.h"
#include "support/GameBench.h"

namespace {

const char* const kModes[] = {"GameScene", "HostageScene", "TimerGameScene"};
constexpr float kStep = 1.0f / 60.0f;

bool open(benchmark::State& state, const std::string& scene) {
    cubby::bench::resetGame();
    cubby::MenuScene::resetShared();
    if (!cubby::SceneManager::get().loadSceneNow(scene)) {
        state.SkipWithError(("the scene " + scene + " did not load").c_str());
        return false;
    }
    for (int i = 0; i < 120; ++i) cubby::Engine::get().step(kStep);
    return true;
}

void BM_NinjaFrame(benchmark::State& state) {
    const std::string scene = kModes[state.range(0)];
    state.SetLabel(scene);
    if (!open(state, scene)) return;
    for (auto _ : state) {
        cubby::Engine::get().step(kStep);
        // a long run stays in play: a game that ends is started again
        if (cubby::MenuScene::isGameOver) {
            state.PauseTiming();
            cubby::SceneManager::get().loadSceneNow(scene);
            cubby::Engine::get().step(kStep);
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = static_cast<double>(cubby::World::get().objects().size());
    state.counters["draws"] =
        static_cast<double>(cubby::RenderModule::get().lastDrawList().commands().size());
}
BENCHMARK(BM_NinjaFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

/// Frames from the press on a risen character to the first frame whose draw list holds the blam.
void BM_NinjaTapToHit(benchmark::State& state) {
    if (!open(state, "GameScene")) return;
    cubby::GameObject* target = cubby::World::get().findByPath("Hole5/n25");
    cubby::GameObject* blam = cubby::World::get().findByPath("blam");
    if (!target || !blam) {
        state.SkipWithError("the scene has no n25 or no blam");
        return;
    }
    auto* blamPicture = blam->getComponent<cubby::SpriteRenderer>();
    double frames = 0;
    int runs = 0;
    for (auto _ : state) {
        auto* n = target->getComponent<cubby::Ninja>();
        n->pop();
        for (int i = 0; i < 12; ++i) cubby::Engine::get().step(kStep);
        cubby::Vec3 s = cubby::Camera::main()->worldToScreenPoint(target->transform.position());
        cubby::Input::pointerDown({s.x, s.y});
        int f = 0;
        do {
            cubby::Engine::get().step(kStep);
            ++f;
        } while (!blamPicture->enabled() && f < 10);
        cubby::Input::pointerUp({s.x, s.y});
        for (int i = 0; i < 90; ++i) cubby::Engine::get().step(kStep);
        frames += f;
        ++runs;
    }
    state.counters["frames_to_blam"] = runs ? frames / runs : 0;
}
BENCHMARK(BM_NinjaTapToHit)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
