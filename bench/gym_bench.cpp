// What the gym and the playground performances cost: one headless frame of the playground while
// Cubby bounces through a jump series (the physics step with his body on the trampoline, the
// fall watch, the clips) and one of the gym while he walks on the treadmill, with the heap
// allocations (and bytes) such a frame makes.
//
//   build/release/bench/gym_bench
//
// A series lasts about seven seconds; when one ends the next starts outside the timing, so every
// timed frame belongs to a series.
#include <benchmark/benchmark.h>

#include <string>

#include "CountingAllocator.h"
#include "character/AnimationHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "support/GameBench.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

cubby::AnimationHandler* openRoom(benchmark::State& state, const std::string& room) {
    cubby::bench::resetGame();
    cubby::PlayerPrefs::SetInt("MyCoins", 100);
    cubby::PlayerPrefs::SetInt("Sound", 1);
    if (!cubby::SceneManager::get().loadSceneNow(room)) {
        state.SkipWithError(("the room " + room + " did not load").c_str());
        return nullptr;
    }
    for (int i = 0; i < 120; ++i) cubby::Engine::get().step(kStep);  // past the opening fade
    cubby::AnimationHandler* ah = cubby::AnimationHandler::_instance.get();
    if (!ah) state.SkipWithError("the room has no AnimationHandler");
    return ah;
}

/// Counts the allocations of the timed frames only: what a restart outside the timing made is
/// taken off.
struct FrameAllocations {
    cubby::bench::AllocationCount before = cubby::bench::allocationCount(), untimed, pausedAt;
    void pause() { pausedAt = cubby::bench::allocationCount(); }
    void resume() {
        auto d = cubby::bench::allocationCount().since(pausedAt);
        untimed.allocations += d.allocations;
        untimed.bytes += d.bytes;
    }
};

void countAllocations(benchmark::State& state, const FrameAllocations& a) {
    auto made = cubby::bench::allocationCount().since(a.before);
    made.allocations -= a.untimed.allocations;
    made.bytes -= a.untimed.bytes;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made.allocations),
                                                            benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(made.bytes), benchmark::Counter::kAvgIterations);
}

void BM_PlaygroundJumpFrame(benchmark::State& state) {
    cubby::AnimationHandler* ah = openRoom(state, "PlayGround");
    if (!ah) return;
    long series = 0, falls = 0, fallsDone = 0;
    int lastCount = 0;
    auto startSeries = [&] {
        ah->Trampoline();
        for (int i = 0; i < 5; ++i) cubby::Engine::get().step(kStep);  // off the bed
        ++series;
        lastCount = 0;
    };
    startSeries();
    FrameAllocations allocs;
    for (auto _ : state) {
        if (!ah->trampolineActive) {
            fallsDone = falls;
            state.PauseTiming();
            allocs.pause();
            startSeries();
            allocs.resume();
            state.ResumeTiming();
        }
        cubby::Engine::get().step(kStep);
        if (ah->countOfJump > lastCount) ++falls;
        lastCount = ah->countOfJump;
    }
    countAllocations(state, allocs);
    state.counters["series"] = static_cast<double>(series);
    state.counters["falls_per_series"] =
        series > 1 ? static_cast<double>(fallsDone) / static_cast<double>(series - 1) : 0;
}
BENCHMARK(BM_PlaygroundJumpFrame)->Unit(benchmark::kMicrosecond);

void BM_GymWalkFrame(benchmark::State& state) {
    cubby::AnimationHandler* ah = openRoom(state, "Gym");
    if (!ah) return;
    auto startWalk = [&] {
        ah->Walk();
        for (int i = 0; i < 70; ++i) cubby::Engine::get().step(kStep);  // past the cheer
    };
    startWalk();
    FrameAllocations allocs;
    for (auto _ : state) {
        if (!ah->isPlaying("Walk")) {
            state.PauseTiming();
            allocs.pause();
            startWalk();
            allocs.resume();
            state.ResumeTiming();
        }
        cubby::Engine::get().step(kStep);
    }
    countAllocations(state, allocs);
}
BENCHMARK(BM_GymWalkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
