// On the pet: an egg that lands on it makes it flinch ("Hit" for a second through the
// controller), at most once every 2 s.
#pragma once

#include "platform/scene.h"

namespace cubby {

class ColliderDetection : public Component {
  public:
    /// An egg hit the pet less than 2 s ago.
    bool hitted = false;

    void onTriggerEnter(Collider* other) override;
    void onCollisionEnter(const Collision& c) override;

    /// Ends the 2 s after a hit.
    void k();

  private:
    void touched(GameObject* other);
};

}  // namespace cubby
