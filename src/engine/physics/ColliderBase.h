// What the flat colliders (Collider2D) and the rooms' colliders (Collider) share: the Box2D
// fixtures made from the outline, the body they hang on (the nearest enabled rigid body of the
// same family on the object or above it, else a static body of the collider's own), the order
// of creation that breaks ties, and being pressable by the pointer.
//
// Fixtures are rebuilt whenever the outline changes (size, offset, scale, or a child collider
// moved against its body), so game code may simply assign the public fields.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/PointerTarget.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeSet.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace cubby {

class ColliderBase : public Component, public PointerTarget {
  public:
    /// Reports overlaps (trigger enter/stay/exit) instead of colliding.
    bool isTrigger = false;
    /// Surface friction (0 = ice) and bounciness (0 = no bounce, 1 = keeps all its speed).
    float friction = 0.4f;
    float bounciness = 0;

    PhysicsKind kind() const { return kind_; }
    /// Creation order; of two colliders at the same depth the later one is on top.
    uint64_t serial() const { return serial_; }

    /// The outline in world space (x-y plane), from the transform as it is now.
    virtual void worldShape(ShapeSet& out) const = 0;
    /// A ray (direction of unit length) against this collider as it is now; a ray that starts
    /// inside does not hit.
    virtual bool rayHit(const Ray& ray, float maxDistance, float& distance, Vec3& point,
                        Vec3& normal) const = 0;
    /// The world box the collider covers now (z is the object's depth).
    Bounds worldBounds() const;
    /// Enabled on an active object and on a simulated body, so taking part in contacts,
    /// queries and taps.
    bool isLive() const;

    /// The body the fixtures hang on now (nullptr while disabled).
    PhysicsBody* body() const { return body_; }
    /// The Rigidbody2D or Rigidbody the collider moves with, or nullptr.
    Component* attachedRigidbodyComponent() const { return body_ ? body_->rigidbody() : nullptr; }

    // PointerTarget -------------------------------------------------------------------------
    bool pointerHit(Vec2 screen, float& order) const override;
    GameObject* pointerObject() const override { return gameObject(); }
    bool pointerCenter(Vec2& screen) const override;
    bool pointerEnabled() const override;
    void pointerDown() override;
    void pointerDrag() override;
    void pointerUp(bool over) override;

    void onEnable() override;
    void onDisable() override;

    // For the physics module --------------------------------------------------------------
    /// The nearest enabled rigid body of the same family on this object or above it, else the
    /// collider's own static body (made on demand).
    PhysicsBody* resolveBody();
    /// The object or one of its parents up to the body's object was moved in the tree since
    /// resolveBody, so another body may be the right one now.
    bool parentsChanged() const;
    void attachTo(PhysicsBody* body);
    /// Drops the fixtures and forgets the body (the body is going, or another one is wanted).
    void detachFromBody();
    /// Rebuilds the fixtures when the outline or the surface settings changed.
    void refreshFixtures();
    PhysicsBody* ownBody() const { return ownBody_.get(); }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    static ColliderBase* fromFixture(b2Fixture* f);

    /// The pointer order of a hit at depth z: nearer (smaller z) is higher; depths that differ
    /// by less than a ten-thousandth of a unit count as equal.
    static float depthOrder(float z);

  protected:
    explicit ColliderBase(PhysicsKind kind);

  private:
    void destroyFixtures();
    void createFixtures();
    template <class F>
    void eachEnabledComponent(F&& f) const;

    PhysicsKind kind_;
    uint64_t serial_;
    bool registered_ = false;
    PhysicsBody* body_ = nullptr;
    std::unique_ptr<PhysicsBody> ownBody_;
    std::vector<GameObject*> chain_;  // this object up to the body's object (or the root)
    std::vector<b2Fixture*> fixtures_;
    ShapeSet baked_;    // body-local outline the fixtures were made from
    ShapeSet scratch_;  // reused each step
    bool built_ = false;
    bool bakedTrigger_ = false;
    float bakedFriction_ = 0, bakedBounciness_ = 0;
    bool warnedEmpty_ = false;
};

}  // namespace cubby
