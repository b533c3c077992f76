/*
 * Turns an egg's touch, whether by trigger or by solid collision, into the controller's Hit
 * reaction, then ignores further eggs until the delayed call to k clears the flag.
 */
#include "character/ColliderDetection.h"

#include "character/AnimationHandler.h"
#include "platform/physics.h"

namespace cubby {

CUBBY_COMPONENT(ColliderDetection) {
    b.field("hitted", &ColliderDetection::hitted);
    b.op("k", &ColliderDetection::k);
}

void ColliderDetection::onTriggerEnter(Collider* other) {
    touched(other ? other->gameObject() : nullptr);
}

void ColliderDetection::onCollisionEnter(const Collision& c) {
    touched(c.gameObject);
}

void ColliderDetection::touched(GameObject* other) {
    if (!other || other->name != "Egg" || hitted) return;
    AnimationHandler* ah = AnimationHandler::_instance.get();
    // Without a controller hitted stays false, so the next egg is tried again.
    if (!ah) return;
    ah->RevertToIdle();
    ah->PlayAnim("Hit", 1, 1);
    hitted = true;
    invoke("k", 2);
}

void ColliderDetection::k() {
    hitted = false;
}

}  // namespace cubby
