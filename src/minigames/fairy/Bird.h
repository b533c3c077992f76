// The fairy game's bird: a tap makes it jump straight up out of its nest; it lands in a nest it
// falls into, and falling onto the exit point below the view ends the game a second later.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Bird : public Component {
  public:
    static inline Ref<Bird> instance;

    bool isBirdMoving = false;
    float force = 0;
    Vec3 initPos;

    void awake() override;
    void update() override;
    void onTriggerEnter2D(Collider2D* other) override;

    void OnTap();
    void SetDefaultPosition();
    void StopCo();
    /// Waits a second, then hides the playing field, ends the game and hides the bird.
    Routine WaitAndActive();
};

}  // namespace cubby
