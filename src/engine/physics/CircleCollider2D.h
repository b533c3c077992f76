// A flat circle collider of `radius` around `offset`; a stretched object keeps it round, sized
// by the longer of its two in-plane axes.
#pragma once

#include "engine/physics/Collider2D.h"

namespace cubby {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    void worldShape(ShapeSet& out) const override;
};

}  // namespace cubby
