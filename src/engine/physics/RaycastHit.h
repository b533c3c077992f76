// What a ray cast against the rooms' colliders found. The pointers are valid for the current
// frame only; `transform` and `gameObject` are the collider's own (a touch zone such as "Head"),
// `rigidbody` the body it moves with, if any.
#pragma once

#include "engine/base/Math.h"

namespace cubby {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;
    /// Along the ray from its origin.
    float distance = 0;
};

}  // namespace cubby
