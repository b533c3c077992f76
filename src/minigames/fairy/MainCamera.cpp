/*
 * Raises the camera to a given world height over one second of game time, keeping the x and z it
 * had when the move was asked for.
 */
#include "minigames/fairy/MainCamera.h"

namespace cubby {

CUBBY_COMPONENT(MainCamera) {
    b.op("MoveCameraUp", &MainCamera::MoveCameraUp);
    b.staticField("instance", &MainCamera::instance);
}

void MainCamera::awake() {
    instance = std::static_pointer_cast<MainCamera>(shared_from_this());
}

void MainCamera::MoveCameraUp(float y) {
    Vec3 from = transform().position();
    startRoutine(rise(from, {from.x, y, from.z}), "rise");
}

Routine MainCamera::rise(Vec3 from, Vec3 to) {
    float i = 0;
    while (i < 1) {
        i += Time::deltaTime();
        // The last step usually overshoots, for example 0.99 + 0.02 = 1.01, so the fraction is
        // capped at 1 and the camera ends exactly on its target.
        float k = i < 1 ? i : 1;
        transform().setPosition(from + (to - from) * k);
        co_await nextFrame();
    }
}

}  // namespace cubby
