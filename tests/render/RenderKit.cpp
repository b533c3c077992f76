/*
 * Puts the engine's shared state back to a known start, steps it by hand and finds what was drawn
 * in the render module's last draw list. A test resets first, then creates objects or loads a
 * fixture, then runs frames, because the lookups see only the latest frame. Command pointers lead
 * into that list, so use them before stepping again.
 */
#include "RenderKit.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace cubby::test {

void resetRender() {
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Time::reset();
    Time::setTimeScale(1);
    Engine::get().reset();
    Input::reset();
    Application::reset();
    ContentLoader::clearCache();
    Assets::clear();
    Assets::setContentRoot(std::string(CUBBY_TEST_DATA) + "/fixtures/content");
    Screen::setOrientation(ScreenOrientation::Portrait);
    RenderModule::get();
    // Comes last to drop whatever the steps above logged, so tests that count log lines start from
    // none.
    Log::takeNew();
}

bool loadFixture(const std::string& name) {
    // Straight from the file, so the fixtures need no place in the shared build list.
    const std::string file = "scenes/" + name + ".json";
    nlohmann::json j;
    std::string err;
    // A failed read returns before the world is touched.
    if (!ContentLoader::readSceneFile(file, j, err)) return false;
    World& w = World::get();
    int handle = w.createScene(name, -1, file);
    LoadResult r = ContentLoader::buildScene(j, file, handle);
    if (!r.ok) return false;
    w.setActiveScene(handle);
    // Objects are built staged and start only here, once their scene is the active one.
    w.activateStaged(r.roots);
    return true;
}

const DrawList& frames(int n) {
    // The fixed step makes timing depend on the frame count alone, not on the machine's speed.
    for (int i = 0; i < n; ++i) Engine::get().step(1.0f / 60.0f);
    return RenderModule::get().lastDrawList();
}

std::vector<const DrawCommand*> commandsOf(const Drawable* d) {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : RenderModule::get().lastDrawList().commands())
        if (c.source == d) out.push_back(&c);
    return out;
}

int indexOf(const Drawable* d) {
    const auto& cs = RenderModule::get().lastDrawList().commands();
    for (size_t i = 0; i < cs.size(); ++i)
        if (cs[i].source == d) return static_cast<int>(i);
    return -1;
}

GameObject* object(const std::string& path) {
    return World::get().findByPath(path);
}

}  // namespace cubby::test
