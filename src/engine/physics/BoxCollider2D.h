// A flat rectangle collider: `size` in the object's own units, centred on `offset`.
#pragma once

#include "engine/physics/Collider2D.h"

namespace cubby {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    void worldShape(ShapeSet& out) const override;
};

}  // namespace cubby
