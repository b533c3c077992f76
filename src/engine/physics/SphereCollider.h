// A ball of the rooms: `radius` around `center`, sized by the object's longest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace cubby {

class SphereCollider : public Collider {
  public:
    Vec3 center;
    float radius = 0.5f;

    void worldShape(ShapeSet& out) const override;
    bool rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                Vec3& normal) const override;
};

}  // namespace cubby
