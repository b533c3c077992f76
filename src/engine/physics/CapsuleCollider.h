// A capsule of the rooms: a cylinder of `radius` with round ends, `height` long overall along
// the axis `direction` (0 x, 1 y, 2 z), around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace cubby {

class CapsuleCollider : public Collider {
  public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    void worldShape(ShapeSet& out) const override;
    bool rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                Vec3& normal) const override;

  private:
    /// The world ends of the inner segment and the world radius.
    void worldSegment(Vec3& a, Vec3& b, float& r) const;
};

}  // namespace cubby
