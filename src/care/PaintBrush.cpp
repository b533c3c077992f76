/*
 * Turns contacts of the held sponge into revealed soap patches. The pointer events set and clear
 * `isMoving`, while trigger and collision callbacks all lead to `touch`, which ignores contacts
 * unless that flag is up. The shared isSoapOnBody flag then decides whether a newly revealed patch
 * also starts the foam.
 */
#include "care/PaintBrush.h"

#include "character/AnimationHandler.h"

namespace cubby {

CUBBY_COMPONENT(PaintBrush) {
    b.field("isMoving", &PaintBrush::isMoving);
    b.field("bubble", &PaintBrush::bubble);
}

void PaintBrush::onPointerDown() {
    isMoving = true;
}

void PaintBrush::onPointerUp() {
    isMoving = false;
}

// Hidden or taken away with the room, the sponge is no longer in the hand.
void PaintBrush::onDisable() {
    isMoving = false;
}

ParticleSystem* PaintBrush::foam() const {
    GameObject* g = bubble.get();
    return g ? g->getComponentInChildren<ParticleSystem>(true) : nullptr;
}

void PaintBrush::onTriggerEnter2D(Collider2D* other) {
    if (other) touch(other->gameObject());
}

// Stay events matter as well as enter events: a sponge picked up while already over a patch gets
// no new enter event.
void PaintBrush::onTriggerStay2D(Collider2D* other) {
    if (other) touch(other->gameObject());
}

void PaintBrush::onCollisionEnter2D(const Collision2D& c) {
    for (const ContactPoint2D& p : c.contacts)
        if (p.collider) touch(p.collider->gameObject());
}

void PaintBrush::onCollisionStay2D(const Collision2D& c) {
    onCollisionEnter2D(c);
}

void PaintBrush::touch(GameObject* other) {
    if (!other || other->name != "paste" || !isMoving) return;
    auto* sprite = other->getComponent<SpriteRenderer>();
    // A patch already showing ends here, so repeated stay events do not restart anything.
    if (!sprite || sprite->enabled()) return;
    sprite->setEnabled(true);
    if (auto* box = other->getComponent<Collider2D>()) box->setEnabled(false);
    for (SpriteRenderer* s : other->getComponentsInChildren<SpriteRenderer>(true))
        s->setEnabled(true);
    AnimationHandler* ah = AnimationHandler::_instance.get();
    // The flag is read before it is raised below; the other way round the foam would not start.
    if (ah && !ah->isSoapOnBody)
        if (ParticleSystem* fx = foam()) fx->play();
    if (ah) ah->isSoapOnBody = true;
}

}  // namespace cubby
