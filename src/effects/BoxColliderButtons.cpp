/*
 * A release over one of two named objects fires an animator trigger; each start also overwrites
 * the shared `instance`, which then refers to the component started last.
 */
#include "effects/BoxColliderButtons.h"

#include "platform/animation.h"

namespace cubby {

CUBBY_COMPONENT(BoxColliderButtons) {
    b.staticField("instance", &BoxColliderButtons::instance);
}

void BoxColliderButtons::start() {
    instance = std::static_pointer_cast<BoxColliderButtons>(shared_from_this());
}

void BoxColliderButtons::onPointerUpAsButton() {
    if (name() != "Object3" && name() != "Thing1") return;
    if (auto* a = gameObject()->getComponentInChildren<Animator>(true)) a->SetTrigger("Interact");
}

}  // namespace cubby
