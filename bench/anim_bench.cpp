// Animation: sampling the pet's idle clip on a 12-part rig each frame (15 tracks, one of them a
// blended colour field), the same without the field track, a whole frame with the rig playing,
// reading the clip file, and advancing the tweens of a busy screen.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace cubby {
namespace {

const char* kIdle = "anims/bench/CubbyIdle.clip.json";

GameObject* setUpRig() {
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Time::reset();
    Tween::clear();
    Assets::clear();
    ContentLoader::clearCache();
    Assets::setContentRoot(std::string(CUBBY_SOURCE_DIR) + "/tests/fixtures/content");
    std::string err;
    SceneManager::get().loadBuildList(err);
    SceneManager::get().loadSceneNow("Boot");
    GameObject* rig = instantiate("CubbyRig");
    Engine::get().step(1.0f / 60);  // starts the rig's components
    return rig;
}

void BM_SampleIdleOn12PartRig(benchmark::State& state) {
    GameObject* rig = setUpRig();
    auto* anim = rig->getComponent<Animation>();
    if (!anim || !anim->IsPlaying("CubbyIdle")) {
        state.SkipWithError("the rig's idle clip is not playing");
        return;
    }
    for (auto _ : state) anim->advance(1.0f / 60);
    state.counters["tracks"] = static_cast<double>(anim->state("CubbyIdle").clip->tracks.size());
    state.counters["parts"] =
        static_cast<double>(rig->getComponentsInChildren<SpriteRenderer>().size());
}
BENCHMARK(BM_SampleIdleOn12PartRig);

// The same pose without the colour track: the share of the one field track in the figure above.
void BM_SampleIdleTransformTracksOnly(benchmark::State& state) {
    GameObject* rig = setUpRig();
    auto* anim = rig->getComponent<Animation>();
    std::string err;
    auto clip = AnimationClip::load(kIdle, err);
    if (!clip) {
        state.SkipWithError(err.c_str());
        return;
    }
    std::erase_if(clip->tracks,
                  [](const AnimationTrack& t) { return t.target == TrackTarget::Field; });
    anim->AddClip(clip, "TransformsOnly");
    anim->Play("TransformsOnly");
    for (auto _ : state) anim->advance(1.0f / 60);
    state.counters["tracks"] = static_cast<double>(clip->tracks.size());
}
BENCHMARK(BM_SampleIdleTransformTracksOnly);

// A whole headless frame of a scene holding the playing rig (the engine's own frame costs
// included), for scale against the sampling alone.
void BM_FrameWithIdleRig(benchmark::State& state) {
    setUpRig();
    for (auto _ : state) Engine::get().step(1.0f / 60);
}
BENCHMARK(BM_FrameWithIdleRig);

void BM_ReadIdleClipFile(benchmark::State& state) {
    setUpRig();
    for (auto _ : state) {
        std::string err;
        benchmark::DoNotOptimize(AnimationClip::load(kIdle, err));
    }
}
BENCHMARK(BM_ReadIdleClipFile);

// Fifty objects scaling at once (more than any screen of the game runs).
void BM_TweenUpdate50(benchmark::State& state) {
    setUpRig();
    std::vector<GameObject*> parts;
    for (int i = 0; i < 50; ++i) parts.push_back(GameObject::create("Panel" + std::to_string(i)));
    for (auto _ : state) {
        state.PauseTiming();
        for (GameObject* g : parts) Tween::scaleTo(g, {2, 2, 2}, 1000.0f);
        Tween::update(1.0f / 60, 1.0f / 60);  // starts them
        state.ResumeTiming();
        Tween::update(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(BM_TweenUpdate50);

}  // namespace
}  // namespace cubby
