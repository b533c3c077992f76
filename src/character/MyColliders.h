// The pet's colliders in one place: the touch zones (head, cheeks, tummy, feet) that the touch
// component finds by name, and the solid `body` that only takes part in the playground's jump
// series. Before the first frame it switches `body` off, and in the bedroom, where Cubby only
// sleeps and wakes, every zone but the head, so a tap on the tummy or the feet there does
// nothing.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

namespace cubby {

class MyColliders : public Component {
  public:
    /// The solid box the trampoline bounces; off except during a jump series.
    Ref<Collider> body;
    Ref<Collider> head, leftCheek, rightCheek, tummy, feet;
    /// A second feet zone; a rig may have none.
    Ref<Collider> secondFeet;

    void start() override;
};

}  // namespace cubby
