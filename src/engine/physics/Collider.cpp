/*
 * Reads axis lengths from the world matrix for the 3D colliders and gives their body's component
 * its concrete type.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace cubby {

CUBBY_COMPONENT(Collider) {
    b.field<bool>("isTrigger", &Collider::isTrigger);
    b.field<float>("friction", &Collider::friction);
    b.field<float>("bounciness", &Collider::bounciness);
}

// The cast holds because the constructor fixes the kind to Room, for which resolveBody looks up
// Rigidbody and not Rigidbody2D.
Rigidbody* Collider::attachedRigidbody() const {
    return static_cast<Rigidbody*>(attachedRigidbodyComponent());
}

// Axis i is column i of the matrix: i = 1 reads m[4] to m[6]. A length has no sign, so a mirrored
// object still gets a positive scale.
float Collider::axisScale(const Mat4& m, int i) {
    return Vec3{m.m[4 * i], m.m[4 * i + 1], m.m[4 * i + 2]}.length();
}

float Collider::maxScale(const Mat4& m) {
    return std::max({axisScale(m, 0), axisScale(m, 1), axisScale(m, 2)});
}

}  // namespace cubby
