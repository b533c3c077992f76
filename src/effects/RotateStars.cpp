/*
 * Each frame it rewrites all three angles; in a frame of 0.02 s the yaw gains 1.4 degrees.
 */
#include "effects/RotateStars.h"

#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(RotateStars) {}

void RotateStars::update() {
    float y = transform().eulerAngles().y;
    transform().localEulerAngles = {100, y + 70 * Time::deltaTime(), 0};
}

}  // namespace cubby
