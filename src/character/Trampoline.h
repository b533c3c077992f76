// The playground trampoline's bed: whatever lands on it on the way down is sent up again with
// the jump series' launch, and the pet's controller plays the jump (the rise, the bed's bounce,
// the sound). It sits on the trampoline object beside its solid collider.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

namespace cubby {

class Trampoline : public Component {
  public:
    void onCollisionEnter(const Collision& c) override;
};

}  // namespace cubby
