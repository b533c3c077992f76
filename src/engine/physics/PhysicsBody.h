// One Box2D body and the scene object whose transform it follows. A Rigidbody2D or a Rigidbody
// owns one while it is enabled; a collider with no rigid body above it owns a static one of its
// own. The body remembers the pose it last exchanged with the transform, so that a transform
// moved by game code is pushed into Box2D (a teleport) and a simulated one is written back.
#pragma once

#include <vector>

#include "engine/base/Math.h"

class b2Body;
class b2World;

namespace cubby {

class Component;
class ColliderBase;
class GameObject;

/// Which family a body or collider belongs to: the flat 2D bodies of the mini-games, or the
/// rooms' bodies (3D in content, simulated in the x-y plane). They never touch each other.
enum class PhysicsKind { Flat, Room };

class PhysicsBody {
  public:
    enum class Type { Static, Kinematic, Dynamic };

    PhysicsBody(PhysicsKind kind, Component* owner, bool ownedByRigidbody)
        : kind_(kind), owner_(owner), rigidbody_(ownedByRigidbody) {}
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// Makes the Box2D body at the transform's pose.
    void create(b2World& world, Type type);
    /// Detaches every collider (their fixtures go) and removes the Box2D body.
    void destroy();
    bool exists() const { return b2_ != nullptr; }
    b2Body* b2() const { return b2_; }

    PhysicsKind kind() const { return kind_; }
    /// The Rigidbody2D or Rigidbody, or nullptr for a collider's own static body.
    Component* rigidbody() const { return rigidbody_ ? owner_ : nullptr; }
    GameObject* object() const;

    /// Teleports the Box2D body when the transform was moved since the last exchange.
    bool pushPoseIfMoved();
    /// Writes the simulated pose into the transform (z and the other angles are kept).
    void pullPose(bool withRotation);
    /// The pose as last exchanged (world x, y and angle in degrees).
    Vec2 syncedPosition() const { return syncedPos_; }

    /// Sets the total mass, keeping Box2D's centre and the shape of the rotational inertia.
    void applyMass(float mass);

    std::vector<ColliderBase*> colliders;
    /// Fixtures changed: the mass must be set again.
    bool massDirty = false;

  private:
    void readTransform(Vec2& pos, float& angleDeg) const;

    PhysicsKind kind_;
    Component* owner_;
    bool rigidbody_;
    b2Body* b2_ = nullptr;
    Vec2 syncedPos_;
    float syncedAngle_ = 0;
};

}  // namespace cubby
