// What a collision of the rooms' bodies tells the components of each object, after the physics
// step. Seen from the receiving object: `collider` is the other one. The pointers are valid
// during the call only.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    /// In the x-y plane the rooms are simulated in, at the receiver's depth.
    Vec3 point;
    /// Unit normal pointing from the other collider towards the receiving one.
    Vec3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// Velocity of the other body minus the receiver's; on enter, at first touch.
    Vec3 relativeVelocity;
    /// Empty on exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace cubby
