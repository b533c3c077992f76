/*
 * Moves the object in a straight line at 2 units a second towards its target, then puts it 20
 * units to the left of the other cloud.
 */
#include "minigames/fairy/CloudAnimation.h"

#include <cmath>

#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(CloudAnimation) {
    b.field("targetCloud", &CloudAnimation::targetCloud);
    b.field("targetVector", &CloudAnimation::targetVector);
}

void CloudAnimation::update() {
    Vec3 p = transform().localPosition;
    Vec3 d = targetVector - p;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Jumping at 0.5 also keeps the division by dist below away from zero.
    if (dist <= 0.5f) {
        float behind = targetCloud ? targetCloud->transform.localPosition.x - 20 : p.x - 20;
        transform().localPosition = {behind, 8, 0};
        return;
    }
    transform().localPosition = p + d * (2 * Time::deltaTime() / dist);
}

}  // namespace cubby
