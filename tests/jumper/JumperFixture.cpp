/*
 * Loads the jumper's scene from a fixed seed and looks its main objects up afresh on each call,
 * giving null when one is absent.
 */
#include "JumperFixture.h"

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace cubby::test {

void JumperFixture::open(uint64_t seed) {
    // Seeded before the load, so that draws made during the scene's set-up repeat too.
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

}  // namespace cubby::test
