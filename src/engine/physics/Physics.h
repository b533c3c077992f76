// Queries and settings of the rooms' physics. Ray casts test the 3D shapes of the box, sphere
// and capsule colliders as they are at the moment of the call; this is how a tap finds the
// pet's "Head", "Tummy", "Feet", "LeftCheek" and "RightCheek" zones:
//
//   RaycastHit hit;
//   if (Physics::Raycast(Camera::main()->screenPointToRay(Input::mousePosition()), hit, 100,
//                        1 << 8))
//       if (hit.collider->name() == "Head") ...
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace cubby {

class Physics {
  public:
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Units per second squared, for rigid bodies with useGravity (only x and y act).
    static inline Vec3 gravity{0, -9.81f, 0};

    /// The nearest collider along the ray within `maxDistance` on the layers of `layerMask`
    /// (a bit per GameObject::layer), triggers included. Of two hits at the same distance the
    /// later created collider wins.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
};

}  // namespace cubby
