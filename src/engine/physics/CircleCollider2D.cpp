/*
 * Produces one circle whose centre takes the full transform; radius 0.5 on an object scaled 2 by 1
 * becomes a world radius of 1.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(CircleCollider2D) {
    b.base<Collider2D>();
    b.field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::worldShape(ShapeSet& out) const {
    out.clear();
    Mat4 m = transform().worldMatrix();
    out.addCircle(toWorld(m, offset), std::fabs(radius) * radiusScale(m));
}

}  // namespace cubby
