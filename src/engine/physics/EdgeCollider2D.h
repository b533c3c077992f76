// A flat open line of segments through `points` (a floor, a wall); it has no inside, so a tap
// or OverlapPoint finds it only within `edgeRadius` of the line.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace cubby {

class EdgeCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius = 0;

    void worldShape(ShapeSet& out) const override;

  protected:
    float pointTolerance() const override { return edgeRadius; }
};

}  // namespace cubby
