/*
 * Answers point and ray tests for flat colliders from the outline that worldShape gives. A ray is
 * reduced to the point where it crosses the object's plane, and OverlapPoint decides from there,
 * so a collider that is not live is missed by both.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"

namespace cubby {

CUBBY_COMPONENT(Collider2D) {
    b.field<bool>("isTrigger", &Collider2D::isTrigger);
    b.field("offset", &Collider2D::offset);
    b.field<float>("friction", &Collider2D::friction);
    b.field<float>("bounciness", &Collider2D::bounciness);
}

namespace {
// Point tests run for every collider under a tap; one outline buffer serves them all.
ShapeSet& scratch() {
    // The buffer is shared, so a result must be used up before the next call clears it.
    static ShapeSet s;
    s.clear();
    return s;
}
}  // namespace

float Collider2D::radiusScale(const Mat4& m) {
    float sx = Vec2{m.m[0], m.m[1]}.length(), sy = Vec2{m.m[4], m.m[5]}.length();
    return std::max(sx, sy);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!isLive()) return false;
    ShapeSet& s = scratch();
    worldShape(s);
    return s.contains(point, pointTolerance());
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return static_cast<Rigidbody2D*>(attachedRigidbodyComponent());
}

bool Collider2D::rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                        Vec3& normal) const {
    float z = transform().position().z;
    // A ray that runs along the plane has no single crossing, and the division below needs a
    // nonzero z.
    if (std::fabs(ray.direction.z) < 1e-9f) return false;
    // From z = -10 along +z to an object at z = 0, t is 10; a negative t means the plane lies
    // behind the origin.
    float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > maxDistance) return false;
    Vec3 q = ray.origin + ray.direction * t;
    if (!OverlapPoint(q.xy())) return false;
    distance = t;
    point = q;
    // The normal faces back against the ray, whichever side it came from.
    normal = {0, 0, ray.direction.z > 0 ? -1.0f : 1.0f};
    return true;
}

}  // namespace cubby
