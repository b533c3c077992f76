// What the jumping game costs in play: one headless frame (the game's step and the building of
// the draw list) once the figure is past 300 m, with all 40 tiles standing and the item and enemy
// pools made, and the heap allocations (and bytes) such a frame makes.
//
//   build/release/bench/jumper_bench
//
// The figure climbs the whole time: it is kept bouncing at the top of each jump (as a tile under
// it would) and made safe from enemies, so tiles keep being recycled to the top with their items
// and enemies, moving tiles move, items are picked up and enemies walk, frame after frame.
#include <benchmark/benchmark.h>

#include <string>

#include "CountingAllocator.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "minigames/jumper/GUIManager.h"
#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "platform/physics.h"
#include "support/GameBench.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

cubby::GameManager* game() {
    cubby::GameObject* g = cubby::World::get().findByPath("@GameManager");
    return g ? g->getComponent<cubby::GameManager>() : nullptr;
}

// A bounce at the top of each jump keeps the figure climbing about 6 m a second.
void frame(cubby::Player& figure) {
    if (cubby::Rigidbody2D* rb = figure.body(); rb && rb->velocity.y <= 0) figure.jump(1);
    cubby::Engine::get().step(kStep);
}

void BM_JumperFrame(benchmark::State& state) {
    cubby::bench::resetGame();
    cubby::PlayerPrefs::SetInt("MyCoins", 100);
    cubby::Random::seed(1);
    if (!cubby::SceneManager::get().loadSceneNow("Main")) {
        state.SkipWithError("the scene Main did not load");
        return;
    }
    cubby::Engine::get().step(kStep);
    cubby::GameManager* gm = game();
    cubby::Player* figure = gm ? gm->player.get() : nullptr;
    cubby::GUIManager* gui = gm ? gm->myGUI.get() : nullptr;
    if (!figure || !gui) {
        state.SkipWithError("the scene Main has no game manager, figure or interface");
        return;
    }
    gui->playButtonClicked();
    figure->setIndestructable(true);
    for (int i = 0; i < 60 * 120 && gm->score < 300; ++i) frame(*figure);
    if (gm->score < 300 || gm->isGameOver) {
        state.SkipWithError("the figure did not get to 300 m");
        return;
    }
    const int startScore = gm->score;
    const auto before = cubby::bench::allocationCount();
    for (auto _ : state) frame(*figure);
    const auto made = cubby::bench::allocationCount().since(before);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made.allocations),
                                                            benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(made.bytes), benchmark::Counter::kAvgIterations);
    state.counters["from_m"] = startScore;
    state.counters["to_m"] = gm->score;
    state.counters["objects"] = static_cast<double>(cubby::World::get().objects().size());
    state.counters["draws"] =
        static_cast<double>(cubby::RenderModule::get().lastDrawList().commands().size());
    cubby::World::get().clear();
}
BENCHMARK(BM_JumperFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
