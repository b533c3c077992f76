// A box of the rooms: `size` around `center`, in the object's own space.
#pragma once

#include "engine/physics/Collider.h"

namespace cubby {

class BoxCollider : public Collider {
  public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    void worldShape(ShapeSet& out) const override;
    bool rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                Vec3& normal) const override;
};

}  // namespace cubby
