/*
 * Reduces the capsule to a world segment and radius in worldSegment; the flat cut and the ray test
 * both build on that, so they agree on its size.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(CapsuleCollider) {
    b.base<Collider>();
    b.field("center", &CapsuleCollider::center);
    b.field("radius", &CapsuleCollider::radius);
    b.field("height", &CapsuleCollider::height);
    b.field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::worldSegment(Vec3& a, Vec3& b, float& r) const {
    Mat4 m = transform().worldMatrix();
    int axis = std::clamp(direction, 0, 2);
    float rad = std::fabs(radius);
    // The height includes the round ends, so they come off the segment: height 2 and radius 0.5
    // leave half = 0.5, while height 0.6 leaves 0 and the capsule becomes a sphere.
    float half = std::max(0.0f, std::fabs(height) / 2 - rad);
    Vec3 along;
    (axis == 0 ? along.x : axis == 1 ? along.y : along.z) = half;
    a = m.transformPoint(center - along);
    b = m.transformPoint(center + along);
    // Only the two axes across the capsule widen it; for direction 1 these are z and x.
    r = rad * std::max(axisScale(m, (axis + 1) % 3), axisScale(m, (axis + 2) % 3));
}

void CapsuleCollider::worldShape(ShapeSet& out) const {
    out.clear();
    Vec3 a3, b3;
    float r;
    worldSegment(a3, b3, r);
    Vec2 a = a3.xy(), b = b3.xy();
    Vec2 d = b - a;
    float len = d.length();
    out.addCircle(a, r);
    // A capsule that points along z projects to a single circle. Leaving here also keeps the
    // division by len below away from zero.
    if (len < 1e-4f) return;
    out.addCircle(b, r);
    Vec2 side = Vec2{-d.y, d.x} * (r / len);
    Vec2 c[4] = {a - side, b - side, b + side, a + side};
    out.addPolygon(c, 4);
}

bool CapsuleCollider::rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                             Vec3& normal) const {
    Vec3 a, b;
    float r, t;
    worldSegment(a, b, r);
    if (!geometry::rayCapsule(a, b, r, ray.origin, ray.direction, t, normal) || t > maxDistance)
        return false;
    distance = t;
    point = ray.origin + ray.direction * t;
    return true;
}

}  // namespace cubby
