// What the fairy game costs headless: one frame in play, the bird jumping between swinging nests
// a tap every 1.3 s, with the nests made above it as it climbs.
//
//   build/<dir>/bench/fairy_bench
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "minigames/fairy/Bird.h"
#include "minigames/fairy/FairyGameManager.h"
#include "support/GameBench.h"

namespace {

// Simulated seconds per step; 60 steps make one second of game time, however long they take to
// run.
constexpr float kStep = 1.0f / 60.0f;

void BM_FairyFrame(benchmark::State& state) {
    cubby::bench::resetGame();
    if (!cubby::SceneManager::get().loadSceneNow("FairyGame")) {
        state.SkipWithError("the fairy game did not load");
        return;
    }
    auto step = [] { cubby::Engine::get().step(kStep); };
    for (int i = 0; i < 5; ++i) step();
    auto* game = cubby::FairyGameManager::instance.get();
    game->OnPlay();
    // One second of play runs untimed, so the start of the round stays out of the figure.
    for (int i = 0; i < 60; ++i) step();
    long frame = 0;
    for (auto _ : state) {
        step();
        // 78 steps of 1/60 s are 1.3 s; counting before the test puts the first tap after the 78th
        // timed frame.
        if (++frame % 78 == 0) {
            state.PauseTiming();
            // A lost round is noticed only here: one lost in frame 79 is still stepped and timed
            // through frame 156, then restarted.
            if (game->isGameOver) {
                game->Restart();
                for (int i = 0; i < 60; ++i) step();
            } else if (auto* b = cubby::Bird::instance.get()) {
                b->OnTap();
            }
            state.ResumeTiming();
        }
    }
    // Read once after the loop, so both counters describe the last state, not an average.
    state.counters["nests"] = static_cast<double>(game->generatedNest.size());
    state.counters["draws"] =
        static_cast<double>(cubby::RenderModule::get().lastDrawList().commands().size());
}
BENCHMARK(BM_FairyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
