/*
 * Describes the outline to physics as a single world-space polygon part.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(PolygonCollider2D) {
    b.base<Collider2D>();
    b.field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::worldShape(ShapeSet& out) const {
    out.clear();
    // Fewer than three points enclose no area, so the shape stays empty.
    if (points.size() < 3) return;
    Mat4 m = transform().worldMatrix();
    size_t first = out.points.size();
    for (Vec2 p : points) out.points.push_back(toWorld(m, offset + p));
    ShapePart part;
    part.kind = ShapePart::Kind::Polygon;
    // Index of this part's first point in the shared point list.
    part.first = static_cast<int>(first);
    part.count = static_cast<int>(points.size());
    out.parts.push_back(part);
}

}  // namespace cubby
