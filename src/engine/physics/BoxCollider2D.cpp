/*
 * Turns the rectangle into four separately transformed corners, so the object's rotation and
 * uneven scale both reach the outline.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(BoxCollider2D) {
    b.base<Collider2D>();
    b.field("size", &BoxCollider2D::size);
}

void BoxCollider2D::worldShape(ShapeSet& out) const {
    out.clear();
    Mat4 m = transform().worldMatrix();
    Vec2 h = size * 0.5f;
    Vec2 c[4] = {toWorld(m, offset + Vec2{-h.x, -h.y}), toWorld(m, offset + Vec2{h.x, -h.y}),
                 toWorld(m, offset + Vec2{h.x, h.y}), toWorld(m, offset + Vec2{-h.x, h.y})};
    out.addPolygon(c, 4);
}

}  // namespace cubby
