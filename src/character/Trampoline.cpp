#include "character/Trampoline.h"

#include "character/AnimationHandler.h"

namespace cubby {

CUBBY_COMPONENT(Trampoline) {}

void Trampoline::onCollisionEnter(const Collision& c) {
    Rigidbody* body = c.rigidbody;
    if (!body) return;
    // The body's own velocity has already been stopped by the bed when the contact is reported,
    // so "moving down" is its velocity at the first touch (the bed itself never moves).
    if (c.relativeVelocity.y >= 0) return;
    body->velocity = {0, 1, 0};
    body->AddForce({0, 600, 0});
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (!ah) return;
    ah->playJumpAnim();
    ah->isJumping = true;
    ah->playSound(&InGameSoundManager::jump);
}

}  // namespace cubby
