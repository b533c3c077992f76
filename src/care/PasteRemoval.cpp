#include "care/PasteRemoval.h"

namespace cubby {

CUBBY_COMPONENT(PasteRemoval) {}

// Solid colliders and those on this very object are ignored; only another object's trigger is
// destroyed.
void PasteRemoval::onTriggerEnter2D(Collider2D* other) {
    if (other && other->isTrigger && other->gameObject() != gameObject())
        destroy(other->gameObject());
}

}  // namespace cubby
