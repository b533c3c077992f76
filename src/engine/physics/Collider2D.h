// The base of the flat colliders of the mini-games (box, circle, polygon, edge). A collider
// lies in the x-y plane at its object's depth; with a Rigidbody2D on its object or above it,
// it moves with that body, otherwise it is static (and follows its transform when game code
// moves it). Contacts reach every component on its object as onTriggerEnter2D/Stay/Exit or
// onCollisionEnter2D/Stay/Exit, after the physics step.
#pragma once

#include "engine/physics/ColliderBase.h"

namespace cubby {

class Rigidbody2D;

class Collider2D : public ColliderBase {
  public:
    /// Shift of the shape in the object's own space (before its scale and rotation).
    Vec2 offset;

    Collider2D() : ColliderBase(PhysicsKind::Flat) {}

    /// The world box the collider covers now.
    Bounds bounds() const { return worldBounds(); }
    /// Is the world point inside the collider (an enabled one on an active object)?
    bool OverlapPoint(Vec2 point) const;
    Rigidbody2D* attachedRigidbody() const;

    /// A flat collider is hit where the ray crosses its plane inside the outline.
    bool rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                Vec3& normal) const override;

  protected:
    /// How far from a line shape a point still counts as on it.
    virtual float pointTolerance() const { return 0; }
    /// A point of the collider's own space (offset already added) in world x-y.
    static Vec2 toWorld(const Mat4& m, Vec2 local) {
        return m.transformPoint({local.x, local.y, 0}).xy();
    }
    /// How the object's transform stretches a radius (the longer of its two in-plane axes).
    static float radiusScale(const Mat4& m);
};

}  // namespace cubby
