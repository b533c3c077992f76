/*
 * Names the collider slots for content and, once at start, switches off those the room must not
 * use; empty slots are skipped.
 */
#include "character/MyColliders.h"

#include "room/RoomContext.h"

namespace cubby {

CUBBY_COMPONENT(MyColliders) {
    b.field("body", &MyColliders::body);
    b.field("head", &MyColliders::head);
    b.field("leftCheek", &MyColliders::leftCheek);
    b.field("rightCheek", &MyColliders::rightCheek);
    b.field("tummy", &MyColliders::tummy);
    b.field("feet", &MyColliders::feet);
    b.field("secondFeet", &MyColliders::secondFeet);
}

namespace {
void disable(const Ref<Collider>& c) {
    if (c) c->setEnabled(false);
}
}  // namespace

void MyColliders::start() {
    disable(body);
    // Elsewhere the touch zones keep their state; head is missing below because a tap there wakes
    // him.
    if (!RoomContext::petSleepsHere()) return;
    disable(tummy);
    disable(rightCheek);
    disable(leftCheek);
    disable(feet);
    disable(secondFeet);
}

}  // namespace cubby
