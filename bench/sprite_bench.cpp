// The sprite animator: a frame change (the frame step's wait ends, the next picture is shown
// and the next wait is set) on a looping animation that changes picture every frame, against
// the same engine frame with the animator holding its last frame; with the heap allocations a
// frame change makes. Props play these from their clip events, so a room may run a few at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "character/SpriteAnimator.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace cubby {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A bare world with one prop whose animator plays `frames` pictures at `fps` with `wrap`.
SpriteAnimator* setUpProp(int frames, int fps, int wrap) {
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Time::reset();
    Engine::get().reset();
    Input::reset();
    ContentLoader::clearCache();
    GameObject* g = GameObject::create("Prop");
    g->addComponent<SpriteRenderer>();
    auto* animator = g->addComponent<SpriteAnimator>();
    animator->bPlayOnStart = false;
    SpriteAnimation a;
    a.animName = "Twinkle";
    a.fps = fps;
    a.wrapMode = wrap;
    for (int i = 0; i < frames; ++i) {
        auto s = std::make_shared<Sprite>();
        s->path = "art/props/wishStar" + std::to_string(i + 1) + ".svg";
        a.sprites.push_back(s);
    }
    animator->animList.push_back(a);
    Engine::get().step(kFrame);  // starts the animator
    animator->Play(0);
    for (int i = 0; i < 120; ++i) Engine::get().step(kFrame);  // past any first-time growth
    return animator;
}

/// Heap allocations per frame: the engine's drawing makes some every frame (a sorted draw list,
/// a quad's corners), with or without a frame change; the figures of a holding frame show them.
void report(benchmark::State& state, const bench::AllocationCount& made, double frames) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made.allocations) / frames);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(made.bytes) / frames);
}

// One engine frame in which the animator changes picture (60 fps animation, 60 fps engine).
void BM_EngineFrameWithASpriteFrameChange(benchmark::State& state) {
    SpriteAnimator* animator = setUpProp(3, 60, 2);
    auto* picture = animator->gameObject()->getComponent<SpriteRenderer>();
    const Sprite* before = picture->sprite.get();
    Engine::get().step(kFrame);
    if (picture->sprite.get() == before) {
        state.SkipWithError("the animator did not change picture in a frame");
        return;
    }
    double frames = 0;
    const auto start = bench::allocationCount();
    for (auto _ : state) {
        Engine::get().step(kFrame);
        ++frames;
    }
    report(state, bench::allocationCount().since(start), frames);
}
BENCHMARK(BM_EngineFrameWithASpriteFrameChange);

// The same engine frame with the animator holding the last picture of a once animation: the
// difference to the figure above is the frame change itself.
void BM_EngineFrameWithTheAnimatorHolding(benchmark::State& state) {
    SpriteAnimator* animator = setUpProp(3, 60, 1);
    if (!animator->bPlaying || animator->bChangingFrame) {
        state.SkipWithError("the once animation did not come to rest on its last frame");
        return;
    }
    double frames = 0;
    const auto start = bench::allocationCount();
    for (auto _ : state) {
        Engine::get().step(kFrame);
        ++frames;
    }
    report(state, bench::allocationCount().since(start), frames);
}
BENCHMARK(BM_EngineFrameWithTheAnimatorHolding);

// Ten props changing picture in the same frame (a busy room).
// Arg 2: ten props looping, each changing picture every frame; arg 1: ten props holding.
void BM_EngineFrameWithTenSpriteFrameChanges(benchmark::State& state) {
    setUpProp(3, 60, static_cast<int>(state.range(0)));
    for (int k = 1; k < 10; ++k) {
        GameObject* g = GameObject::create("Prop" + std::to_string(k));
        g->addComponent<SpriteRenderer>();
        auto* a = g->addComponent<SpriteAnimator>();
        a->bPlayOnStart = false;
        a->animList = World::get().findByPath("Prop")->getComponent<SpriteAnimator>()->animList;
        Engine::get().step(kFrame);
        a->Play(0);
    }
    for (int i = 0; i < 120; ++i) Engine::get().step(kFrame);
    double frames = 0;
    const auto start = bench::allocationCount();
    for (auto _ : state) {
        Engine::get().step(kFrame);
        ++frames;
    }
    report(state, bench::allocationCount().since(start), frames);
}
BENCHMARK(BM_EngineFrameWithTenSpriteFrameChanges)->Arg(2);
// The same ten props holding their last frames (once animations).
BENCHMARK(BM_EngineFrameWithTenSpriteFrameChanges)->Arg(1);

}  // namespace
}  // namespace cubby
