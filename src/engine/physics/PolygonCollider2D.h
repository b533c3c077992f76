// A flat collider with any simple outline (`points`, in order, in the object's own units). A
// concave outline or one of more than eight points is cut into triangles for Box2D; taps and
// OverlapPoint test the outline itself.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace cubby {

class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void worldShape(ShapeSet& out) const override;
};

}  // namespace cubby
