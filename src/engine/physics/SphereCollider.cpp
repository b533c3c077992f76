/*
 * Turns a ball in the object's space into a world circle for the flat outline and a world sphere
 * for rays. Both methods read the world matrix afresh and use the same centre and radius, so the
 * two shapes agree.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(SphereCollider) {
    b.base<Collider>();
    b.field("center", &SphereCollider::center);
    b.field("radius", &SphereCollider::radius);
}

void SphereCollider::worldShape(ShapeSet& out) const {
    out.clear();
    Mat4 m = transform().worldMatrix();
    out.addCircle(m.transformPoint(center).xy(), std::fabs(radius) * maxScale(m));
}

bool SphereCollider::rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                            Vec3& normal) const {
    Mat4 m = transform().worldMatrix();
    float t;
    // A hit beyond maxDistance leaves distance and point alone but may already have overwritten
    // normal.
    if (!geometry::raySphere(m.transformPoint(center), std::fabs(radius) * maxScale(m), ray.origin,
                             ray.direction, t, normal) ||
        t > maxDistance)
        return false;
    distance = t;
    point = ray.origin + ray.direction * t;
    return true;
}

}  // namespace cubby
