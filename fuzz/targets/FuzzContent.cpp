// The content loader on any bytes: the first byte picks what the rest is read as (a scene, a
// template, an animation clip or an animator controller). A bad file is refused with a message
// and leaves nothing behind; a good one is brought to life and run for a few frames.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzReset.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

using namespace cubby;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setEcho(false);
    fuzz::resetEngine();
    return 0;
}

// A refused build must say why and leave no object behind; a built one runs three frames.
static void runBuilt(const LoadResult& r) {
    if (!r.ok) {
        if (r.error.empty() || !World::get().objects().empty()) std::abort();
        return;
    }
    World::get().activateStaged(r.roots);
    for (int i = 0; i < 3; ++i) Engine::get().step(1.0f / 60.0f);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::resetEngine();
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    switch (data[0] % 4) {
        case 0: {
            Assets::putFile("scenes/FuzzInput.json", text);
            nlohmann::json scene;
            if (!ContentLoader::readSceneFile("scenes/FuzzInput.json", scene, error)) break;
            runBuilt(ContentLoader::buildScene(scene, "scenes/FuzzInput.json", 0));
            break;
        }
        case 1: {
            Assets::putFile("templates/FuzzInput.json", text);
            runBuilt(ContentLoader::buildTemplate("FuzzInput", nullptr, 0));
            break;
        }
        case 2: {
            Assets::putFile("anims/FuzzInput.clip.json", text);
            auto clip = AnimationClip::load("anims/FuzzInput.clip.json", error);
            if (!clip && error.empty()) std::abort();
            if (clip) (void)clip->wrapTime(12.5, WrapMode::Loop);
            break;
        }
        default: {
            Assets::putFile("anims/FuzzInput.controller.json", text);
            auto c = AnimatorController::load("anims/FuzzInput.controller.json", error);
            if (!c && error.empty()) std::abort();
            break;
        }
    }
    World::get().clear();
    Log::takeNew();
    return 0;
}
