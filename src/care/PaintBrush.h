// The sponge ("Sponge", the scrub of the bathroom's tools): while the player holds it, every
// hidden soap patch it rubs against is revealed (with the sprites drawn on it) and can no longer
// be soaped until the shower rinses it. The first patch after a clean pet starts the foam
// (`bubble`) and raises the controller's isSoapOnBody.
//
// The patches are flat triggers on the pet and the sponge a kinematic flat body, so the contact
// arrives as a trigger overlap; a content file that makes them collide instead reaches the same
// rule through the collision's contact points.
#pragma once

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class PaintBrush : public Component {
  public:
    /// The player holds the sponge.
    bool isMoving = false;
    /// The foam: its particle effect starts with the first patch.
    Ref<GameObject> bubble;

    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override;

    void onTriggerEnter2D(Collider2D* other) override;
    void onTriggerStay2D(Collider2D* other) override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void onCollisionStay2D(const Collision2D& c) override;

    /// The foam's particle effect, or nullptr.
    ParticleSystem* foam() const;

  private:
    void touch(GameObject* other);
};

}  // namespace cubby
