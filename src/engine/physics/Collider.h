// The base of the rooms' colliders (box, sphere, capsule). Their shapes are 3D in content:
// ray casts from the camera (the pet's touch zones) test the real 3D shape, while contacts are
// simulated on the shape's cut through the object's depth, in the same Box2D world as the flat
// bodies but never touching them. Contacts reach every component on the collider's object and
// on its rigid body's object as onTriggerEnter/Exit and onCollisionEnter/Exit.
#pragma once

#include "engine/physics/ColliderBase.h"

namespace cubby {

class Rigidbody;

class Collider : public ColliderBase {
  public:
    Collider() : ColliderBase(PhysicsKind::Room) {}

    /// The world box the collider's cut covers now.
    Bounds bounds() const { return worldBounds(); }
    Rigidbody* attachedRigidbody() const;

  protected:
    /// The longest of the object's three axes, for radii.
    static float maxScale(const Mat4& m);
    /// The length of axis `i` (0 x, 1 y, 2 z) of the object in the world.
    static float axisScale(const Mat4& m, int i);
};

}  // namespace cubby
