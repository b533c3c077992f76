// What a flat collision tells the components of each object, after the physics step. Seen from
// the receiving object: `collider` is the other one (the incoming collider), `otherCollider`
// its own. The pointers are valid during the call only; keep a Ref to hold on to an object.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    /// Unit normal pointing from the incoming collider towards the receiving one.
    Vec2 normal;
    /// Negative while the shapes overlap.
    float separation = 0;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// Velocity of the incoming body minus the receiver's. On enter it is the approach speed
    /// at first touch (before the step resolved the contact); the bodies' own velocities already
    /// show the result of the collision.
    Vec2 relativeVelocity;
    /// Empty on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace cubby
