#include "character/Trampoline.h"

#include "character/AnimationHandler.h"

namespace cubby {

CUBBY_COMPONENT(Trampoline) {}

void Trampoline::onCollisionEnter(const Collision& c) {
    Rigidbody* body = c.rigidbody;
    if (!body) return;
    // A contact of the step in which something else ended the series (the egg landing on
    // Cubby) comes after it: the trampoline is already on its way out and bounces nobody.
    AnimationHandler* ah = AnimationHandler::_instance.get();
    if (ah && !ah->trampolineActive) return;
    // The body's own velocity has already been stopped by the bed when the contact is reported,
    // so "moving down" is its velocity at the first touch (the bed itself never moves).
    if (c.relativeVelocity.y >= 0) return;
    body->velocity = {0, 1, 0};
    body->AddForce({0, 600, 0});
    if (!ah) return;
    ah->playJumpAnim();
    ah->isJumping = true;
    ah->playSound(&InGameSoundManager::jump);
}

}  // namespace cubby
