/*
 * Gives the 3D box two world forms from the same matrix: a four-corner cut for the flat simulation
 * and the full slanted box for ray casts.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(BoxCollider) {
    b.base<Collider>();
    b.field("center", &BoxCollider::center);
    b.field("size", &BoxCollider::size);
}

void BoxCollider::worldShape(ShapeSet& out) const {
    out.clear();
    Mat4 m = transform().worldMatrix();
    Vec3 h = size * 0.5f;
    // The corners lie on the box's middle plane, z = center.z, so size.z plays no part in the cut.
    // A size of {2, 1, 4} gives x from -1 to 1 and y from -0.5 to 0.5 around the centre, before
    // the transform.
    auto at = [&](float x, float y) { return m.transformPoint(center + Vec3{x, y, 0}).xy(); };
    Vec2 c[4] = {at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)};
    out.addPolygon(c, 4);
}

bool BoxCollider::rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                         Vec3& normal) const {
    Mat4 m = transform().worldMatrix();
    Vec3 corner = m.transformPoint(center - size * 0.5f);
    float t;
    if (!geometry::rayParallelepiped(
            corner, m.transformVector({size.x, 0, 0}), m.transformVector({0, size.y, 0}),
            m.transformVector({0, 0, size.z}), ray.origin, ray.direction, t, normal) ||
        t > maxDistance)
        return false;
    distance = t;
    point = ray.origin + ray.direction * t;
    return true;
}

}  // namespace cubby
