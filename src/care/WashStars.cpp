#include "care/WashStars.h"

#include "catalogue/Scenes.h"
#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(WashStars) {
    b.op("DisableIt", &WashStars::DisableIt);
}

void WashStars::onEnable() {
    if (SceneManager::get().activeSceneName() == Scenes::BED_ROOM) destroy(gameObject(), 0.5f);
}

void WashStars::update() {
    float z = transform().eulerAngles().z;
    transform().localEulerAngles = {0, 0, z + kSpin * Time::deltaTime()};
}

// The end of the stars' own clip: they hide until shown again.
void WashStars::DisableIt() {
    gameObject()->setActive(false);
}

}  // namespace cubby
