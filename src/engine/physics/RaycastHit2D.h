// What a flat ray cast or point query found. Reads as false when nothing was hit; the pointers
// are valid for the current frame only.
#pragma once

#include "engine/base/Math.h"

namespace cubby {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vec2 point;
    Vec2 normal;
    /// From the ray's origin to the point.
    float distance = 0;
    /// distance as a fraction of the ray's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace cubby
