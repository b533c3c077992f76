/*
 * Brings the jumping game up for one test and drives it by whole frames. SetUp() has to come
 * before open(), which needs the build list and the store. The game's objects are looked up at
 * each call instead of being kept, so they are right after a scene reload as well, and are null
 * when the scene lacks them.
 */
#include "JumperFixture.h"

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace cubby::test {

void JumperFixture::SetUp() {
    resetEngine();
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    store = std::make_unique<Store>();
    PlayerPrefs::use(store.get());
    // Static members outlive the world, so without this a test would start with the flags the last
    // one left.
    GUIManager::isSoundOn = true;
    GUIManager::isRestart = false;
    GUIManager::isIngame = false;
    EntryCounterScript::instanceRef.reset();
    AudioListener::setPause(false);
}

void JumperFixture::TearDown() {
    // Cleared while PlayerPrefs still has its store, which is detached before the fixture frees
    // it.
    World::get().clear();
    PlayerPrefs::use(nullptr);
    AudioListener::setPause(false);
    Time::setTimeScale(1);
}

void JumperFixture::open(uint64_t seed) {
    Random::seed(seed);
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Main"));
    stepFrames(1);
    ASSERT_NE(game(), nullptr);
}

GameManager* JumperFixture::game() const {
    GameObject* g = at("@GameManager");
    return g ? g->getComponent<GameManager>() : nullptr;
}
Player* JumperFixture::figure() const {
    GameObject* g = at("//Player");
    return g ? g->getComponent<Player>() : nullptr;
}
GUIManager* JumperFixture::gui() const {
    GameObject* g = at("@GUIManager");
    return g ? g->getComponent<GUIManager>() : nullptr;
}

void JumperFixture::tap(GameObject* g) {
    ASSERT_NE(g, nullptr);
    Vec2 p;
    bool found = false;
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) found = true;
    ASSERT_TRUE(found) << g->path() << " cannot be pressed";
    Input::pointerDown(p);
    stepFrames(1);
    Input::pointerUp(p);
    stepFrames(1);
}

void JumperFixture::backKey() {
    Input::keyDown(Key::Escape);
    stepFrames(1);
    Input::keyUp(Key::Escape);
    stepFrames(1);
}

}  // namespace cubby::test
