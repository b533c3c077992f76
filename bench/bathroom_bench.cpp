// What the bathroom's care costs: one headless frame of the bathroom while the shower head is
// held over the soaped pet and rinses it (the finger sweeping back and forth, a spot going every
// few frames, the water falling), and one while the sponge is rubbed over him. The patches are
// soaped again whenever the last one goes, so every timed frame is a rinsing (or soaping) one.
//
//   build/release/bench/bathroom_bench
//
// Each also reports the heap allocations (and bytes) a frame makes.
#include <benchmark/benchmark.h>

#include <string>

#include "CountingAllocator.h"
#include "care/CharacterSoap.h"
#include "character/AnimationHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "support/GameBench.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

cubby::Vec2 screenOf(cubby::Vec3 w) {
    cubby::Vec3 s = cubby::Camera::main()->worldToScreenPoint(w);
    return {s.x, s.y};
}

/// The bathroom with the shower on and the pet standing in the tub; false (and the bench
/// skipped) when something is missing.
bool openShower(benchmark::State& state) {
    cubby::bench::resetGame();
    cubby::PlayerPrefs::SetInt("MyCoins", 100);
    cubby::PlayerPrefs::SetInt("Sound", 1);
    if (!cubby::SceneManager::get().loadSceneNow("BathRoom")) {
        state.SkipWithError("the bathroom did not load");
        return false;
    }
    for (int i = 0; i < 120; ++i) cubby::Engine::get().step(kStep);
    cubby::AnimationHandler* ah = cubby::AnimationHandler::_instance.get();
    if (!ah || !cubby::CharacterSoap::_instance ||
        !cubby::World::get().findByPath("ShowerCanvas")) {
        state.SkipWithError("the bathroom has no pet, soap list or shower");
        return false;
    }
    ah->toggleShowerButton();
    for (int i = 0; i < 30; ++i) cubby::Engine::get().step(kStep);
    return true;
}

void soapAll() {
    for (auto& s : cubby::CharacterSoap::_instance->mySoap) s->setEnabled(true);
    cubby::AnimationHandler::_instance->isSoapOnBody = true;
}

template <class Frame>
void report(benchmark::State& state, Frame frame) {
    const auto before = cubby::bench::allocationCount();
    for (auto _ : state) frame();
    const auto made = cubby::bench::allocationCount().since(before);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made.allocations),
                                                            benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(made.bytes), benchmark::Counter::kAvgIterations);
}

void BM_BathroomShowerRinsing(benchmark::State& state) {
    if (!openShower(state)) return;
    cubby::GameObject* shower = cubby::World::get().findByPath("ShowerCanvas/Shower");
    cubby::Vec3 pet = cubby::AnimationHandler::_instance->myCharacter->transform.position();
    soapAll();
    cubby::Input::pointerDown(screenOf(shower->transform.position()));
    cubby::Engine::get().step(kStep);
    int i = 0;
    report(state, [&] {
        // Back and forth over the pet, 1.5 units either side, at the height of the spray.
        float t = static_cast<float>(i++ % 60) / 30.0f;
        float x = t < 1 ? -1.5f + 3 * t : 4.5f - 3 * t;
        cubby::Input::pointerMove(screenOf(pet + cubby::Vec3{x, 4.6f, 0}));
        if (!cubby::CharacterSoap::_instance->anyShown()) soapAll();
        cubby::Engine::get().step(kStep);
    });
    cubby::Input::pointerUp(screenOf(shower->transform.position()));
    cubby::Engine::get().step(kStep);
}
BENCHMARK(BM_BathroomShowerRinsing)->Unit(benchmark::kMicrosecond);

void BM_BathroomSpongeSoaping(benchmark::State& state) {
    if (!openShower(state)) return;
    cubby::GameObject* sponge = cubby::World::get().findByPath("ShowerCanvas/Sponge");
    cubby::Vec3 pet = cubby::AnimationHandler::_instance->myCharacter->transform.position();
    cubby::Input::pointerDown(screenOf(sponge->transform.position()));
    cubby::Engine::get().step(kStep);
    int i = 0;
    report(state, [&] {
        // Row by row over the pet; whenever he is all soap, the patches start hidden again.
        int k = i++ % 80;
        cubby::Vec3 at = pet + cubby::Vec3{-1.2f + 0.3f * static_cast<float>(k % 9),
                                           3.2f - 0.5f * static_cast<float>(k / 9), 0};
        cubby::Input::pointerMove(screenOf(at));
        if (k == 0)
            for (auto& s : cubby::CharacterSoap::_instance->mySoap) {
                for (auto* r :
                     s->gameObject()->getComponentsInChildren<cubby::SpriteRenderer>(true))
                    r->setEnabled(false);
                if (auto* c = s->gameObject()->getComponent<cubby::BoxCollider2D>())
                    c->setEnabled(true);
            }
        cubby::Engine::get().step(kStep);
    });
    cubby::Input::pointerUp(screenOf(sponge->transform.position()));
    cubby::Engine::get().step(kStep);
}
BENCHMARK(BM_BathroomSpongeSoaping)->Unit(benchmark::kMicrosecond);

}  // namespace
