/*
 * Lowers the object by elapsed time, so the speed is independent of frame rate, clamping any step
 * that overshoots.
 */
#include "care/WaterMotion.h"

#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(WaterMotion) {}

void WaterMotion::update() {
    Vec3 p = transform().position();
    p.y -= kSinkSpeed * Time::deltaTime();
    if (p.y < kLowest) p.y = kLowest;
    transform().setPosition(p);
}

}  // namespace cubby
