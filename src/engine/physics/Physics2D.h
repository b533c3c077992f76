// Queries and settings of the flat physics (the mini-games). Queries see the scene as it is at
// the moment of the call: transforms moved since the last step count.
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"

namespace cubby {

class Collider2D;

class Physics2D {
  public:
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Units per second squared; dynamic bodies feel it times their gravityScale.
    static inline Vec2 gravity{0, -9.81f};

    /// The first collider along the ray in the x-y plane (triggers included), on the layers of
    /// `layerMask` (a bit per GameObject::layer). A ray that starts inside a collider does not
    /// hit that one.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    /// The topmost collider at the world point (the nearest to the camera, smallest z; of
    /// equal depths the later created), or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers);
    /// Every collider at the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    int layerMask = DefaultRaycastLayers);
    /// The topmost collider a 3D ray (a camera ray) meets, where it crosses each collider's plane.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers);
};

}  // namespace cubby
