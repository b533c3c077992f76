/*
 * Registers the line's content fields and turns its points into world segments with the current
 * matrix of the transform.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(EdgeCollider2D) {
    b.base<Collider2D>();
    b.field("points", &EdgeCollider2D::points);
    b.field("edgeRadius", &EdgeCollider2D::edgeRadius);
}

void EdgeCollider2D::worldShape(ShapeSet& out) const {
    out.clear();
    Mat4 m = transform().worldMatrix();
    // Four points give three segments. Writing i + 1 < size also keeps an empty list from wrapping
    // below zero; fewer than two points give no shape.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        out.addSegment(toWorld(m, offset + points[i]), toWorld(m, offset + points[i + 1]));
}

}  // namespace cubby
